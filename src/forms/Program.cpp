// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Program.h"

#include "forms/WorkedSessionContacts.h"

#include "forms/widgets/ScoreView.h"

#include "core/ProgramPaths.h"
#include "forms/ChaseWindow.h"
#include "forms/ClusterWindow.h"
#include "forms/FetchWindow.h"
#include "forms/Unit1.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit7.h"
#include "forms/Unit8.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/desktop/SpotNotifier.h"
#include "forms/printing/BandListPrinting.h"
#include "forms/quorvel_user.h"
#include "forms/widgets/TextGrid.h"
#include "forms/wprowadzanie_danych.h"

#include <QApplication>

QuorvelProgram::QuorvelProgram(const QString& homeOption, const QString& logFile)
    : m_logFile(logFile) {
    // Resolved first, because every window built below receives m_state.
    m_state.paths = resolveProgramPaths(homeOption);

    // The main window takes m_dialogs by reference before the dialogs have a parent, since that
    // parent is this very window; setParent() closes the circle on the next line.
    m_form1 = std::make_unique<TForm1>(m_state, m_dialogs, nullptr, m_logFile);
    m_dialogs.setParent(m_form1.get());
    // Asked anew through the callback each time, so the folder follows the log instead of staying
    // at its start-up value.
    m_dialogs.setStartFolder([this] { return m_form1->logFolder(); });
    // The program ends only through the end-of-program check, never because the main
    // window was hidden behind the verification window.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(m_form1.get(), &TForm1::endRequested, qApp, [this] { endProgram(); });

    // The order matters, as later steps dereference windows made earlier: the entry and search
    // dialogs need the band list, the verification window needs the date dialog, the fetch window
    // needs the import window, and the cluster window is joined to the chase window. Moving a step
    // up would dereference an empty unique_ptr.
    createBandListWindow();
    createDateDialog();
    createImportWindow();
    createEntryDialog();
    createSearchDialog();
    createVerificationWindow();
    createChaseWindow();
    createFetchWindow();
    createClusterWindow();
}

QuorvelProgram::~QuorvelProgram() = default;

void QuorvelProgram::start() {
    if (m_form1->startupAskedToEnd()) {
        // quit() has no effect before the event loop runs, so the call is queued and carried out
        // as soon as the loop starts.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    m_form1->show();
    if (!m_logFile.isEmpty())
        m_form1->openLogFile(m_logFile);
}

void QuorvelProgram::endProgram() {
    // The end-of-program check has saved what was to be saved: the log is free from now on,
    // not only once the windows are destroyed after the event loop. Whatever the process
    // still does on its way out, a program started right away finds the log free.
    m_state.log.forgetFile();
    QCoreApplication::quit();
}

void QuorvelProgram::createBandListWindow() {
    m_form10 = std::make_unique<TForm10>(m_state, m_dialogs, m_form1.get());
    TForm10* bandList = m_form10.get();
    connectBandListWindow(m_state.log, *bandList);
    QObject::connect(m_form1.get(), &TForm1::bandListRequested, bandList, &TForm10::OpenBandList);
    // The band list only says what to print; the printing itself is started here, where state and
    // dialogs are at hand. Passing bandList as the context ends the connection together with the
    // window.
    QObject::connect(bandList, &TForm10::printRequested, bandList,
                     [this](TForm10::PrintCommand command) {
                         printBandList(*m_form10, m_state, m_dialogs, command);
                     });
    QObject::connect(bandList, &TForm10::previewRequested, bandList,
                     [this](TForm10::PrintCommand command) {
                         previewBandList(*m_form10, m_state, m_dialogs, command);
                     });
    // Both windows live in one thread, so storeSettings() runs inside the emit and has finished
    // when the main window goes on collecting.
    QObject::connect(m_form1.get(), &TForm1::settingsCollecting, bandList, &TForm10::storeSettings);
    shareEndOfProgram(*m_form1, *bandList);
}

void QuorvelProgram::createDateDialog() {
    m_form4 = std::make_unique<TForm4>(m_form1.get());
    // The band list's typed prefix starts anew after a verification date typed with Enter.
    QObject::connect(m_form4.get(), &TForm4::enterPressed, m_form4.get(),
                     [this] { m_form10->bandList().clearTypedPrefix(); });
    addHelpKey(m_form4.get(), m_state, m_dialogs, HelpTopic::kVerification);
}

void QuorvelProgram::createImportWindow() {
    m_form7 = std::make_unique<TForm7>(m_state, m_dialogs, m_form1.get());
    QObject::connect(m_form1.get(), &TForm1::importRequested, m_form7.get(), &TForm7::showModal);
}

void QuorvelProgram::createEntryDialog() {
    // Besides the window itself the dialog gets the list inside it by reference, so neither may be
    // replaced while the dialog exists. The search dialog is tied to the band list in the same
    // way.
    m_form2 = std::make_unique<TForm2>(m_state, m_dialogs, m_form10->bandList(), *m_form10);
    connectEntryDialog(*m_form10, *m_form2);
    shareEndOfProgram(*m_form1, *m_form2);
}

void QuorvelProgram::createSearchDialog() {
    m_form8 = std::make_unique<TForm8>(m_state, m_dialogs, m_form10->bandList(), *m_form10);
    connectSearchDialog(*m_form10, *m_form8);
    shareEndOfProgram(*m_form1, *m_form8);
}

void QuorvelProgram::createVerificationWindow() {
    m_form3 = std::make_unique<TForm3>(m_state, m_dialogs, m_form1.get());
    TForm1* mainWindow = m_form1.get();
    TForm3* verification = m_form3.get();
    connectDateDialog(*verification, *m_form4);
    connectVerificationWindow(*mainWindow, *verification);
}

void QuorvelProgram::createChaseWindow() {
    m_chaseWindow = std::make_unique<ChaseWindow>(m_state, m_dialogs, m_form1.get());
    connectChaseWindow(*m_form1, *m_chaseWindow);
}

void QuorvelProgram::createFetchWindow() {
    m_fetchWindow = std::make_unique<FetchWindow>(m_state, m_dialogs, m_form1.get());
    connectFetchWindow(*m_form1, *m_fetchWindow, *m_form7);
}

void QuorvelProgram::createClusterWindow() {
    // The cluster window keeps working with the notifier it is handed, so the notifier is made
    // first; declared before the window, it is also destroyed after it.
    m_notifier = std::make_unique<DesktopNotifier>();
    m_clusterWindow =
        std::make_unique<ClusterWindow>(m_state, m_dialogs, *m_notifier, m_form1.get());
    connectClusterWindow(*m_form1, *m_clusterWindow);
    connectSessionContacts(*m_clusterWindow, *m_chaseWindow);
}

// The log is taken as const because the list only listens here.
void connectBandListWindow(const LogDocument& log, TForm10& bandList) {
    QObject::connect(&log, &LogDocument::tableChanged, &bandList, &TForm10::followTable);
}

void connectEntryDialog(TForm10& bandList, TForm2& entryDialog) {
    QObject::connect(&bandList, &TForm10::editRequested, &entryDialog, &TForm2::SpeedButton2Click);
    // A confirmation must never land on a list that is no longer shown.
    QObject::connect(&bandList, &TForm10::closing, &entryDialog, &QWidget::hide);
}

void connectSearchDialog(TForm10& bandList, TForm8& searchDialog) {
    QObject::connect(&bandList, &TForm10::searchRequested, &searchDialog,
                     &TForm8::SpeedButton4Click);
    QObject::connect(&bandList, &TForm10::closing, &searchDialog, &QWidget::hide);
}

// The same QAction is added, not a copy, so its shortcut, text and enabled state stay equal in all
// windows. addAction() does not transfer ownership: the action still belongs to the main window's
// side.
void shareEndOfProgram(const TForm1& mainWindow, QWidget& window) {
    // The main window's own "Koniec": the same shortcut and the same end-of-program check.
    window.addAction(mainWindow.MenuExit);
}

void connectChaseWindow(TForm1& mainWindow, ChaseWindow& chaseWindow) {
    QObject::connect(&mainWindow, &TForm1::chaseRequested, &chaseWindow, &ChaseWindow::showModal);
}

// A fetch goes round in a circle: the main window opens the fetch window, a finished download is
// handed to the import window, and its imported signal returns to the fetch window. That last
// connection is unconditional, so importFinished() also runs after an import started from the main
// window's own import command.
void connectFetchWindow(TForm1& mainWindow, FetchWindow& fetchWindow, TForm7& importWindow) {
    QObject::connect(&mainWindow, &TForm1::fetchRequested, &fetchWindow, &FetchWindow::showModal);
    QObject::connect(&fetchWindow, &FetchWindow::downloadReady, &importWindow,
                     &TForm7::showDownload);
    QObject::connect(&importWindow, &TForm7::imported, &fetchWindow, &FetchWindow::importFinished);
}

void connectClusterWindow(TForm1& mainWindow, ClusterWindow& clusterWindow) {
    QObject::connect(&mainWindow, &TForm1::clusterRequested, &clusterWindow,
                     &ClusterWindow::showWindow);
    // The signal comes from the log document, not the window, so the spots follow a change
    // whichever window made it.
    QObject::connect(&mainWindow.document(), &LogDocument::tableChanged, &clusterWindow,
                     &ClusterWindow::followTable);
}

// The contacts are worked out at each call, so the chase list gets the present state of the watch.
// The callback holds a reference to the cluster window and may be called only while that window
// exists.
void connectSessionContacts(ClusterWindow& clusterWindow, ChaseWindow& chaseWindow) {
    chaseWindow.setSessionContacts(
        [&clusterWindow] { return workedSessionContacts(clusterWindow.watch()); });
}

void connectVerificationWindow(TForm1& mainWindow, TForm3& verification) {
    QObject::connect(&verification, &TForm3::allEntriesRequested, &mainWindow,
                     [&mainWindow] { mainWindow.selectScoreFilter(ScoreFilter::All); });
    QObject::connect(&verification, &TForm3::mainWindowRequested, &mainWindow, [&mainWindow] {
        // The main window may be hidden at this point, so it is shown and activated before the
        // grid is given the focus.
        mainWindow.show();
        mainWindow.activateWindow();
        // The keyboard goes back to the score, wherever it was before.
        mainWindow.scoreView->StringGrid1->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(&mainWindow, &TForm1::verificationRequested, &verification,
                     &TForm3::showInFront);
}

// The exchange has two steps: the verification window asks for a date and does not wait, and the
// mark is applied only if the dialog later emits confirmed. Closing the dialog without that signal
// leaves the entries untouched by this path.
void connectDateDialog(TForm3& verification, TForm4& dateDialog) {
    QObject::connect(&verification, &TForm3::markDateRequested, &dateDialog, &TForm4::propose);
    QObject::connect(&dateDialog, &TForm4::confirmed, &verification, &TForm3::applyMark);
}
