// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImport.h"
#include "forms/AppState.h"
#include "forms/UserDialogs.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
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
    void ShowModal();
    // Shown for a file just downloaded: its name in the box, and the preview's summary (with
    // what the options that are off would add) above the window before anything is written.
    void ShowDownload(const QString& fileName);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    QLabel* Label1 = nullptr;       // "Nazwa pliku"
    QLineEdit* Edit1 = nullptr;     // the ADIF file's name
    QPushButton* Button1 = nullptr; // "Wybierz"
    QPushButton* Button2 = nullptr; // "Importuj"
    QPushButton* Button3 = nullptr; // "Powrót"
    QPushButton* Button4 = nullptr; // "Info"
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label2 = nullptr;
    // Which confirmations count, and whether entity and zone may come from the call sign:
    // remembered from one import to the next, also across runs.
    QGroupBox* GroupBox1 = nullptr; // "Potwierdzenia"
    QCheckBox* CheckBox1 = nullptr; // paper card, QSL_RCVD
    QCheckBox* CheckBox2 = nullptr; // LoTW, LOTW_QSL_RCVD
    QCheckBox* CheckBox3 = nullptr; // eQSL, EQSL_QSL_RCVD
    QCheckBox* CheckBox4 = nullptr; // call-sign lookup in cty.csv
    QLabel* Label3 = nullptr;       // "Plik cty.csv"
    QLineEdit* Edit2 = nullptr;     // the country file; empty: the usual places
    QPushButton* Button6 = nullptr; // "Wybierz…": a file dialog for the country file
    QPushButton* Button5 = nullptr; // "Podgląd": the summary without writing anything

    AdifImportOptions chosenOptions() const;

signals:
    // An import ran: the table may have changed.
    void logChanged();
    // "Importuj" ran to its end with the file named.
    void imported(const QString& fileName);

private:
    void FormCreate();
    void showProgress(qint64 bytesRead, qint64 totalBytes);
    void resetProgress();
    void showChoice(const AdifImportOptions& options);
    // How the summary names the error list: its full path, as the closing message does.
    QString errorListName() const;
    // Runs the import (or its preview) with the chosen options; false when it failed, after
    // the error has been shown.
    bool runImport(const AdifImportOptions& options, AdifImportResult& result);

    AppState& m_state;
    UserDialogs& m_dialogs;
    QWidget* m_centreOn;
    QString m_chosenFileName; // what the open dialog last returned with a file
};
