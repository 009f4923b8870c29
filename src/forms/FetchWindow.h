// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"
#include "services/ConfirmationService.h"
#include "services/FetchRequest.h"
#include "services/FetchedImport.h"

#include <QDialog>
#include <array>
#include <chrono>
#include <optional>

class ConfirmationDownload;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// "Pobierz potwierdzenia": downloads the confirmations LoTW or eQSL holds for a user straight
// into a file of the user's data folder, then hands the file to the import window, whose preview
// and "Importuj" put it into the log. The day to fetch from next time moves only once that
// import has run.
class FetchWindow : public QDialog {
    Q_OBJECT
public:
    // `centreOn` is the window it appears centred over (the main window).
    FetchWindow(AppState& state, UserDialogs& dialogs, QWidget* centreOn = nullptr);
    ~FetchWindow() override;

    void showModal();
    // "Pobierz": starts the download with what the window holds.
    void FetchClick();
    // "Anuluj": stops the transfer at once.
    void CancelClick();
    // The import window ran "Importuj" with `fileName`: when it is this window's download, the
    // day to fetch from next time moves on.
    void importFinished(const QString& fileName);

    // Another address for a service (a mirror, or a test server) and a certificate authority
    // trusted for it; the program itself uses the services' own addresses.
    std::array<QUrl, 2> serviceUrls;
    QString caFile;
    std::chrono::milliseconds idleTimeout{std::chrono::minutes(1)};

    ConfirmationService chosenService() const;

    QComboBox* ServiceBox = nullptr;
    QLineEdit* UserEdit = nullptr;
    QLineEdit* PasswordEdit = nullptr;
    QCheckBox* RememberBox = nullptr; // "Zapamiętaj hasło"
    QRadioButton* SinceRemembered = nullptr;
    QRadioButton* SinceDay = nullptr;
    QDateEdit* DayEdit = nullptr;
    QRadioButton* SinceAll = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* ProgressLabel = nullptr; // bytes and records received, then the outcome
    QPushButton* FetchButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* CloseButton = nullptr;

signals:
    // A complete download waits for the import window.
    void downloadReady(const FetchedImport& fetched);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void createControls();
    // The user, the remembered day and whether a password is saved, for the chosen service.
    void showUser();
    void showSavedState();
    void setRunning(bool running);
    void showProgress(qint64 bytes, qint64 totalBytes, long long records);
    void downloadFinished();
    // A failure in the status line and its box; the focus goes to the field it names.
    void showFailure(const QString& text, QWidget* field);
    QWidget* failedField(const QString& failure) const;
    std::optional<QDate> chosenSince() const;
    // The status line, cleared when it holds another service's failure.
    void clearOtherServicesFailure();
    // The password typed, or the one saved; empty (after the message) when there is none.
    QString passwordToUse();
    void keepOrForgetPassword(const QString& password);

    AppState& m_state;
    UserDialogs& m_dialogs;
    QWidget* m_centreOn;
    ConfirmationDownload* m_download = nullptr;
    bool m_passwordSaved = false;
    QString m_runningUser;
    QString m_typedPassword; // held only while the download runs, for the secret store
    bool m_rememberAsked = false;
    // The service whose failure the status line shows, if it shows one.
    std::optional<ConfirmationService> m_failureOf;
    // The download handed to the import window: its import moves the day to fetch from.
    std::optional<FetchedImport> m_pending;
};
