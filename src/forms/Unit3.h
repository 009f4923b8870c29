#pragma once

#include "forms/AppState.h"
#include "forms/UserDialogs.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QProgressBar;
class QPushButton;
class TForm4;

// The verification window: writes the verification request report and marks every waiting
// entry verified. It stands in for the main window while shown; "Powrót" and closing it
// through its frame bring the main window back.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // przeliczanie_danych of the main window, which also shows ModifiedMark.
        std::function<void()> recomputeScore;
        // Checks the main window's "Wszystkie łączności".
        std::function<void()> showAllEntries;
        std::function<void()> showMainWindow;
    };

    TForm3(AppState& state, UserDialogs& dialogs, TForm4& dateDialog, QWidget* parent = nullptr);

    Hooks& hooks() { return m_hooks; }
    // Where today's date comes from; tests fix it.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    void Button1Click();
    void Button3Click();
    void Button4Click();

    QPushButton* Button1 = nullptr; // "Zapisz plik z danymi do weryfikacji"
    QPushButton* Button3 = nullptr; // "Zweryfikuj dane "
    QPushButton* Button4 = nullptr; // "Powrót"
    QPushButton* Button5 = nullptr; // "Info"
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class ReportRun { Finished, StartAgain };

    void FormCreate();
    ReportRun writeReportOnce();
    // The date dialog's "OK": marks the waiting entries with `text`.
    void applyMark(const QString& text);
    void backToMainWindow();

    AppState& m_state;
    UserDialogs& m_dialogs;
    TForm4& m_dateDialog;
    Hooks m_hooks;
    std::function<QDate()> m_today = &QDate::currentDate;
};
