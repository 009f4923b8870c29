// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/AppState.h"
#include "forms/UserDialogs.h"
#include "services/ConfirmationService.h"
#include "services/FetchRequest.h"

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
    // A complete download waits in `fileName` for the import window.
    void downloadReady(const QString& fileName);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void createControls();
    // The user, the remembered day and whether a password is saved, for the chosen service.
    void showUser();
    void showSavedState();
    void setRunning(bool running);
    void showProgress(qint64 bytes, long long records);
    void downloadFinished();
    std::optional<QDate> chosenSince() const;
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
    // The download handed to the import window, and the day it would move the next fetch to.
    struct Pending {
        ConfirmationService service;
        QString user;
        QString file;
        std::optional<QDate> nextSince;
    };
    std::optional<Pending> m_pending;
};
