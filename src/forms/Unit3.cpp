// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit3.h"

#include "core/Cp1250.h"
#include "core/DateText.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/desktop/ReadOnlyLog.h"
#include "forms/desktop/StationCallPrompt.h"
#include "forms/desktop/WindowPlacement.h"
#include "verification/MarkVerified.h"
#include "verification/ReportFileName.h"
#include "verification/VerificationReport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Runs the verification window, which writes a text report of the log's table and marks entries as
// verified. Marking takes two steps: Button3Click gets the user's consent and sends out today's
// date, and applyMark, called with the text to use, changes the log. Leaving by the button, by
// Escape or by the frame hides the window and signals the main one. Whether the log is read-only
// is read from the shared state at each showing and again before marking, because another log may
// be open by then.
constexpr QSize kWindowSize(338, 149);
constexpr int kProgressBarHeight = 10;

const QString kCaptionWarning = QStringLiteral("Ostrzeżenie");

QStringList reportFileFilters() {
    // Both spellings are listed because file name patterns can be case-sensitive.
    return {QStringLiteral("Pliki tekstowe (*.TXT *.txt)"), QStringLiteral("Wszystkie pliki (*)")};
}

} // namespace

TForm3::TForm3(AppState& state, UserDialogs& dialogs, QWidget* parent)
    // A dialog of the main window, as the import, fetch and chase windows are: the window
    // manager keeps it above its owner, also when a message box over the owner closes.
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_state(state), m_dialogs(dialogs) {
    setWindowTitle(QStringLiteral("Weryfikacja"));

    // Alt letters for the keyboard; the texts shown are the program's own.
    Button1 = new QPushButton(QStringLiteral("&Zapisz plik z danymi do weryfikacji"), this);
    Button3 = new QPushButton(QStringLiteral("Z&weryfikuj dane "), this);
    Button4 = new QPushButton(QStringLiteral("&Powrót"), this);
    Button5 = new QPushButton(QStringLiteral("&Info"), this);
    ProgressBar1 = new QProgressBar(this);
    // The range is the number of pairs in a report, so the count reported while it is built can be
    // set on the bar as it comes.
    ProgressBar1->setRange(0, kReportPairCount);
    ProgressBar1->setFixedHeight(kProgressBarHeight);
    ProgressBar1->setTextVisible(false);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(Button4);
    lastRow->addWidget(Button5);
    buttons->addLayout(lastRow);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The buttons take all the spare height, which keeps the bar at the bottom edge.
    layout->addLayout(buttons, 1);
    layout->addWidget(ProgressBar1);

    resize(kWindowSize);

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm3::Button4Click);
    addHelpKey(this, m_state, m_dialogs, HelpTopic::kVerification);
    FormCreate();
}

// The bar is in sight only while a report is being written.
void TForm3::FormCreate() {
    ProgressBar1->hide();
}

void TForm3::Button1Click() {
    // No at the replace question starts the whole command again.
    while (writeReportOnce() == ReportRun::StartAgain) {
    }
}

// One pass of the command. Only No at the replace question gives StartAgain, which leads back to
// the file dialog; success, cancelling and errors all give Finished and so end the caller's loop.
TForm3::ReportRun TForm3::writeReportOnce() {
    askStationCallIfMissing(m_state, m_dialogs);
    // Read once, so the proposed file name and the report carry the same date even when midnight
    // passes while the dialog is open.
    const QString reportDate = dateText(m_today());
    const QStringList filters = reportFileFilters();
    const QString chosen = m_dialogs.saveFileName(
        QStringLiteral("Zapisz jako"), proposedReportFileName(m_state.stationCall, reportDate),
        filters, filters.at(0));
    if (chosen.isEmpty())
        return ReportRun::Finished;
    // The extension is settled before the checks, so they look at the name that will really be
    // written.
    const QString fileName = withReportExtension(chosen);
    try {
        // Comes before the replace question, so the user is not asked about a name that is refused
        // anyway.
        LogSession::refuseAsOutput(fileName, m_state.log.fileName(), m_state.templatePath());
    } catch (const QuorvelError& error) {
        m_dialogs.showError(error.userText());
        return ReportRun::Finished;
    }
    if (QFileInfo::exists(fileName)) {
        const UserDialogs::Answer answer = m_dialogs.ask(
            kCaptionWarning, QStringLiteral("Plik o tej nazwie już istnieje!\nZastąpić go?"), true,
            UserDialogs::Answer::Yes);
        if (answer == UserDialogs::Answer::Cancel)
            return ReportRun::Finished;
        if (answer == UserDialogs::Answer::No)
            return ReportRun::StartAgain;
    }

    // An earlier report leaves the bar at its last value.
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        // All lines are built before the writing starts, so an error while building leaves an
        // existing file as it was.
        const auto lines =
            BuildVerificationReport(m_state.log.table(), m_state.stationCall, toCp1250(reportDate),
                                    [this](int examined) { ProgressBar1->setValue(examined); });
        writeVerificationReport(fileName, lines);
    } catch (const QuorvelError& error) {
        // Hidden before the message box, which would otherwise keep the bar in sight until it is
        // answered.
        ProgressBar1->hide();
        m_dialogs.showError(error.userText());
        return ReportRun::Finished;
    }
    ProgressBar1->hide();
    // A plain notice, captioned with the application's title.
    m_dialogs.showMessage(UserDialogs::Icon::Information, QStringLiteral("Quorvel"),
                          QStringLiteral("Dane zostały zapisane"));
    return ReportRun::Finished;
}

// For a window already visible, show() does nothing and no show event comes, so raising,
// activating and the read-only check are done here as well.
void TForm3::showInFront() {
    show();
    raise();
    activateWindow();
    showWritable();
}

void TForm3::showWritable() {
    const bool readOnly = m_state.log.isReadOnly();
    Button3->setEnabled(!readOnly);
    Button3->setToolTip(readOnly ? readOnlyLogReason() : QString());
}

void TForm3::Button3Click() {
    // The window stays open beside the main window, where another log may have been opened
    // read-only meanwhile.
    if (m_state.log.isReadOnly()) {
        // The button was still on from the last check; it goes off together with the message.
        showWritable();
        m_dialogs.showError(readOnlyLogReason());
        return;
    }
    const UserDialogs::Answer answer = m_dialogs.ask(
        kCaptionWarning,
        QStringLiteral("Weryfikacja spowoduje przesunięcie nowych\npodmiotów do grupy podmiotów "
                       "zweryfikowanych. \nJesli dotychczas nie zapisałeś listy podmiotów do\n"
                       "weryfikacji, naciśnij przycisk NIE i zapisz tą listę. \n\nCzy "
                       "kontynuowac?"),
        false, UserDialogs::Answer::No);
    // The focus moves to the report button, because the question advises saving the report before
    // marking.
    if (answer != UserDialogs::Answer::Yes) {
        Button1->setFocus();
        return;
    }
    // Nothing is marked yet: only today's date goes out as text, and the log changes when
    // applyMark is called.
    emit markDateRequested(dateText(m_today()));
}

// The marking is made as one bulk change, so the main window's undo command can take it back as a
// whole.
void TForm3::applyMark(const QString& text) {
    show();
    // Marked even when no entry was waiting: the user asked for the marking.
    m_state.log.applyBulkChange([&](LogTable& table) { MarkVerified(table, toCp1250(text)); },
                                LogDocument::Marking::Always);
    // Lets waiting events through, so the changed score can be drawn before the message box blocks
    // the windows.
    QCoreApplication::processEvents();
    m_dialogs.showMessage(UserDialogs::Icon::Information, QStringLiteral("Informacja"),
                          QStringLiteral("Informacja o weryfikacji została wprowadzona!"));
}

void TForm3::Button4Click() {
    backToMainWindow();
}

// The common way out for the button, Escape and the frame. The score is asked to show all entries
// first, and the main window is called only once this one is hidden.
void TForm3::backToMainWindow() {
    emit allEntriesRequested();
    hide();
    emit mainWindowRequested();
}

// A spontaneous show event comes from the window system, for instance when a minimised window is
// restored; the window then keeps the place the user gave it.
void TForm3::showEvent(QShowEvent* event) {
    // Over the main window, which stays in sight behind it.
    if (!event->spontaneous())
        centreWindow(*this, parentWidget());
    showWritable();
    QWidget::showEvent(event);
}

// Only Escape without modifiers counts; other keys go on to the base class.
void TForm3::keyPressEvent(QKeyEvent* event) {
    // Esc goes back as "Powrót" does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        backToMainWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The event is ignored because backToMainWindow does the hiding itself, so close() on this window
// returns false.
void TForm3::closeEvent(QCloseEvent* event) {
    // Closing through the frame acts as "Powrót", so the main window always comes back.
    event->ignore();
    backToMainWindow();
}
