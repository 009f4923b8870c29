// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit1.h"

#include "bandlist/BandListTitle.h"
#include "core/Cp1250.h"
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
#include "forms/PrintDocumentName.h"
#include "forms/ReadableColor.h"
#include "forms/RecentLogs.h"
#include "forms/StationCallPrompt.h"
#include "forms/TextGrid.h"
#include "forms/ToolIcons.h"
#include "printing/PrintMessages.h"
#include "printing/QtPrintRenderer.h"
#include "printing/ScoreSheet.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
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

const QString kCaptionError = QStringLiteral("Błąd");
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

QString logTitle(const QString& fileName, bool modified) {
    const QString mark = modified ? QStringLiteral("*") : QString();
    if (fileName.isEmpty())
        return mark + QStringLiteral("Quorvel");
    return mark + QFileInfo(fileName).fileName() + QStringLiteral(" – Quorvel");
}

} // namespace

TForm1::TForm1(AppState& state, UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs) {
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
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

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
                               &TForm1::UndoBulkChange);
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
    connect(MenuImport, &QAction::triggered, this, &TForm1::ImportCommand);
    MenuVerify = menuBar()->addAction(QStringLiteral("&Weryfikacja"));
    connect(MenuVerify, &QAction::triggered, this, &TForm1::OpenVerificationWindow);
    MenuChase = menuBar()->addAction(QStringLiteral("Gdzie &czekają punkty"));
    connect(MenuChase, &QAction::triggered, this, &TForm1::ChaseCommand);
    MenuCluster = menuBar()->addAction(QStringLiteral("Na pasmach &teraz"));
    connect(MenuCluster, &QAction::triggered, this, &TForm1::clusterRequested);
    MenuPrint = menuBar()->addAction(QStringLiteral("Wy&druk"));
    MenuPrint->setShortcut(QKeySequence::Print);
    connect(MenuPrint, &QAction::triggered, this, &TForm1::Wydruk1Click);
    MenuPrintPreview = menuBar()->addAction(QStringLiteral("Pod&gląd wydruku"));
    connect(MenuPrintPreview, &QAction::triggered, this, &TForm1::PrintPreviewClick);

    QMenu* help = menuBar()->addMenu(QStringLiteral("P&omoc"));
    MenuHelpFile = help->addAction(QStringLiteral("&Plik pomocy"), this, &TForm1::ShowHelp);
    MenuHelpFile->setShortcut(QKeySequence::HelpContents);
    MenuAbout = help->addAction(QStringLiteral("O p&rogramie.."), this, &TForm1::ShowAbout);

    m_logActions = {MenuSave,  MenuSaveAs, MenuVerify,      MenuImport,
                    MenuChase, MenuPrint,  MenuPrintPreview};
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
                              QStringLiteral("Importuj dane"), &TForm1::ImportCommand);
    ToolButtonVerify = button(ToolIcons::verifyData(), QStringLiteral("Weryfikuj dane"),
                              &TForm1::OpenVerificationWindow);
    ToolButtonChase = button(ToolIcons::chaseList(), QStringLiteral("Gdzie czekają punkty"),
                             &TForm1::ChaseCommand);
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
                            &TForm1::ShowHelp);

    for (QToolButton* logButton :
         {ToolButtonSave, ToolButtonImport, ToolButtonVerify, ToolButtonChase, ToolButtonPrint})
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
    m_state.modified = false;
    showModifiedMark();
    showFileName({});

    for (int column = 0; column < 5; ++column)
        StringGrid1->setCellText(0, column, QString::fromLatin1(kScoreGridHeadings[column]));
    for (const Band band : kAllBands)
        StringGrid1->setCellText(band, 0, QString::fromLatin1(kScoreGridBandLabels[band - 1]));
    StringGrid2->setCellText(0, 0, QString::fromLatin1(kTotalsHeading));

    m_state.currentFileName.clear();
    if (!QFileInfo::exists(m_state.templatePath())) {
        m_dialogs.showMessage(UserDialogs::Icon::Error, kCaptionError,
                              QStringLiteral("Nie można znaleźć pliku \"QUORVEL.CSV\"\n"
                                             "Plik ten jest niezbędny do działania programu!"));
        m_startupAskedToEnd = true;
    } else {
        try {
            checkTemplate(m_state.templatePath());
        } catch (const QuorvelError& error) {
            // Every log is made from it: a damaged one ends the program as a missing one does.
            showError(error.userText());
            m_startupAskedToEnd = true;
        }
    }

    std::optional<Settings> settings;
    try {
        settings = ReadSettings(m_state.settingsPath());
    } catch (const QuorvelError& error) {
        showError(error.userText());
        // Nothing is loaded: the commands that would write a log stay off.
        setLogCommandsEnabled(false);
        return;
    }
    if (settings) {
        m_state.settings = *settings;
        m_state.currentFileName = settings->logFileName;
        if (const auto filter = scoreFilterFromNumber(settings->scoreFilter))
            selectScoreFilter(*filter);
    } else {
        m_state.settings = Settings{};
        Label2->setText(QString::fromLatin1(kInitialVerifiedPointsText));
    }

    const QString& lastLog = m_state.currentFileName;
    if (!lastLog.isEmpty() && QFileInfo::exists(lastLog)) {
        showFileName(lastLog);
        if (!loadLogFile(lastLog)) {
            // The log could not be read: keep Save from writing the empty table over it.
            setLogCommandsEnabled(false);
            return;
        }
        przeliczanie_danych();
        StringGrid1->clearSelection();
    } else {
        if (!lastLog.isEmpty())
            showError(QStringLiteral("Nie można otworzyć pliku\n") +
                      QDir::toNativeSeparators(lastLog));
        setLogCommandsEnabled(false);
        selectScoreFilter(ScoreFilter::All);
        for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3})
            radio->setEnabled(true);
    }
    StringGrid2->clearSelection();
}

void TForm1::przeliczanie_danych() {
    const ScoreTexts texts = formatScore(computeScore(m_state.table, m_state.scoreFilter));
    for (const Band band : kAllBands)
        for (int column = 1; column <= 4; ++column)
            StringGrid1->setCellText(band, column, toUnicode(texts.grid[band - 1][column - 1]));
    for (int column = 1; column <= 4; ++column)
        StringGrid2->setCellText(0, column, toUnicode(texts.totals[column - 1]));
    Label2->setText(toUnicode(texts.verifiedPoints));
    StringGrid1->clearSelection();
    showModifiedMark();
    MenuUndo->setEnabled(m_state.undoPoint.has_value());
    emit scoreRecomputed();
}

void TForm1::UndoBulkChange() {
    if (!m_state.undoPoint)
        return;
    m_state.table = std::move(m_state.undoPoint->table);
    m_state.undoPoint.reset();
    // The file may hold the change by now: the log differs from it either way.
    m_state.markModified();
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
}

void TForm1::NewLog() {
    if (!settleUnsavedChanges())
        return;
    m_state.currentFileName.clear();
    m_state.forgetLogFile();
    const QString templatePath = m_state.templatePath();
    if (!QFileInfo::exists(templatePath)) {
        showError(QStringLiteral("Brak pliku wzorcowego QUORVEL.CSV!"));
        return;
    }
    if (!loadLogFile(templatePath))
        return;
    markLoadedLogUnmodified();
    przeliczanie_danych();
    m_state.currentFileName.clear();
    showFileName({});
    EnableLogCommands();
}

void TForm1::OpenLog() {
    if (!settleUnsavedChanges())
        return;
    m_state.currentFileName.clear();
    const QString fileName = m_dialogs.openFileName(QStringLiteral("Otwórz"), QString(),
                                                    logFileFilters(), logFileFilters().at(0));
    if (fileName.isEmpty())
        return;
    openLogFile(fileName);
}

void TForm1::openLogFile(const QString& fileName) {
    m_state.currentFileName = fileName;
    showFileName(fileName);
    if (!loadLogFile(fileName)) {
        // The table still holds the previous log: forget the name so that Save asks for one
        // instead of writing that log over the file that could not be read.
        m_state.currentFileName.clear();
        m_state.forgetLogFile();
        showFileName({});
        RecentLogs(m_state.paths).forget(fileName);
        showRecentLogs();
        return;
    }
    if (!m_state.currentFileName.isEmpty())
        rememberRecentLog(fileName);
    markLoadedLogUnmodified();
    przeliczanie_danych();
    EnableLogCommands();
}

void TForm1::OpenRecentLog(const QString& fileName) {
    // The path of Otwórz once its dialog has named the file.
    if (!settleUnsavedChanges())
        return;
    m_state.currentFileName.clear();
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
                [this, file = files[i]] { OpenRecentLog(file); });
    }
    MenuRecent->setToolTipsVisible(true);
    MenuRecent->setEnabled(!files.isEmpty());
}

std::optional<TForm1::LogOwnership> TForm1::takeOwnership(const QString& fileName) {
    LogOwnership ownership;
    // The log open now is already ours: its lock goes over to the file loaded again.
    if (m_state.logLock &&
        lockFileNameFor(m_state.logLock->logFileName()) == lockFileNameFor(fileName)) {
        ownership.lock = std::move(m_state.logLock);
        return ownership;
    }
    ownership.lock = std::make_unique<LogLock>(fileName);
    switch (ownership.lock->tryTake()) {
    case LogLock::Outcome::Taken:
        return ownership;
    case LogLock::Outcome::Failed:
        // A folder without the right to create files: a save there fails and says why.
        ownership.lock.reset();
        return ownership;
    case LogLock::Outcome::HeldElsewhere:
        break;
    }
    const UserDialogs::Answer answer =
        m_dialogs.ask(kCaptionWarning,
                      QStringLiteral("Dziennik \"%1\" jest otwarty gdzie indziej (trzyma go %2), "
                                     "czy otworzyć go tylko do odczytu?")
                          .arg(QDir::toNativeSeparators(fileName), ownership.lock->holderText()),
                      false, UserDialogs::Answer::No);
    if (answer != UserDialogs::Answer::Yes)
        return std::nullopt;
    ownership.lock.reset();
    ownership.readOnly = true;
    return ownership;
}

bool TForm1::loadLogFile(const QString& fileName) {
    std::optional<LogOwnership> ownership;
    // The template is read, never written: it needs no lock.
    if (!isSameFile(fileName, m_state.templatePath())) {
        ownership = takeOwnership(fileName);
        if (!ownership)
            return false;
    }
    try {
        // Converting writes the file, which is not this program's to write while read-only.
        if (ownership && ownership->readOnly && isPreviousVersionLog(fileName)) {
            showError(QStringLiteral("Dziennik \"%1\" pochodzi z poprzedniej wersji programu i "
                                     "jest otwarty gdzie indziej, więc nie można go teraz "
                                     "przekonwertować.")
                          .arg(QDir::toNativeSeparators(fileName)));
            return false;
        }
        LoadedLog loaded = LoadLog(fileName, m_state.templatePath(), [this] {
            m_dialogs.showMessage(
                UserDialogs::Icon::Information, kCaptionInformation,
                QStringLiteral("Wczytywany plik pochodzi z poprzedniej wersji programu.\n"
                               "Zostanie on automatycznie przekonwertowany do nowego formatu,\n"
                               "a poprzednie dane zostaną zapisane w pliku z dodatkowym "
                               "rozszerzeniem \"~\"."));
        });
        m_state.table = std::move(loaded.table);
        m_state.forgetLogFile();
        if (ownership) {
            m_state.logLock = std::move(ownership->lock);
            m_state.readOnly = ownership->readOnly;
        }
        m_state.fileWasLog = loaded.isLog || loaded.isTemplate;
        m_state.fileFingerprint = loaded.fingerprint;
        if (loaded.isTemplate) {
            m_state.currentFileName.clear();
            showFileName({});
        }
        return true;
    } catch (const QuorvelError& error) {
        showError(error.userText());
        return false;
    }
}

bool TForm1::SaveCommand() {
    if (m_state.currentFileName.isEmpty())
        return SaveAsCommand();
    return saveCurrentLog();
}

bool TForm1::saveCurrentLog() {
    const QString& fileName = m_state.currentFileName;
    const QString shown = QDir::toNativeSeparators(fileName);
    try {
        if (isSameFile(fileName, m_state.templatePath())) {
            showError(templateRefusalText(fileName));
            return false;
        }
        if (m_state.readOnly) {
            showError(QStringLiteral("Dziennik \"%1\" otwarto tylko do odczytu, bo trzyma go inny "
                                     "program, więc można go zapisać tylko pod inną nazwą.")
                          .arg(shown));
            return false;
        }
        if (!m_state.fileWasLog &&
            m_dialogs.ask(kCaptionWarning,
                          QStringLiteral("Plik \"%1\" nie był dziennikiem, gdy go wczytano; czy "
                                         "na pewno zastąpić go dziennikiem?")
                              .arg(shown),
                          false, UserDialogs::Answer::No) != UserDialogs::Answer::Yes)
            return false;
        if (fingerprintOfFile(fileName) != m_state.fileFingerprint) {
            const UserDialogs::Answer answer = m_dialogs.ask(
                kCaptionWarning,
                QStringLiteral("Plik \"%1\" zmienił się na dysku od chwili wczytania: Tak "
                               "zastępuje go dziennikiem z okna, Nie wczytuje plik z dysku, "
                               "Anuluj nie robi nic.")
                    .arg(shown),
                true, UserDialogs::Answer::Cancel);
            if (answer == UserDialogs::Answer::Cancel)
                return false;
            if (answer == UserDialogs::Answer::No) {
                reloadFromDisk();
                return false;
            }
        }
        SaveLog(m_state.table, fileName);
        m_state.fileWasLog = true;
        m_state.fileFingerprint = fingerprintOfFile(fileName);
    } catch (const QuorvelError& error) {
        showError(error.userText());
        return false;
    }
    m_state.modified = false;
    showModifiedMark();
    return true;
}

void TForm1::reloadFromDisk() {
    if (!loadLogFile(m_state.currentFileName))
        return;
    m_state.modified = false;
    przeliczanie_danych();
}

QString TForm1::templateRefusalText(const QString& fileName) {
    return QStringLiteral("Plik \"%1\" jest szablonem dziennika, którego program nigdy nie "
                          "zapisuje.")
        .arg(QDir::toNativeSeparators(fileName));
}

bool TForm1::takeSaveAsTarget(const QString& fileName) {
    try {
        std::unique_ptr<LogLock> lock;
        const bool alreadyOurs =
            m_state.logLock &&
            lockFileNameFor(m_state.logLock->logFileName()) == lockFileNameFor(fileName);
        if (alreadyOurs) {
            lock = std::move(m_state.logLock);
        } else {
            lock = std::make_unique<LogLock>(fileName);
            const LogLock::Outcome outcome = lock->tryTake();
            if (outcome == LogLock::Outcome::HeldElsewhere) {
                showError(lock->heldElsewhereText());
                return false;
            }
            if (outcome == LogLock::Outcome::Failed)
                lock.reset();
        }
        if (QFileInfo::exists(fileName) && !fileHoldsLog(fileName) &&
            m_dialogs.ask(kCaptionWarning,
                          QStringLiteral("Plik \"%1\" nie jest dziennikiem; czy na pewno zastąpić "
                                         "go dziennikiem?")
                              .arg(QDir::toNativeSeparators(fileName)),
                          false, UserDialogs::Answer::No) != UserDialogs::Answer::Yes) {
            if (alreadyOurs)
                m_state.logLock = std::move(lock);
            return false;
        }
        std::optional<AppState::UndoPoint> undoPoint = std::move(m_state.undoPoint);
        m_state.forgetLogFile();
        m_state.undoPoint = std::move(undoPoint);
        m_state.logLock = std::move(lock);
        // The user chose to replace the file as it is now.
        m_state.fileFingerprint = fingerprintOfFile(fileName);
        return true;
    } catch (const QuorvelError& error) {
        showError(error.userText());
        return false;
    }
}

bool TForm1::SaveAsCommand() {
    const QString callSign = m_dialogs
                                 .inputText(QStringLiteral("Identyfikacja stacji"),
                                            QStringLiteral("Podaj swój znak:"), QString())
                                 .value_or(QString());
    const QString proposedName = proposedLogName(callSign);
    const QStringList filters = logFileFilters();
    for (;;) {
        const QString fileName = m_dialogs.saveFileName(QStringLiteral("Zapisz jako"), proposedName,
                                                        filters, filters.at(1));
        if (fileName.isEmpty()) {
            m_state.currentFileName.clear();
            return false;
        }
        if (isSameFile(fileName, m_state.templatePath())) {
            showError(templateRefusalText(fileName));
            m_state.currentFileName.clear();
            return false;
        }
        m_state.currentFileName = fileName;
        if (!QFileInfo::exists(fileName))
            break;
        const UserDialogs::Answer answer = m_dialogs.ask(
            kCaptionWarning, QStringLiteral("Plik znak istnieje. Czy zastąpić ten plik?"), true,
            UserDialogs::Answer::Yes);
        if (answer == UserDialogs::Answer::Yes)
            break;
        if (answer == UserDialogs::Answer::Cancel) {
            m_state.currentFileName.clear();
            return false;
        }
    }
    if (!takeSaveAsTarget(m_state.currentFileName) || !saveCurrentLog())
        return false;
    showFileName(m_state.currentFileName);
    rememberRecentLog(m_state.currentFileName);
    return true;
}

bool TForm1::settleUnsavedChanges() {
    if (!m_state.isModified())
        return true;
    const UserDialogs::Answer answer = m_dialogs.ask(
        kCaptionWarning, QStringLiteral("Dotychczasowe dane nie zostały zapisane!\nZapisać?"), true,
        UserDialogs::Answer::Yes);
    if (answer == UserDialogs::Answer::Cancel)
        return false;
    // A save that did not happen keeps the changes rather than losing them.
    return answer == UserDialogs::Answer::No || SaveCommand();
}

void TForm1::markLoadedLogUnmodified() {
    // Only once the other log is loaded: a load that fails leaves the changes in the table.
    // Changes still marked here were given up by the user's answer to settleUnsavedChanges.
    m_state.modified = false;
}

bool TForm1::ExitCheck() {
    if (!settleUnsavedChanges())
        return false;
    if (!m_state.currentFileName.isEmpty())
        writeSettingsFile();
    return true;
}

void TForm1::writeSettingsFile() {
    Settings settings = m_state.settings;
    settings.logFileName = m_state.currentFileName;
    settings.scoreFilter = static_cast<int>(checkedScoreFilter());
    emit settingsCollecting(settings);
    m_state.settings = settings;
    try {
        WriteSettings(m_state.settingsPath(), settings);
    } catch (const QuorvelError& error) {
        // The log is safe by now; losing the settings is no reason to keep the program open.
        showError(error.userText());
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

void TForm1::OpenVerificationWindow() {
    // Without the verification window nothing could bring the main window back.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TForm1::verificationRequested)))
        return;
    emit verificationRequested();
    hide();
    if (m_state.scoreFilter != ScoreFilter::Verified)
        selectScoreFilter(ScoreFilter::Verified);
    przeliczanie_danych();
}

void TForm1::ImportCommand() {
    emit importRequested();
}

void TForm1::ChaseCommand() {
    emit chaseRequested();
}

void TForm1::Wydruk1Click() {
    // A cancelled box leaves the call empty; the sheet is printed all the same.
    askStationCallIfMissing(m_state, m_dialogs);
    printer().setDocName(printDocumentName(m_state));
    if (!m_dialogs.choosePrinter(printer()))
        return;
    try {
        if (!paintScoreSheet(printer())) {
            showError(landscapeMessage());
            return;
        }
    } catch (const QuorvelError& error) {
        showError(error.userText());
        return;
    }
    QCoreApplication::processEvents();
    m_dialogs.showMessage(UserDialogs::Icon::Information, QStringLiteral("Komunikat"),
                          sentToPrinterMessage());
}

void TForm1::PrintPreviewClick() {
    askStationCallIfMissing(m_state, m_dialogs);
    printer().setDocName(printDocumentName(m_state));
    if (printer().pageLayout().orientation() == QPageLayout::Landscape) {
        showError(landscapeMessage());
        return;
    }
    // A failure is shown once, after the preview: a message box in the middle of its
    // painting would come back with every page the preview redraws.
    QString failure;
    m_dialogs.previewPrint(printer(), [this, &failure](QPrinter& target) {
        try {
            // Turned to landscape in the preview: the refused sheet stays blank.
            paintScoreSheet(target);
        } catch (const QuorvelError& error) {
            failure = error.userText();
        }
    });
    if (!failure.isEmpty())
        showError(failure);
}

bool TForm1::paintScoreSheet(QPrinter& target) {
    QtPrintRenderer renderer(target);
    const QString dateText = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    return PrintScoreSheet(renderer, m_state.table, m_state.stationCall, toCp1250(dateText)) !=
           PrintOutcome::RefusedLandscape;
}

QPrinter& TForm1::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void TForm1::ShowHelp() {
    if (HelpViewer* viewer = showHelpTopic(this, m_state, m_dialogs, QString()))
        m_helpViewer = viewer;
}

void TForm1::ShowAbout() {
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
    m_state.selectedColumn = selected.front()->column();
    m_state.selectedBand = selected.front()->row();
}

void TForm1::StringGrid1MouseMove(QPoint position) {
    m_state.selectedBand = 0;
    m_state.selectedColumn = 0;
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
    const bool bandListColumn = bandListKindForColumn(m_state.selectedColumn).has_value();
    if (selectedByPress && bandListColumn) {
        emit bandListRequested();
        przeliczanie_danych();
    }
    StringGrid1->clearSelection();
}

void TForm1::StringGrid1KeyActivate(int row, int column) {
    m_state.selectedBand = row;
    m_state.selectedColumn = column;
    const bool bandListColumn = column == 1 || column == 3;
    if (bandListColumn) {
        emit bandListRequested();
        przeliczanie_danych();
    }
    StringGrid1->clearSelection();
}

void TForm1::showFileName(const QString& fileName) {
    StatusPanel2->setText(ShortenPath(QDir::toNativeSeparators(fileName), kShortPathLength));
    statusBar()->setToolTip(QDir::toNativeSeparators(fileName));
    m_shownFileName = fileName;
    setWindowTitle(logTitle(m_shownFileName, m_state.isModified()));
}

QString TForm1::logFolder() const {
    return m_shownFileName.isEmpty() ? QString() : QFileInfo(m_shownFileName).absolutePath();
}

void TForm1::showModifiedMark() {
    StatusPanel1->setText(m_state.modifiedMark());
    setWindowTitle(logTitle(m_shownFileName, m_state.isModified()));
}

void TForm1::showError(const QString& text) {
    m_dialogs.showMessage(UserDialogs::Icon::Error, kCaptionError, text);
}
