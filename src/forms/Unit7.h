// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImport.h"
#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"
#include "services/FetchedImport.h"

#include <QDialog>
#include <optional>

class ImportOptionsBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The ADIF import window: the user names an ADIF file and imports its confirmed contacts
// into the log. Created once; the file name stays in the box from one import to the next.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    // `centreOn` is the window the import window appears centred over (the main window).
    TForm7(AppState& state, UserDialogs& dialogs, QWidget* centreOn = nullptr);

    // Hides the progress bar and shows the window modally, centred over the main window.
    void showModal();
    // Shown for a file just downloaded: its name in the box, the options that file needs (for
    // this import only, said in one line), and the preview's summary above the window before
    // anything is written.
    void showDownload(const FetchedImport& fetched);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    QLabel* Label1 = nullptr;       // "Nazwa pliku"
    QLineEdit* Edit1 = nullptr;     // the ADIF file's name
    QPushButton* Button1 = nullptr; // "Wybierz"
    QPushButton* Button2 = nullptr; // "Importuj"
    QPushButton* Button3 = nullptr; // "Powrót"
    QPushButton* Button4 = nullptr; // "Info"
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label2 = nullptr;
    // Which confirmations count, whether entity and zone may come from the call sign, and
    // the country file: remembered from one import to the next, also across runs, and shared
    // with the chase window.
    ImportOptionsBox* Options = nullptr;
    QPushButton* Button5 = nullptr; // "Podgląd": the summary without writing anything

signals:
    // "Importuj" ran to its end with the file named.
    void imported(const QString& fileName);

private:
    void FormCreate();
    void showProgress(qint64 bytesRead, qint64 totalBytes);
    void resetProgress();
    // How the summary names the error list: its full path, as the closing message does.
    QString errorListName() const;
    // Runs the import (or its preview) with the chosen options; false when it failed, after
    // the error has been shown.
    bool runImport(const AdifImportOptions& options, AdifImportResult& result);
    // The download being imported, while its file is the one named.
    const FetchedImport* fetchedFile() const;
    // The choice shown: kept for the next import, or, for a download, used for it alone.
    std::optional<AdifImportOptions> optionsForImport();
    QString summaryText(const AdifImportResult& result, const AdifImportOptions& options) const;

    AppState& m_state;
    UserDialogs& m_dialogs;
    QWidget* m_centreOn;
    QString m_chosenFileName; // what the open dialog last returned with a file
    std::optional<FetchedImport> m_fetched;
};
