// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/AppState.h"
#include "forms/desktop/UserDialogs.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QProgressBar;
class QPushButton;

// The verification window: writes the verification request report and marks every waiting
// entry verified. It opens over the main window, which stays in sight, and stays above it;
// "Powrót", Esc and closing it through its frame bring the main window back to the front.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    TForm3(AppState& state, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Where today's date comes from; tests fix it.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // "Weryfikacja" again while it is open brings it to the front.
    void showInFront();

    void Button1Click();
    void Button3Click();
    void Button4Click();
    // The date dialog's "OK": marks the waiting entries with `text`.
    void applyMark(const QString& text);

    QPushButton* Button1 = nullptr; // "Zapisz plik z danymi do weryfikacji"
    QPushButton* Button3 = nullptr; // "Zweryfikuj dane "
    QPushButton* Button4 = nullptr; // "Powrót"
    QPushButton* Button5 = nullptr; // "Info"
    QProgressBar* ProgressBar1 = nullptr;

signals:
    // The marking asks for its date, proposing `text` (the date dialog).
    void markDateRequested(const QString& text);
    // On the way back: the main window checks "Wszystkie łączności", then shows itself.
    void allEntriesRequested();
    void mainWindowRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class ReportRun { Finished, StartAgain };

    void FormCreate();
    ReportRun writeReportOnce();
    void backToMainWindow();
    // The marking is off while the log is open read-only, its tooltip saying why.
    void showWritable();

    AppState& m_state;
    UserDialogs& m_dialogs;
    std::function<QDate()> m_today = &QDate::currentDate;
};
