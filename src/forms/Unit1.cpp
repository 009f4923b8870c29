// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit1.h"

#include "core/Cp1250.h"
#include "core/DateText.h"
#include "core/ProgramInfo.h"
#include "core/QuorvelError.h"
#include "core/ScoreTexts.h"
#include "core/ShortenPath.h"
#include "core/TemplateCheck.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/desktop/HelpViewer.h"
#include "forms/desktop/ReadOnlyLog.h"
#include "forms/desktop/RecentLogs.h"
#include "forms/desktop/ScreenFit.h"
#include "forms/desktop/StationCallPrompt.h"
#include "forms/desktop/WindowPlacement.h"
#include "forms/printing/PrintAndPreview.h"
#include "forms/printing/PrintDocumentName.h"
#include "forms/printing/PrintDoneMessage.h"
#include "forms/widgets/MainWindowFont.h"
#include "forms/widgets/ReadableColor.h"
#include "forms/widgets/ScoreView.h"
#include "forms/widgets/TextGrid.h"
#include "forms/widgets/ToolIcons.h"
#include "printing/PrintMessages.h"
#include "printing/ScoreSheet.h"
#include "printing/qt/QtPrintRenderer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace {

// Builds the main window and turns menu, toolbar and close events into calls on the log document
// in the shared state, or into signals that ask for other windows. The constructor makes the
// menus, toolbar, controls and status bar, sizes the window from them and then runs FormCreate,
// which checks the template, reads the settings and loads a log. The document answers through its
// change signals, whose receivers read its state afresh and update the title, status line, recent
// list and commands. Closing passes through ExitCheck, which writes the settings only after the
// document has agreed.
constexpr int kShortPathLength = 60;

const QString kCaptionInformation = QStringLiteral("Informacja");

// The star comes first, so a modified "a.log" gives "*a.log – Quorvel". Without a file name the
// result is "Quorvel" or "*Quorvel", and the read-only note is dropped, having no name to follow.
QString logTitle(const QString& fileName, bool modified, bool readOnly) {
    const QString mark = modified ? QStringLiteral("*") : QString();
    if (fileName.isEmpty())
        return mark + QStringLiteral("Quorvel");
    const QString access = readOnly ? QStringLiteral(" (%1)").arg(readOnlyLogMark()) : QString();
    return mark + QFileInfo(fileName).fileName() + access + QStringLiteral(" – Quorvel");
}

} // namespace

// The order of the steps is fixed: FormCreate writes to the labels and switches the actions, so
// all four create methods must have run before it. The start-up log is only kept here; FormCreate
// looks at it to decide whether the last log is loaded.
TForm1::TForm1(AppState& state, UserDialogs& dialogs, QWidget* parent, QString startupLog)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_startupLog(std::move(startupLog)) {
    setWindowTitle(QStringLiteral("Quorvel"));
    // Set before anything is measured, because the size hints used below depend on the font.
    setFont(MainWindowFont::at(MainWindowFont::desktopPoints()));
    createMenus();
    createToolBar();
    createControls();
    createStatusBar();

    // Measured once all the parts exist, as the hint covers the bars and the central widget. The
    // least size asked for is 437 by 354: a hint of 700 by 500 with menus needing 900 asks for 900
    // by 500, which is then fitted to the screen.
    const QSize natural = sizeHint();
    // Wide enough for every menu, so none hides behind the menu bar's overflow button, where
    // the screen has room for that.
    const QSize fitted =
        fittedToScreen(*this, QSize(std::max({437, natural.width(), menuBar()->sizeHint().width()}),
                                    std::max(354, natural.height())));
    // Takes the fitted width, not the wanted one, since a small screen may leave the menu bar less
    // room than its menus need.
    keepLastMenuInSight(*menuBar(), fitted.width());
    // The user cannot resize the window after this, so the size has to suit the screen already.
    setFixedSize(fitted);
    centreWindow(*this);

    // Comes last because it may show error boxes and load a log into the controls made above.
    FormCreate();
    // The keyboard starts on the score: arrows choose a cell, Enter opens its band list.
    scoreView->StringGrid1->setFocus();
}

TForm1::~TForm1() = default;

// Past the first menu, all but the help menu are plain actions placed on the menu bar itself, so
// they run at once instead of opening a list. Actions that are switched or looked at later are
// kept in members.
void TForm1::createMenus() {
    // Every menu and command has a mnemonic, so the whole program is reachable with Alt.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Plik"));
    MenuNew = file->addAction(QStringLiteral("&Nowy"), this, &TForm1::NewLog);
    file->addSeparator();
    MenuOpen = file->addAction(QStringLiteral("&Otwórz"), this, &TForm1::OpenLog);
    file->addSeparator();
    MenuSave = file->addAction(QStringLiteral("&Zapisz"), this, [this] { SaveCommand(); });
    MenuSaveAs = file->addAction(QStringLiteral("Zapisz j&ako"), this, [this] { SaveAsCommand(); });
    file->addSeparator();
    MenuRecent = file->addMenu(QStringLiteral("Ostatnio &używane"));
    // Filled by hand this first time, because the document's recentLogsChanged is connected only
    // later, in createControls.
    showRecentLogs();
    MenuUndo = file->addAction(QStringLiteral("&Cofnij ostatni import lub weryfikację"), this,
                               &TForm1::undoBulkChange);
    MenuUndo->setShortcut(QKeySequence::Undo);
    // Off until showReadOnly finds that the document has a change to take back.
    MenuUndo->setEnabled(false);
    file->addSeparator();
    // Through close(), so Ctrl+Q passes the same end-of-program check as the frame's button.
    MenuExit = file->addAction(QStringLiteral("&Koniec"), this, &QWidget::close);
    MenuNew->setShortcut(QKeySequence::New);
    MenuOpen->setShortcut(QKeySequence::Open);
    MenuSave->setShortcut(QKeySequence::Save);
    MenuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    MenuImport = menuBar()->addAction(QStringLiteral("&Import"));
    connect(MenuImport, &QAction::triggered, this, &TForm1::importCommand);
    MenuVerify = menuBar()->addAction(QStringLiteral("&Weryfikacja"));
    connect(MenuVerify, &QAction::triggered, this, &TForm1::openVerificationWindow);
    MenuChase = menuBar()->addAction(QStringLiteral("Gdzie &czekają punkty"));
    connect(MenuChase, &QAction::triggered, this, &TForm1::chaseCommand);
    MenuFetch = menuBar()->addAction(QStringLiteral("Po&bierz potwierdzenia"));
    connect(MenuFetch, &QAction::triggered, this, &TForm1::fetchCommand);
    MenuCluster = menuBar()->addAction(QStringLiteral("Na pasmach &teraz"));
    // One signal is joined to another, so no handler of this window runs in between.
    connect(MenuCluster, &QAction::triggered, this, &TForm1::clusterRequested);
    MenuPrint = menuBar()->addAction(QStringLiteral("Wy&druk"));
    MenuPrint->setShortcut(QKeySequence::Print);
    connect(MenuPrint, &QAction::triggered, this, &TForm1::Wydruk1Click);
    MenuPrintPreview = menuBar()->addAction(QStringLiteral("Pod&gląd wydruku"));
    connect(MenuPrintPreview, &QAction::triggered, this, &TForm1::printPreviewClick);

    QMenu* help = menuBar()->addMenu(QStringLiteral("P&omoc"));
    MenuHelpFile = help->addAction(QStringLiteral("&Plik pomocy"), this, &TForm1::showHelp);
    MenuHelpFile->setShortcut(QKeySequence::HelpContents);
    MenuAbout = help->addAction(QStringLiteral("O p&rogramie.."), this, &TForm1::showAbout);

    // These are switched together by setLogCommandsEnabled. The list copies pointers, so it must
    // be filled after the actions are made. New, open and the recent logs stay out, since they are
    // the way to get a log open; undo stays out because it depends on canUndo, which showReadOnly
    // checks.
    m_logActions = {MenuSave,  MenuSaveAs, MenuVerify,       MenuImport, MenuChase,
                    MenuFetch, MenuPrint,  MenuPrintPreview, MenuCluster};
}

void TForm1::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Narzędzia"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);
    // The context menu of a QMainWindow offers to hide its toolbars; without it the toolbar stays
    // in sight.
    setContextMenuPolicy(Qt::NoContextMenu);

    // The handler is a template parameter because both member functions and lambdas are passed;
    // connect accepts either with this window as the receiver. The new button is returned so that
    // the caller can keep it and switch it later.
    const auto button = [&](const QIcon& icon, const QString& toolTip, auto handler) {
        auto* toolButton = new QToolButton(bar);
        toolButton->setAutoRaise(true);
        // The menus and their keys serve the keyboard; Tab goes to the score and filters.
        toolButton->setFocusPolicy(Qt::NoFocus);
        toolButton->setIcon(icon);
        toolButton->setIconSize(QSize(16, 16));
        toolButton->setFixedSize(23, 23);
        toolButton->setToolTip(toolTip);
        connect(toolButton, &QToolButton::clicked, this, handler);
        bar->addWidget(toolButton);
        return toolButton;
    };
    // The desktop theme's pictures where it has them; the drawn ones otherwise.
    const auto themed = [](const char* name, const QIcon& drawn) {
        return QIcon::fromTheme(QString::fromLatin1(name), drawn);
    };
    ToolButtonNew = button(themed("document-new", ToolIcons::newFile()),
                           QStringLiteral("Nowy plik"), &TForm1::NewLog);
    ToolButtonOpen = button(themed("document-open", ToolIcons::openFile()),
                            QStringLiteral("Otwórz plik"), &TForm1::OpenLog);
    ToolButtonSave = button(themed("document-save", ToolIcons::saveFile()),
                            QStringLiteral("Zapisz plik"), [this] { SaveCommand(); });
    ToolButtonImport = button(themed("document-import", ToolIcons::importData()),
                              QStringLiteral("Importuj dane"), &TForm1::importCommand);
    ToolButtonVerify = button(ToolIcons::verifyData(), QStringLiteral("Weryfikuj dane"),
                              &TForm1::openVerificationWindow);
    ToolButtonChase = button(ToolIcons::chaseList(), QStringLiteral("Gdzie czekają punkty"),
                             &TForm1::chaseCommand);
    ToolButtonFetch = button(ToolIcons::fetchConfirmations(),
                             QStringLiteral("Pobierz potwierdzenia"), &TForm1::fetchCommand);
    ToolButtonPrint = button(themed("document-print", ToolIcons::printSheet()),
                             QStringLiteral("Drukuj zastawienia"), &TForm1::Wydruk1Click);
    ToolButtonExit = button(themed("application-exit", ToolIcons::exitProgram()),
                            QStringLiteral("Koniec"), &QWidget::close);

    // Disabled, flat and without a picture, this button looks like empty space. It is not made by
    // the helper above, which would fix its width at 23 pixels, while this one has to stretch.
    ToolButtonSpacer = new QToolButton(bar);
    ToolButtonSpacer->setAutoRaise(true);
    ToolButtonSpacer->setEnabled(false);
    // Takes the room the other buttons leave, so help stays at the right edge however wide
    // the menus make the window.
    ToolButtonSpacer->setFixedHeight(23);
    ToolButtonSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(ToolButtonSpacer);

    ToolButtonHelp = button(themed("help-contents", ToolIcons::help()), QStringLiteral("Pomoc"),
                            &TForm1::showHelp);

    // The tooltip is stored beside its button because setLogCommandsEnabled empties it while the
    // button is off and needs the text to put it back. The loop must therefore follow the creation
    // of the buttons.
    for (QToolButton* logButton : {ToolButtonSave, ToolButtonImport, ToolButtonVerify,
                                   ToolButtonChase, ToolButtonFetch, ToolButtonPrint})
        m_logButtons.push_back({logButton, logButton->toolTip()});
}

// Joins the score view and the document to the window. The connections are made before FormCreate
// runs, so changes the document reports during the start-up load already reach the window.
void TForm1::createControls() {
    scoreView = new ScoreView(m_state.log, this);
    connect(scoreView, &ScoreView::bandListRequested, this, &TForm1::bandListRequested);

    Label3 = new QLabel;
    QFont versionFont = MainWindowFont::at(7);
    versionFont.setItalic(true);
    Label3->setFont(versionFont);
    QPalette versionPalette = Label3->palette();
    // The blue is picked against the palette's own background colour instead of being set
    // outright.
    versionPalette.setColor(QPalette::WindowText,
                            readableOn(Qt::blue, versionPalette.color(QPalette::Window)));
    Label3->setPalette(versionPalette);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    scoreView->addFootnote(Label3);
    setCentralWidget(scoreView);

    const LogDocument& log = m_state.log;
    // This one connection also refreshes the title and status line, since setLogCommandsEnabled
    // ends in showReadOnly, which ends in showFileName.
    connect(&log, &LogDocument::fileChanged, this, [this] {
        setLogCommandsEnabled(m_state.log.isOpen());
        scoreView->StringGrid2->clearSelection();
    });
    // A changed table may bring or use up something to undo, and showReadOnly is where the undo
    // command is switched.
    connect(&log, &LogDocument::tableChanged, this, &TForm1::showReadOnly);
    // The mark has two receivers: this one writes it in the status panel, the next one reads
    // canUndo again.
    connect(&log, &LogDocument::markChanged, this, &TForm1::showModifiedMark);
    connect(&log, &LogDocument::markChanged, this, &TForm1::showReadOnly);
    connect(&log, &LogDocument::recentLogsChanged, this, &TForm1::showRecentLogs);
}

void TForm1::createStatusBar() {
    StatusPanel1 = new QLabel;
    StatusPanel1->setFixedWidth(80);
    StatusPanel1->setAlignment(Qt::AlignCenter);
    StatusPanel2 = new QLabel;
    for (QLabel* panel : {StatusPanel1, StatusPanel2})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(StatusPanel1);
    // The stretch of 1 gives the file name all the room that the fixed 80 pixels of the mark
    // leave.
    statusBar()->addWidget(StatusPanel2, 1);
    // The window has a fixed size, so a grip would have nothing to do.
    statusBar()->setSizeGripEnabled(false);
}

// Runs the start-up in order: template, settings, log. A missing or damaged template only sets a
// flag and the rest still runs; settings that fail to read end the method early, with no log
// loaded. Label3 and both status panels must exist by now.
void TForm1::FormCreate() {
    Label3->setText(QStringLiteral("Quorvel wersja %1 ").arg(programVersion()));
    showModifiedMark();
    showFileName();

    if (!QFileInfo::exists(m_state.templatePath())) {
        m_dialogs.showError(QStringLiteral("Nie można znaleźć pliku \"QUORVEL.CSV\"\n"
                                           "Plik ten jest niezbędny do działania programu!"));
        // Only noted here, because the event loop is not running yet; the caller reads it through
        // startupAskedToEnd().
        m_startupAskedToEnd = true;
    } else {
        try {
            checkTemplate(m_state.templatePath());
        } catch (const QuorvelError& error) {
            // Every log is made from it: a damaged one ends the program as a missing one does.
            m_dialogs.showError(error.userText());
            m_startupAskedToEnd = true;
        }
    }

    // There are three outcomes: settings that were read, an empty optional, which leads to the
    // defaults below, and an exception, which ends the start-up of the log.
    std::optional<Settings> settings;
    try {
        settings = ReadSettings(m_state.settingsPath());
    } catch (const QuorvelError& error) {
        m_dialogs.showError(error.userText());
        // Nothing is loaded: the commands that would write a log stay off.
        setLogCommandsEnabled(m_state.log.isOpen());
        return;
    }
    QString lastLog;
    if (settings) {
        m_state.settings = *settings;
        lastLog = settings->logFileName;
        // A stored number that matches no filter is passed over, and the view keeps the filter it
        // has.
        if (const auto filter = scoreFilterFromNumber(settings->scoreFilter))
            selectScoreFilter(*filter);
    } else {
        m_state.settings = Settings{};
        scoreView->showInitialVerifiedPoints();
    }

    // A log named on the command line is the one the user asked for: the last one is not
    // loaded (nor its lock asked about) first.
    if (!m_startupLog.isEmpty())
        lastLog.clear();
    // Brings the commands in line with the document before the load, so they are also right when
    // openAtStart opens nothing.
    setLogCommandsEnabled(m_state.log.isOpen());
    // With no log loaded, the filter restored from the settings above gives way to the one for all
    // entries.
    if (m_state.log.openAtStart(lastLog, m_dialogs) == LogDocument::StartLog::None)
        selectScoreFilter(ScoreFilter::All);
    scoreView->StringGrid2->clearSelection();
}

void TForm1::undoBulkChange() {
    m_state.log.undo();
}

// Sets all log commands alike, then lets showReadOnly narrow the result. That call must stay last:
// before the loops, its switching off of import for a read-only log would be undone.
void TForm1::setLogCommandsEnabled(bool enabled) {
    for (const LogCommand& command : m_logButtons) {
        command.button->setEnabled(enabled);
        // A button that is off shows no tooltip; the stored text comes back with the command.
        command.button->setToolTip(enabled ? command.toolTip : QString());
    }
    for (QAction* action : m_logActions)
        action->setEnabled(enabled);
    showReadOnly();
}

// Takes "a log is open" from MenuSave, which setLogCommandsEnabled switches, so document signals
// can call this without passing anything. For an open read-only log, import and undo go off while
// save and print stay on.
void TForm1::showReadOnly() {
    const bool readOnly = m_state.log.isReadOnly();
    const bool logOpen = MenuSave->isEnabled();
    MenuImport->setEnabled(logOpen && !readOnly);
    ToolButtonImport->setEnabled(logOpen && !readOnly);
    // Read-only is tested first, so the reason wins over the usual text. This overrides the
    // tooltip setLogCommandsEnabled has just put back, and the text is the same as in
    // createToolBar, so the two must be changed together.
    ToolButtonImport->setToolTip(readOnly  ? readOnlyLogReason()
                                 : logOpen ? QStringLiteral("Importuj dane")
                                           : QString());
    MenuUndo->setEnabled(m_state.log.canUndo() && !readOnly);
    showFileName();
}

void TForm1::NewLog() {
    m_state.log.newLog(m_dialogs);
}

void TForm1::OpenLog() {
    m_state.log.openLog(m_dialogs);
}

void TForm1::openLogFile(const QString& fileName) {
    m_state.log.openLogFile(fileName, m_dialogs);
}

// Rebuilds the list from nothing: clear() deletes the actions the menu owns, and their connections
// go with them.
void TForm1::showRecentLogs() {
    MenuRecent->clear();
    const QStringList files = RecentLogs(m_state.paths).files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Numbered for the keyboard; an "&" in a file name is shown, not taken as a mnemonic.
        const QString name =
            QFileInfo(files[i]).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first file, "A&B.log", becomes "&1 A&&B.log" and shows as "1 A&B.log" with 1 as its
        // key. The name is put in last, so a "%1" inside it is not taken for a placeholder.
        QAction* action = MenuRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setToolTip(QDir::toNativeSeparators(files[i]));
        action->setData(files[i]);
        // The path is captured by value, because the list it comes from is gone when the user
        // picks an entry.
        connect(action, &QAction::triggered, this,
                [this, file = files[i]] { m_state.log.openRecentLog(file, m_dialogs); });
    }
    // Menus do not show the tooltips of their actions unless told to; here the full path tells two
    // logs of the same name apart.
    MenuRecent->setToolTipsVisible(true);
    MenuRecent->setEnabled(!files.isEmpty());
}

bool TForm1::SaveCommand() {
    return m_state.log.save(m_dialogs);
}

bool TForm1::SaveAsCommand() {
    return m_state.log.saveAs(m_dialogs);
}

// The document is asked first, as it may refuse, and because the settings should hold the log name
// as it stands after that check.
bool TForm1::ExitCheck() {
    if (!m_state.log.exitCheck(m_dialogs))
        return false;
    // Without a log name to store, nothing is written and the settings file stays as it was; the
    // program may end all the same.
    if (!m_state.log.settingsLogName().isEmpty())
        writeSettingsFile();
    return true;
}

// Starts from a copy of the settings in use, so values this window does not set itself are carried
// over into the file.
void TForm1::writeSettingsFile() {
    Settings settings = m_state.settings;
    settings.logFileName = m_state.log.settingsLogName();
    settings.scoreFilter = static_cast<int>(scoreView->checkedScoreFilter());
    // Receivers fill in the local copy by reference, so they must be connected directly and be
    // done before the next line reads it.
    emit settingsCollecting(settings);
    m_state.settings = settings;
    try {
        WriteSettings(m_state.settingsPath(), settings);
    } catch (const QuorvelError& error) {
        // The log is safe by now; losing the settings is no reason to keep the program open.
        m_dialogs.showError(error.userText());
    }
}

// The frame's button, the menu and the toolbar all arrive here through close(). Ignoring the event
// keeps the window open, and endRequested goes out only after the check has passed.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!ExitCheck()) {
        event->ignore();
        return;
    }
    event->accept();
    emit endRequested();
}

// The score is switched to the verified entries without waiting for an answer from the
// verification window.
void TForm1::openVerificationWindow() {
    emit verificationRequested();
    selectScoreFilter(ScoreFilter::Verified);
}

void TForm1::importCommand() {
    emit importRequested();
}

void TForm1::chaseCommand() {
    emit chaseRequested();
}

void TForm1::fetchCommand() {
    emit fetchRequested();
}

// The call is asked for before anything else, because both the document name and the sheet are
// made from the state. The name is set anew each time, since the printer is kept between
// printouts.
void TForm1::Wydruk1Click() {
    // A cancelled box leaves the call empty; the sheet is printed all the same.
    askStationCallIfMissing(m_state, m_dialogs);
    namePrintout(printer(), printDocumentName(m_state));
    printWithDialog(printer(), m_dialogs, {m_state.log.fileName(), m_state.templatePath()},
                    [this](QPrinter& target) { return paintScoreSheet(target); });
}

void TForm1::printPreviewClick() {
    askStationCallIfMissing(m_state, m_dialogs);
    namePrintout(printer(), printDocumentName(m_state));
    // The orientation belongs to the kept printer, so landscape chosen in an earlier print dialog
    // still counts here. It is refused before any preview opens.
    if (printer().pageLayout().orientation() == QPageLayout::Landscape) {
        m_dialogs.showError(landscapeMessage());
        return;
    }
    previewPrintout(printer(), m_dialogs,
                    [this](QPrinter& target) { return paintScoreSheet(target); });
}

// Draws on the printer handed in, not on printer(), which lets printing and preview share it. The
// date is read at each drawing and converted to CP1250, the encoding the station call is already
// kept in.
PrintOutcome TForm1::paintScoreSheet(QPrinter& target) {
    QtPrintRenderer renderer(target);
    return PrintScoreSheet(renderer, m_state.log.table(), m_state.stationCall,
                           toCp1250(todayDateText()));
}

// Made at first use, so a run without printing creates no printer. Later calls return the same
// object, which is how choices made in the print dialog last; this window owns it.
QPrinter& TForm1::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

// A null result leaves the viewer known from an earlier call in place.
void TForm1::showHelp() {
    if (HelpViewer* viewer = showHelpTopic(this, m_state, m_dialogs, QString()))
        m_helpViewer = viewer;
}

void TForm1::showAbout() {
    m_dialogs.showMessage(
        UserDialogs::Icon::Information, kCaptionInformation,
        QStringLiteral("Program ułatwiający prowadzenie statystyki związanej z Quorvelem.\n"
                       "Za każdą strefą liczone jest 15 punktów, za podmiot DXCC 1 punkt,\n"
                       "osobno dla każdego pasma.\n"
                       "Wynik końcowy to suma punktów z poszczególnych pasm.\n"
                       "\n"
                       "Quorvel wersja %1, © 2026 twórcy programu Quorvel\n"
                       "\n"
                       "Licencja: GNU General Public License w wersji 3 lub dowolnej "
                       "późniejszej (GPL-3.0-or-later).\n"
                       "Program jest rozpowszechniany bez jakiejkolwiek gwarancji.\n"
                       "Wykaz podmiotów DXCC i strefy CQ wzorca pochodzą z tabel pakietu\n"
                       "cqrlog-data (GPL-2.0-or-later).")
            .arg(programVersion()));
}

void TForm1::selectScoreFilter(ScoreFilter filter) {
    scoreView->selectScoreFilter(filter);
}

// Sets the status line, its tooltip and the title together, so that they agree. The tooltip holds
// the whole path, or the reason when the log is read-only.
void TForm1::showFileName() {
    const QString& fileName = m_state.log.fileName();
    // The read-only note is added after the shortening to 60, so it is never cut, and the text may
    // run past that length.
    QString path = ShortenPath(QDir::toNativeSeparators(fileName), kShortPathLength);
    const bool readOnly = !fileName.isEmpty() && m_state.log.isReadOnly();
    if (readOnly)
        path += QStringLiteral(" (%1)").arg(readOnlyLogMark());
    StatusPanel2->setText(path);
    statusBar()->setToolTip(readOnly ? readOnlyLogReason() : QDir::toNativeSeparators(fileName));
    setWindowTitle(logTitle(fileName, m_state.log.isModified(), readOnly));
}

QString TForm1::logFolder() const {
    return m_state.log.folder();
}

// Goes on to showFileName because the title carries a star for the modified log too.
void TForm1::showModifiedMark() {
    StatusPanel1->setText(m_state.modifiedMark());
    showFileName();
}
