// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit1.h"

#include "bandlist/BandListTitle.h"
#include "core/Cp1250.h"
#include "core/DateText.h"
#include "core/LogFile.h"
#include "core/PreviousVersionConversion.h"
#include "core/ProgramInfo.h"
#include "core/QuorvelError.h"
#include "core/ScoreTexts.h"
#include "core/ShortenPath.h"
#include "core/TemplateCheck.h"
#include "core/TextFile.h"
#include "forms/HelpTopic.h"
#include "forms/HelpViewer.h"
#include "forms/LogSessionDialogs.h"
#include "forms/PrintAndPreview.h"
#include "forms/PrintDocumentName.h"
#include "forms/PrintDoneMessage.h"
#include "forms/ReadOnlyLog.h"
#include "forms/ReadableColor.h"
#include "forms/RecentLogs.h"
#include "forms/StationCallPrompt.h"
#include "forms/TextGrid.h"
#include "forms/ToolIcons.h"
#include "forms/WindowPlacement.h"
#include "printing/PrintMessages.h"
#include "printing/ScoreSheet.h"
#include "printing/qt/QtPrintRenderer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr QSize kCellSize(84, 24); // at the design's 8 pt
constexpr qreal kDesignPoints = 8;
constexpr int kShortPathLength = 60;
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);

// "MS Sans Serif" and "Arial" of the original look; Liberation Sans has Arial's metrics.
constexpr const char* kWindowFontFamily = "Liberation Sans";

const QString kCaptionWarning = QStringLiteral("Ostrzeżenie");
const QString kCaptionInformation = QStringLiteral("Informacja");

QStringList logFileFilters() {
    return {QStringLiteral("Pliki CSV (*.csv)"), QStringLiteral("Wszystkie pliki (*)")};
}

// A call sign such as "sp/dl1abc" must not turn the proposed name into a path.
QString proposedLogName(const QString& callSign) {
    QString name = callSign.toLower();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name + QStringLiteral("_quorvel.csv");
}

QFont windowFont(qreal points) {
    QFont font(QString::fromLatin1(kWindowFontFamily));
    font.setPointSizeF(points);
    return font;
}

// The desktop's text size, never below the design's 8 pt: large fonts make the window grow.
qreal desktopPoints() {
    const qreal points = QApplication::font().pointSizeF();
    return points > kDesignPoints ? points : kDesignPoints;
}

// The grid's cells grow with the text so that no number is cut.
QSize cellSize() {
    const qreal scale = desktopPoints() / kDesignPoints;
    return {qRound(kCellSize.width() * scale), qRound(kCellSize.height() * scale)};
}

QString logTitle(const QString& fileName, bool modified, bool readOnly) {
    const QString mark = modified ? QStringLiteral("*") : QString();
    if (fileName.isEmpty())
        return mark + QStringLiteral("Quorvel");
    const QString access = readOnly ? QStringLiteral(" (%1)").arg(readOnlyLogMark()) : QString();
    return mark + QFileInfo(fileName).fileName() + access + QStringLiteral(" – Quorvel");
}

} // namespace

TForm1::TForm1(AppState& state, UserDialogs& dialogs, QWidget* parent, QString startupLog)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_startupLog(std::move(startupLog)) {
    setWindowTitle(QStringLiteral("Quorvel"));
    setFont(windowFont(desktopPoints()));
    createMenus();
    createToolBar();
    createControls();
    createStatusBar();

    const QSize natural = sizeHint();
    // Wide enough for every menu: none may hide behind the menu bar's overflow button.
    const int width = std::max({437, natural.width(), menuBar()->sizeHint().width()});
    setFixedSize(width, std::max(354, natural.height()));
    centreWindow(*this);

    FormCreate();
    // The keyboard starts on the score: arrows choose a cell, Enter opens its band list.
    StringGrid1->setFocus();
}

TForm1::~TForm1() = default;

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
    showRecentLogs();
    MenuUndo = file->addAction(QStringLiteral("&Cofnij ostatni import lub weryfikację"), this,
                               &TForm1::undoBulkChange);
    MenuUndo->setShortcut(QKeySequence::Undo);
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

    m_logActions = {MenuSave,  MenuSaveAs, MenuVerify,       MenuImport, MenuChase,
                    MenuFetch, MenuPrint,  MenuPrintPreview, MenuCluster};
}

void TForm1::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Narzędzia"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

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

    for (QToolButton* logButton : {ToolButtonSave, ToolButtonImport, ToolButtonVerify,
                                   ToolButtonChase, ToolButtonFetch, ToolButtonPrint})
        m_logButtons.push_back({logButton, logButton->toolTip()});
}

void TForm1::createControls() {
    StringGrid1 = new TextGrid(6, 5, 1, 1, cellSize());
    StringGrid2 = new TextGrid(1, 5, 0, 1, cellSize());
    StringGrid2->setEnabled(false);
    QFont totalsFont = font();
    totalsFont.setBold(true);
    StringGrid2->setFont(totalsFont);
    for (int column = 0; column < 5; ++column) {
        QTableWidgetItem* cell = StringGrid2->item(0, column);
        const QColor background = palette().color(QPalette::Midlight);
        cell->setForeground(readableOn(kMaroon, background));
        cell->setBackground(background);
    }

    Label1 = new QLabel(QStringLiteral("Zweryfikowane punkty:"));
    Label2 = new QLabel(QStringLiteral(" "));
    QFont pointsFont = windowFont(10);
    pointsFont.setBold(true);
    Label2->setFont(pointsFont);
    QPalette pointsPalette = Label2->palette();
    pointsPalette.setColor(QPalette::WindowText,
                           readableOn(Qt::blue, pointsPalette.color(QPalette::Window)));
    Label2->setPalette(pointsPalette);
    Label2->setMinimumWidth(60);

    GroupBox1 = new QGroupBox(QStringLiteral("Zestawienie"));
    RadioButton1 = new QRadioButton(QStringLiteral("Wszystkie łączności"));
    RadioButton2 = new QRadioButton(QStringLiteral("Łączności niezweryfikowane"));
    RadioButton3 = new QRadioButton(QStringLiteral("Łączności zweryfikowane"));
    auto* radios = new QVBoxLayout(GroupBox1);
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3}) {
        radios->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, &TForm1::RadioButtonClick);
        // Room for the bold caption from the start, so moving it shifts nothing.
        QFont bold = radio->font();
        bold.setBold(true);
        radio->setFont(bold);
        radio->setMinimumSize(radio->sizeHint());
    }
    RadioButton1->setChecked(true);
    showCheckedFilter();

    Label3 = new QLabel;
    QFont versionFont = windowFont(7);
    versionFont.setItalic(true);
    Label3->setFont(versionFont);
    QPalette versionPalette = Label3->palette();
    versionPalette.setColor(QPalette::WindowText,
                            readableOn(Qt::blue, versionPalette.color(QPalette::Window)));
    Label3->setPalette(versionPalette);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    auto* points = new QHBoxLayout;
    points->addWidget(Label1);
    points->addWidget(Label2);
    points->addStretch();

    auto* right = new QVBoxLayout;
    right->addLayout(points);
    right->addStretch();
    right->addWidget(Label3);

    auto* lower = new QHBoxLayout;
    lower->addWidget(GroupBox1);
    lower->addSpacing(12);
    lower->addLayout(right, 1);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 2);
    layout->setSpacing(4);
    layout->addWidget(StringGrid1, 0, Qt::AlignHCenter);
    layout->addWidget(StringGrid2, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addLayout(lower);
    setCentralWidget(central);

    connect(StringGrid1, &QTableWidget::itemSelectionChanged, this, &TForm1::StringGrid1SelectCell);
    connect(StringGrid1, &TextGrid::mouseMoved, this, &TForm1::StringGrid1MouseMove);
    connect(StringGrid1, &TextGrid::mousePressed, this, &TForm1::StringGrid1MouseDown);
    connect(StringGrid1, &TextGrid::cellActivatedByKey, this, &TForm1::StringGrid1KeyActivate);
    connect(StringGrid2, &QTableWidget::itemSelectionChanged, StringGrid2,
            &QTableWidget::clearSelection);
}

void TForm1::createStatusBar() {
    StatusPanel1 = new QLabel;
    StatusPanel1->setFixedWidth(80);
    StatusPanel1->setAlignment(Qt::AlignCenter);
    StatusPanel2 = new QLabel;
    for (QLabel* panel : {StatusPanel1, StatusPanel2})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(StatusPanel1);
    statusBar()->addWidget(StatusPanel2, 1);
    statusBar()->setSizeGripEnabled(false);
}

void TForm1::FormCreate() {
    Label3->setText(QStringLiteral("Quorvel wersja %1 ").arg(programVersion()));
    showModifiedMark();
    showFileName({});

    for (int column = 0; column < 5; ++column)
        StringGrid1->setCellText(0, column, QString::fromLatin1(kScoreGridHeadings[column]));
    for (const Band band : kAllBands)
        StringGrid1->setCellText(band, 0, QString::fromLatin1(kScoreGridBandLabels[band - 1]));
    StringGrid2->setCellText(0, 0, QString::fromLatin1(kTotalsHeading));

    if (!QFileInfo::exists(m_state.templatePath())) {
        m_dialogs.showError(QStringLiteral("Nie można znaleźć pliku \"QUORVEL.CSV\"\n"
                                           "Plik ten jest niezbędny do działania programu!"));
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

    std::optional<Settings> settings;
    try {
        settings = ReadSettings(m_state.settingsPath());
    } catch (const QuorvelError& error) {
        m_dialogs.showError(error.userText());
        // Nothing is loaded: the commands that would write a log stay off.
        setLogCommandsEnabled(false);
        return;
    }
    QString lastLog;
    if (settings) {
        m_state.settings = *settings;
        lastLog = settings->logFileName;
        if (const auto filter = scoreFilterFromNumber(settings->scoreFilter))
            selectScoreFilter(*filter);
    } else {
        m_state.settings = Settings{};
        Label2->setText(QString::fromLatin1(kInitialVerifiedPointsText));
    }

    // A log named on the command line is the one the user asked for: the last one is not
    // loaded (nor its lock asked about) first.
    if (!m_startupLog.isEmpty())
        lastLog.clear();
    if (!lastLog.isEmpty() && QFileInfo::exists(lastLog)) {
        showFileName(lastLog);
        if (!loadLogFile(lastLog)) {
            // Nothing was loaded: keep Save from writing the empty table over that log, and
            // name no log in the title; the settings keep it for the next start.
            m_unloadedLastLog = lastLog;
            showFileName({});
            setLogCommandsEnabled(false);
            return;
        }
        przeliczanie_danych();
        StringGrid1->clearSelection();
    } else {
        if (!lastLog.isEmpty()) {
            m_dialogs.showError(QStringLiteral("Nie można otworzyć pliku\n") +
                                QDir::toNativeSeparators(lastLog));
            m_unloadedLastLog = lastLog;
        }
        setLogCommandsEnabled(false);
        selectScoreFilter(ScoreFilter::All);
        for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3})
            radio->setEnabled(true);
    }
    StringGrid2->clearSelection();
}

void TForm1::przeliczanie_danych() {
    const ScoreTexts texts = formatScore(computeScore(m_state.log.table(), m_state.scoreFilter));
    for (const Band band : kAllBands)
        for (int column = 1; column <= 4; ++column)
            StringGrid1->setCellText(band, column, toUnicode(texts.grid[band - 1][column - 1]));
    for (int column = 1; column <= 4; ++column)
        StringGrid2->setCellText(0, column, toUnicode(texts.totals[column - 1]));
    Label2->setText(toUnicode(texts.verifiedPoints));
    StringGrid1->clearSelection();
    showModifiedMark();
    showReadOnly();
    emit scoreRecomputed();
}

void TForm1::undoBulkChange() {
    if (m_state.log.undo())
        przeliczanie_danych();
}

void TForm1::EnableLogCommands() {
    setLogCommandsEnabled(true);
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3})
        radio->setEnabled(true);
    StringGrid2->clearSelection();
}

void TForm1::setLogCommandsEnabled(bool enabled) {
    for (const LogCommand& command : m_logButtons) {
        command.button->setEnabled(enabled);
        command.button->setToolTip(enabled ? command.toolTip : QString());
    }
    for (QAction* action : m_logActions)
        action->setEnabled(enabled);
    showReadOnly();
}

void TForm1::showReadOnly() {
    const bool readOnly = m_state.log.isReadOnly();
    const bool logOpen = MenuSave->isEnabled();
    MenuImport->setEnabled(logOpen && !readOnly);
    ToolButtonImport->setEnabled(logOpen && !readOnly);
    ToolButtonImport->setToolTip(readOnly  ? readOnlyLogReason()
                                 : logOpen ? QStringLiteral("Importuj dane")
                                           : QString());
    MenuUndo->setEnabled(m_state.log.canUndo() && !readOnly);
    showFileName(m_shownFileName);
}

void TForm1::NewLog() {
    if (!settleUnsavedChanges())
        return;
    m_unloadedLastLog.clear();
    LogSessionDialogs answers(m_dialogs);
    try {
        m_state.log.newFromTemplate(m_state.templatePath(), answers);
    } catch (const QuorvelError& error) {
        showFileName({});
        m_dialogs.showError(error.userText());
        return;
    }
    przeliczanie_danych();
    showFileName({});
    EnableLogCommands();
}

void TForm1::OpenLog() {
    if (!settleUnsavedChanges())
        return;
    const QString fileName = m_dialogs.openFileName(QStringLiteral("Otwórz"), QString(),
                                                    logFileFilters(), logFileFilters().at(0));
    if (fileName.isEmpty())
        return;
    openLogFile(fileName);
}

void TForm1::openLogFile(const QString& fileName) {
    m_unloadedLastLog.clear();
    showFileName(fileName);
    if (!loadLogFile(fileName)) {
        // The table still holds the previous log: forget its file so that Save asks for a
        // name instead of writing that log over another.
        m_state.log.forgetFile();
        showFileName({});
        RecentLogs(m_state.paths).forget(fileName);
        showRecentLogs();
        return;
    }
    if (!m_state.log.fileName().isEmpty())
        rememberRecentLog(fileName);
    przeliczanie_danych();
    EnableLogCommands();
}

void TForm1::openRecentLog(const QString& fileName) {
    // The path of Otwórz once its dialog has named the file.
    if (!settleUnsavedChanges())
        return;
    openLogFile(fileName);
}

void TForm1::rememberRecentLog(const QString& fileName) {
    RecentLogs(m_state.paths).remember(fileName);
    showRecentLogs();
}

void TForm1::showRecentLogs() {
    MenuRecent->clear();
    const QStringList files = RecentLogs(m_state.paths).files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Numbered for the keyboard; an "&" in a file name is shown, not taken as a mnemonic.
        const QString name =
            QFileInfo(files[i]).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = MenuRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setToolTip(QDir::toNativeSeparators(files[i]));
        action->setData(files[i]);
        connect(action, &QAction::triggered, this,
                [this, file = files[i]] { openRecentLog(file); });
    }
    MenuRecent->setToolTipsVisible(true);
    MenuRecent->setEnabled(!files.isEmpty());
}

bool TForm1::loadLogFile(const QString& fileName) {
    LogSessionDialogs answers(m_dialogs);
    try {
        if (!m_state.log.open(fileName, m_state.templatePath(), answers))
            return false;
    } catch (const QuorvelError& error) {
        m_dialogs.showError(error.userText());
        return false;
    }
    // The template loads as a new log without a name.
    showFileName(m_state.log.fileName());
    m_unloadedLastLog.clear();
    return true;
}

bool TForm1::SaveCommand() {
    if (m_state.log.fileName().isEmpty())
        return SaveAsCommand();
    return saveCurrentLog();
}

bool TForm1::saveCurrentLog() {
    LogSessionDialogs answers(m_dialogs);
    bool saved = false;
    try {
        saved = m_state.log.save(m_state.templatePath(), answers);
    } catch (const QuorvelError& error) {
        m_dialogs.showError(error.userText());
    }
    // "Load the file from disk" may have replaced the log.
    przeliczanie_danych();
    return saved;
}

bool TForm1::SaveAsCommand() {
    const QString callSign = m_dialogs
                                 .inputText(QStringLiteral("Identyfikacja stacji"),
                                            QStringLiteral("Podaj swój znak:"), QString())
                                 .value_or(QString());
    const QString proposedName = proposedLogName(callSign);
    const QStringList filters = logFileFilters();
    QString fileName;
    for (;;) {
        fileName = m_dialogs.saveFileName(QStringLiteral("Zapisz jako"), proposedName, filters,
                                          filters.at(1));
        if (fileName.isEmpty())
            return false;
        try {
            LogSession::refuseTemplate(fileName, m_state.templatePath());
        } catch (const QuorvelError& error) {
            m_dialogs.showError(error.userText());
            return false;
        }
        if (!QFileInfo::exists(fileName))
            break;
        const UserDialogs::Answer answer = m_dialogs.ask(
            kCaptionWarning, QStringLiteral("Plik znak istnieje. Czy zastąpić ten plik?"), true,
            UserDialogs::Answer::Yes);
        if (answer == UserDialogs::Answer::Yes)
            break;
        if (answer == UserDialogs::Answer::Cancel)
            return false;
    }
    LogSessionDialogs answers(m_dialogs);
    bool saved = false;
    try {
        saved = m_state.log.saveAs(fileName, m_state.templatePath(), answers);
    } catch (const QuorvelError& error) {
        m_dialogs.showError(error.userText());
    }
    showFileName(m_state.log.fileName());
    przeliczanie_danych();
    if (saved)
        rememberRecentLog(fileName);
    return saved;
}

bool TForm1::settleUnsavedChanges() {
    if (!m_state.log.isModified())
        return true;
    const UserDialogs::Answer answer = m_dialogs.ask(
        kCaptionWarning, QStringLiteral("Dotychczasowe dane nie zostały zapisane!\nZapisać?"), true,
        UserDialogs::Answer::Yes);
    if (answer == UserDialogs::Answer::Cancel)
        return false;
    // A save that did not happen keeps the changes rather than losing them. Changes given
    // up with No stay in the table until another log has loaded in its place.
    return answer == UserDialogs::Answer::No || SaveCommand();
}

bool TForm1::ExitCheck() {
    if (!settleUnsavedChanges())
        return false;
    if (!settingsLogName().isEmpty())
        writeSettingsFile();
    return true;
}

QString TForm1::settingsLogName() const {
    return m_state.log.fileName().isEmpty() ? m_unloadedLastLog : m_state.log.fileName();
}

void TForm1::writeSettingsFile() {
    Settings settings = m_state.settings;
    settings.logFileName = settingsLogName();
    settings.scoreFilter = static_cast<int>(checkedScoreFilter());
    emit settingsCollecting(settings);
    m_state.settings = settings;
    try {
        WriteSettings(m_state.settingsPath(), settings);
    } catch (const QuorvelError& error) {
        // The log is safe by now; losing the settings is no reason to keep the program open.
        m_dialogs.showError(error.userText());
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!ExitCheck()) {
        event->ignore();
        return;
    }
    event->accept();
    emit endRequested();
}

void TForm1::openVerificationWindow() {
    emit verificationRequested();
    if (m_state.scoreFilter != ScoreFilter::Verified)
        selectScoreFilter(ScoreFilter::Verified);
    przeliczanie_danych();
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

void TForm1::Wydruk1Click() {
    // A cancelled box leaves the call empty; the sheet is printed all the same.
    askStationCallIfMissing(m_state, m_dialogs);
    namePrintout(printer(), printDocumentName(m_state));
    printWithDialog(printer(), m_dialogs,
                    [this](QPrinter& target) { return paintScoreSheet(target); });
}

void TForm1::printPreviewClick() {
    askStationCallIfMissing(m_state, m_dialogs);
    namePrintout(printer(), printDocumentName(m_state));
    if (printer().pageLayout().orientation() == QPageLayout::Landscape) {
        m_dialogs.showError(landscapeMessage());
        return;
    }
    previewPrintout(printer(), m_dialogs,
                    [this](QPrinter& target) { return paintScoreSheet(target); });
}

PrintOutcome TForm1::paintScoreSheet(QPrinter& target) {
    QtPrintRenderer renderer(target);
    return PrintScoreSheet(renderer, m_state.log.table(), m_state.stationCall,
                           toCp1250(todayDateText()));
}

QPrinter& TForm1::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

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

QRadioButton* TForm1::radioButton(ScoreFilter filter) const {
    switch (filter) {
    case ScoreFilter::Unverified:
        return RadioButton2;
    case ScoreFilter::Verified:
        return RadioButton3;
    case ScoreFilter::All:
        break;
    }
    return RadioButton1;
}

ScoreFilter TForm1::checkedScoreFilter() const {
    if (RadioButton2->isChecked())
        return ScoreFilter::Unverified;
    if (RadioButton3->isChecked())
        return ScoreFilter::Verified;
    return ScoreFilter::All;
}

void TForm1::selectScoreFilter(ScoreFilter filter) {
    QRadioButton* radio = radioButton(filter);
    if (radio->isChecked())
        return;
    radio->setChecked(true);
    RadioButtonClick();
}

void TForm1::RadioButtonClick() {
    m_state.scoreFilter = checkedScoreFilter();
    przeliczanie_danych();
    showCheckedFilter();
    StringGrid1->clearSelection();
}

void TForm1::showCheckedFilter() {
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3}) {
        QFont radioFont = font();
        radioFont.setBold(radio->isChecked());
        radio->setFont(radioFont);
        QPalette radioPalette = palette();
        if (radio->isChecked())
            radioPalette.setColor(QPalette::WindowText,
                                  readableOn(kPurple, radioPalette.color(QPalette::Window)));
        radio->setPalette(radioPalette);
    }
}

void TForm1::StringGrid1SelectCell() {
    const QList<QTableWidgetItem*> selected = StringGrid1->selectedItems();
    if (selected.size() != 1)
        return;
    m_selectedColumn = selected.front()->column();
    m_selectedBand = selected.front()->row();
}

void TForm1::StringGrid1MouseMove(QPoint position) {
    m_selectedBand = 0;
    m_selectedColumn = 0;
    // The hand shows inside the cells of the columns that open a band list, not on their
    // grid lines and not over the heading row.
    const int x = position.x();
    const int column = StringGrid1->columnAt(x);
    const int left = StringGrid1->columnViewportPosition(column);
    const bool insideCell = column >= 0 && x > left && x < left + StringGrid1->columnWidth(column);
    const bool listColumn = insideCell && bandListKindForColumn(column).has_value();
    const bool overNumbers = listColumn && position.y() > StringGrid1->rowHeight(0);
    StringGrid1->viewport()->setCursor(overNumbers ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TForm1::StringGrid1MouseDown(Qt::MouseButton button, QPoint position) {
    // Only a press that selected its own cell counts: a right press or a press on a heading
    // must not reuse the cell selected before.
    const QTableWidgetItem* pressed = StringGrid1->itemAt(position);
    const bool selectedByPress = button == Qt::LeftButton && pressed && pressed->isSelected();
    if (selectedByPress)
        requestBandList(m_selectedBand, m_selectedColumn);
    StringGrid1->clearSelection();
}

void TForm1::StringGrid1KeyActivate(int row, int column) {
    m_selectedBand = row;
    m_selectedColumn = column;
    requestBandList(row, column);
    StringGrid1->clearSelection();
}

void TForm1::requestBandList(int band, int column) {
    const std::optional<SlotKind> kind = bandListKindForColumn(column);
    if (!kind)
        return;
    emit bandListRequested(band, *kind);
    przeliczanie_danych();
}

void TForm1::showFileName(const QString& fileName) {
    QString path = ShortenPath(QDir::toNativeSeparators(fileName), kShortPathLength);
    const bool readOnly = !fileName.isEmpty() && m_state.log.isReadOnly();
    if (readOnly)
        path += QStringLiteral(" (%1)").arg(readOnlyLogMark());
    StatusPanel2->setText(path);
    statusBar()->setToolTip(readOnly ? readOnlyLogReason() : QDir::toNativeSeparators(fileName));
    m_shownFileName = fileName;
    setWindowTitle(logTitle(m_shownFileName, m_state.log.isModified(), readOnly));
}

QString TForm1::logFolder() const {
    return m_shownFileName.isEmpty() ? QString() : QFileInfo(m_shownFileName).absolutePath();
}

void TForm1::showModifiedMark() {
    StatusPanel1->setText(m_state.modifiedMark());
    setWindowTitle(logTitle(m_shownFileName, m_state.log.isModified(),
                            !m_shownFileName.isEmpty() && m_state.log.isReadOnly()));
}
