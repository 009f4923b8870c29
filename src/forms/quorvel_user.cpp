// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/quorvel_user.h"

#include "bandlist/BandListStatusHint.h"
#include "core/Cp1250.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/desktop/ReadOnlyLog.h"
#include "forms/desktop/ScreenFit.h"
#include "forms/desktop/WindowPlacement.h"
#include "forms/widgets/BandListFont.h"
#include "forms/widgets/BandListIcons.h"
#include "forms/widgets/BandListStatusBar.h"
#include "forms/widgets/PixelFont.h"
#include "forms/widgets/ReadableColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Builds the band list window and keeps its widgets in step with the BandList it owns. Keys and
// selection changes go from the list widget to the BandList, which answers through the
// BandListView methods that rewrite lines, counters, prefix and selection. Printing, editing and
// searching are only announced as signals. The selection is held both in the widget and in the
// BandList, so code that refills the widget must keep the refill from being taken for a user's
// choice. OpenBandList builds the list first and shows the window only when there is one.
constexpr int kToolStripHeight = 30;
constexpr QSize kSpeedButtonSize(23, 22);
constexpr int kMinimumWidth = 425;
constexpr int kMinimumHeight = 260;

// The character code a key gives in the list: Esc, Enter, Ctrl+D or a plain character.
int characterCode(const QKeyEvent& event) {
    const int key = event.key();
    const QString text = event.text();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (key == Qt::Key_Escape)
        return BandList::kEscape;
    // Key_Enter is the keypad's key, and it counts the same as Return.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return BandList::kEnter;
    // Ctrl+D is accepted either as the key with its modifier or as the control character in the
    // event's text.
    if ((key == Qt::Key_D && modifiers.testFlag(Qt::ControlModifier)) ||
        text == QChar(BandList::kCtrlD))
        return BandList::kCtrlD;
    // Shift is allowed, so Shift+A gives "A", code 65. Ctrl and Alt combinations are left out so
    // that they are not taken for typed letters, and a key without text, such as Shift alone,
    // gives kNoCharacter.
    const bool plainCharacter =
        text.size() == 1 && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    return plainCharacter ? text.front().unicode() : BandList::kNoCharacter;
}

// Changes just the text role on a copy of the label's palette and sets it back, so the other
// colours stay as they were.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

TForm10::TForm10(AppState& state, UserDialogs& dialogs, QWidget* mainWindow)
    : QDialog(mainWindow), m_state(state), m_dialogs(dialogs), m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("Form10"));
    setFont(pixelFont("Tahoma", 13));
    // Replaced by the band's title before the window is ever shown.
    setWindowTitle(QStringLiteral("Aktualizacja podmiotów DXCC"));
    // The whole set is given because setWindowFlags replaces the flags the dialog had.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    // The order matters: createControls puts MainMenu1 and CoolBar1 into the layout, and
    // FormCreate writes to the list, labels and status bar, so those widgets must exist by then.
    createMenus();
    createToolStrip();
    createControls();
    FormCreate();
    addHelpKey(this, m_state, m_dialogs, HelpTopic::kBandList);
}

// Defined in this file because deleting the QPrinter held by m_printer needs its complete type,
// which the header only declares.
TForm10::~TForm10() {
    // The list widget outlives the band list member: its last signals must not reach it.
    ListBox1->disconnect(this);
}

void TForm10::createMenus() {
    MainMenu1 = new QMenuBar(this);

    QMenu* file = MainMenu1->addMenu(QStringLiteral("&Plik"));
    Powrot1 = file->addAction(QStringLiteral("&Powrót"));
    connect(Powrot1, &QAction::triggered, this, &TForm10::SpeedButton5Click);

    QMenu* printing = MainMenu1->addMenu(QStringLiteral("&Drukowanie"));
    QMenu* normal = printing->addMenu(QStringLiteral("&Normalne.."));
    Kompletnalista1 = normal->addAction(QStringLiteral("&Kompletna lista"));
    Listapodmiotwzweryfikowanych1 =
        normal->addAction(QStringLiteral("Lista podmiotów &zweryfikowanych"));
    Listapodmiotwdoweryfikacji1 =
        normal->addAction(QStringLiteral("Lista podmiotów do &weryfikacji"));
    // Must follow the three actions above: the preview entries copy their texts through
    // printAction, which returns these member pointers.
    addPreviewMenu(normal, {PrintCommand::CompleteNormal, PrintCommand::VerifiedNormal,
                            PrintCommand::ToVerifyNormal});
    QMenu* simple = printing->addMenu(QStringLiteral("&Uproszczone.."));
    Kompletnalista2 = simple->addAction(QStringLiteral("&Kompletna lista"));
    Listapodmiotwzweryfikowanych2 =
        simple->addAction(QStringLiteral("Lista podmiotów &zweryfikowanych"));
    Listapodmiotwdoweryfikacji2 =
        simple->addAction(QStringLiteral("Lista podmiotów do &weryfikacji"));
    addPreviewMenu(simple, {PrintCommand::CompleteSimple, PrintCommand::VerifiedSimple,
                            PrintCommand::ToVerifySimple});
    Konfiguracjadrukarki1 = printing->addAction(QStringLiteral("Konfiguracja d&rukarki"));
    // Ctrl+P prints what the printer button prints.
    Kompletnalista1->setShortcut(QKeySequence::Print);
    connect(Konfiguracjadrukarki1, &QAction::triggered, this, &TForm10::Konfiguracjadrukarki1Click);

    // These pairs must agree with the switch in printAction, or a preview entry would carry the
    // text of another printout.
    const std::pair<QAction*, PrintCommand> printCommands[] = {
        {Kompletnalista1, PrintCommand::CompleteNormal},
        {Listapodmiotwzweryfikowanych1, PrintCommand::VerifiedNormal},
        {Listapodmiotwdoweryfikacji1, PrintCommand::ToVerifyNormal},
        {Kompletnalista2, PrintCommand::CompleteSimple},
        {Listapodmiotwzweryfikowanych2, PrintCommand::VerifiedSimple},
        {Listapodmiotwdoweryfikacji2, PrintCommand::ToVerifySimple},
    };
    for (const auto& [action, command] : printCommands) {
        // The command is copied into the lambda because the loop variable is gone by the time the
        // action is triggered.
        connect(action, &QAction::triggered, this,
                [this, command = command] { runPrintCommand(command); });
    }

    MainMenu1->addMenu(QStringLiteral("&Edycja"));
    // An action placed on the menu bar itself, so a click starts the search without a drop-down
    // menu.
    Szukanie1 = MainMenu1->addAction(QStringLiteral("Szu&kanie"));
    connect(Szukanie1, &QAction::triggered, this, &TForm10::SpeedButton4Click);
}

void TForm10::createToolStrip() {
    CoolBar1 = new QWidget(this);
    CoolBar1->setFixedHeight(kToolStripHeight);
    CoolBar1->setAutoFillBackground(true);

    // The desktop theme's pictures where it has them; the drawn ones otherwise.
    const auto themed = [](const char* name, const QIcon& drawn) {
        return QIcon::fromTheme(QString::fromLatin1(name), drawn);
    };
    // Holds the addresses of the members, so the loop below can create each button and store it in
    // its own member.
    const std::pair<QToolButton**, QIcon> buttons[] = {
        {&SpeedButton1, themed("document-print", BandListIcons::printer())},
        {&SpeedButton2, themed("document-edit", BandListIcons::pencil())},
        {&SpeedButton3, themed("preferences-desktop-font", BandListIcons::letters())},
        {&SpeedButton4, themed("edit-find", BandListIcons::binoculars())},
        {&SpeedButton5, BandListIcons::returnWord()},
    };
    // Buttons are 23 wide and placed 24 apart, so they start at 2, 26, 50, 74 and 98 with one
    // pixel between them. Vertically they are centred: (30 - 22) / 2 = 4.
    int x = 2;
    int number = 1;
    // The object names are numbered in the order of the array, so its order must follow the
    // members. The buttons take no focus, so a click leaves the keyboard with the list and prefix
    // typing can go on.
    for (const auto& [button, icon] : buttons) {
        *button = new QToolButton(CoolBar1);
        (*button)->setObjectName(QStringLiteral("SpeedButton%1").arg(number++));
        (*button)->setAutoRaise(true);
        (*button)->setIcon(icon);
        (*button)->setIconSize(QSize(18, 16));
        (*button)->setFocusPolicy(Qt::NoFocus);
        (*button)->setGeometry(
            QRect(QPoint(x, (kToolStripHeight - kSpeedButtonSize.height()) / 2), kSpeedButtonSize));
        x += 24;
    }
    // The word plate is wider than the pictures; it still ends before the prompt.
    SpeedButton5->setIconSize(BandListIcons::kWordPlateSize);
    // This button starts at 98 and Label1 at 152, so the plate may be at most 50 wide once the 4
    // pixels of margin are added.
    SpeedButton5->resize(BandListIcons::kWordPlateSize.width() + 4, kSpeedButtonSize.height());
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm10::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm10::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm10::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm10::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm10::SpeedButton5Click);

    Label1 = new QLabel(CoolBar1);
    Label1->setFont(pixelFont("MS Sans Serif", 11));
    Label1->move(152, 7);
    Label3 = new QLabel(CoolBar1);
    Label3->setFont(pixelFont("Arial", 19, true));
    // Large bold text: the lower contrast for large text is enough.
    setTextColor(Label3, readableOn(Qt::red, palette().color(QPalette::Window), 3.0));
    Label3->move(448, 0);
}

void TForm10::createControls() {
    // The list fills the window between the tool strip and the status bar; "Proszę czekać ..."
    // lies under it and shows only while a printout hides the list.
    auto* listArea = new QWidget(this);
    auto* listLayout = new QVBoxLayout(listArea);
    listLayout->setContentsMargins(0, 0, 0, 0);
    // The label is created before the list and kept out of the layout, so it lies underneath and
    // keeps its own place and size.
    Label2 = new QLabel(QStringLiteral("Proszę czekać ..."), listArea);
    Label2->setFont(pixelFont("MS Sans Serif", 32, true));
    setTextColor(Label2, readableOn(QColor(0, 0, 128), palette().color(QPalette::Window)));
    Label2->adjustSize();
    // Positions count from the top of the list area, which begins below the tool strip, hence the
    // strip's height is taken off: 152 - 30 = 122.
    Label2->move(152, 152 - kToolStripHeight);
    Label2->hide();
    ListBox1 = new QListWidget(listArea);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets Qt take one line's size for all of them, which holds because they share one font and do
    // not wrap.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setWordWrap(false);
    // The filter sees keys before the list widget does, so typed letters reach the band list's
    // prefix search and not the widget's own keyboard search.
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm10::SpeedButton2Click);
    // Carries the user's choice of line over to the BandList; showWholeList blocks this signal
    // while it refills the widget.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm10::ListBox1SelectionChanged);
    listLayout->addWidget(ListBox1);

    StatusBar1 = new BandListStatusBar(this);
    connect(StatusBar1, &BandListStatusBar::mouseMoved, this, &TForm10::StatusBar1MouseMove);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(CoolBar1);
    // Only the list area has a stretch factor, so it takes the extra height when the window grows.
    layout->addWidget(listArea, 1);
    layout->addWidget(StatusBar1);
}

void TForm10::FormCreate() {
    const Settings& settings = m_state.settings;
    // The name is kept as the settings gave it. If the system shows another font in its place,
    // storeSettings still writes the original name back.
    m_listFontName = settings.fontName;
    ListBox1->setFont(bandListFontFromSettings(settings));

    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The minimum set above bounds this size: 300 by 200 handed to resize becomes 425 by 260.
    resize(fittedToScreen(*this, QSize(settings.windowWidth, settings.windowHeight)));

    // The view is attached only now because its methods write to the widgets. The two calls after
    // it fill in the prefix and counters before a list has been opened.
    m_bandList.setView(this);
    showPrefixSearch();
    showCounterPanels();
}

void TForm10::OpenBandList(Band band, SlotKind kind) {
    // Without a list the window is not shown at all.
    if (!buildList(band, kind))
        return;
    // Beside the score, or where the user last put the list.
    const WindowPlacement placement(m_state.paths);
    placement.restore(*this, QStringLiteral("bandlist"), parentWidget());
    exec();
    // exec returns only when the window has closed, so this stores the place where the user left
    // it.
    placement.remember(*this, QStringLiteral("bandlist"));
}

// Opens the list in the same BandList member, so references obtained from bandList() stay valid
// through a rebuild.
bool TForm10::buildList(Band band, SlotKind kind) {
    return m_bandList.open(m_state.log.table(), band, kind, m_state.log.fileName());
}

void TForm10::followTable() {
    // A hidden window needs no update, since OpenBandList builds the list anew before showing it.
    if (!isVisible())
        return;
    const Band band = m_bandList.band();
    const SlotKind kind = m_bandList.kind();
    // The lines are built afresh and compared. When they are equal nothing is touched, so the
    // selection and the typed prefix are left alone.
    if (buildBandListLines(m_state.log.table(), band, kind) == m_bandList.lines())
        return;
    // Read before the rebuild, which may move the selection.
    const int selected = m_bandList.selectedIndex();
    buildList(band, kind);
    selectIndex(std::min(selected, int(m_bandList.lines().size()) - 1));
}

void TForm10::showWholeList() {
    // A log open read-only says so here too, as in the main window.
    const QString access =
        m_state.log.isReadOnly() ? QStringLiteral(" (%1)").arg(readOnlyLogMark()) : QString();
    setWindowTitle(m_bandList.title() + access);
    // Clearing and refilling the widget changes its selection. Without the block,
    // ListBox1SelectionChanged would write that into the BandList, and the selected index read
    // after the loop would no longer be the one meant.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    for (const BandListLine& line : m_bandList.lines())
        ListBox1->addItem(toUnicode(line));
    ListBox1->setCurrentRow(m_bandList.selectedIndex());
    showCounterPanels();
    showPrefixSearch();
    // Panel 4 is the file's panel; panels 1 to 3 belong to the counters.
    StatusBar1->setPanelText(4, m_bandList.filePanelText() + access);
}

void TForm10::addPreviewMenu(QMenu* menu, std::initializer_list<PrintCommand> commands) {
    menu->addSeparator();
    QMenu* preview = menu->addMenu(QStringLiteral("&Podgląd wydruku"));
    for (const PrintCommand command : commands) {
        // The preview's entries carry the texts of the print commands they show.
        QAction* action = preview->addAction(printAction(command)->text());
        // The command is captured by value, so each entry asks for its own printout after the loop
        // has ended.
        connect(action, &QAction::triggered, this,
                [this, command] { emit previewRequested(command); });
        m_previewActions[command] = action;
    }
}

QAction* TForm10::previewAction(PrintCommand command) const {
    // A command without an entry would make at() throw, so every command has to be listed in one
    // of the two addPreviewMenu calls in createMenus.
    return m_previewActions.at(command);
}

QAction* TForm10::printAction(PrintCommand command) const {
    switch (command) {
    case PrintCommand::CompleteNormal:
        return Kompletnalista1;
    case PrintCommand::VerifiedNormal:
        return Listapodmiotwzweryfikowanych1;
    case PrintCommand::ToVerifyNormal:
        return Listapodmiotwdoweryfikacji1;
    case PrintCommand::CompleteSimple:
        return Kompletnalista2;
    case PrintCommand::VerifiedSimple:
        return Listapodmiotwzweryfikowanych2;
    case PrintCommand::ToVerifySimple:
        return Listapodmiotwdoweryfikacji2;
    }
    // Only a value outside the enumerators gets here. addPreviewMenu uses the result without a
    // null test, so a new command needs a case above.
    return nullptr;
}

// Created on first use and then kept for the life of the window, so what the user sets in the
// printer set-up also holds for later printouts.
QPrinter& TForm10::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void TForm10::showPleaseWait(bool waiting) {
    ListBox1->setVisible(!waiting);
    Label2->setVisible(waiting);
    // Draws at once. Painting a printout keeps the event loop busy, and an ordinary update would
    // wait until it had finished.
    repaint();
}

int TForm10::selectedIndex() const {
    // Asks the selection and not the current row, because a list can have a current row with
    // nothing selected.
    const QModelIndexList rows = ListBox1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TForm10::selectIndex(int index) {
    // In single selection mode this also selects the row and scrolls to it. The widget's signal
    // then hands the row to the BandList.
    ListBox1->setCurrentRow(index);
    if (index < 0)
        ListBox1->clearSelection();
}

void TForm10::ListBox1SelectionChanged() {
    // No selection is passed on too, as -1.
    m_bandList.select(selectedIndex());
}

void TForm10::showJump(const ListJump& jump) {
    // The list is not redrawn between the two selections.
    ListBox1->setUpdatesEnabled(false);
    // Selecting the look-ahead line first scrolls the list that far, so lines after the target
    // come into view. With target 20 and look-ahead 25, the list scrolls to 25 and then selects
    // 20. A negative look-ahead means there is none. The target has to come last, since the
    // BandList is told of both selections.
    if (jump.lookAhead >= 0)
        selectIndex(jump.lookAhead);
    selectIndex(jump.target);
    ListBox1->setUpdatesEnabled(true);
}

void TForm10::showLine(int position) {
    // Rewrites the text in place, which leaves the selection and scroll position alone. The
    // position must be a row that both the widget and the BandList already have.
    ListBox1->item(position)->setText(toUnicode(m_bandList.lines().at(size_t(position))));
}

void TForm10::showCounterPanels() {
    for (const int panel : {1, 2, 3})
        StatusBar1->setPanelText(panel, toUnicode(m_bandList.counterPanelText(panel)));
}

QString TForm10::panelText(int panel) const {
    return StatusBar1->panelText(panel);
}

void TForm10::storeSettings(Settings& settings) const {
    const QFont font = ListBox1->font();
    settings.fontName = m_listFontName;
    // Qt reports -1 as the point size of a font set in pixels; 0 is stored for it.
    settings.fontSize = font.pointSize() > 0 ? font.pointSize() : 0;
    settings.fontStyle = bandListFontStyleText(font);
    settings.windowHeight = height();
    settings.windowWidth = width();
}

void TForm10::done(int result) {
    // Every way of closing passes here: Esc, the title bar, "Powrót" and SpeedButton5.
    emit closing();
    // Comes after the signal, so directly connected listeners run before the window hides and exec
    // returns in OpenBandList.
    QDialog::done(result);
}

bool TForm10::eventFilter(QObject* watched, QEvent* event) {
    // A result of true keeps the key from the list widget; false lets the widget handle it as
    // usual.
    if (watched == ListBox1 && event->type() == QEvent::KeyPress)
        return ListBox1KeyPress(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool TForm10::ListBox1KeyPress(QKeyEvent* event) {
    switch (m_bandList.pressKey(characterCode(*event))) {
    case BandList::KeyAction::Ignored:
        // Keys the BandList has no use for go on to the widget.
        return false;
    case BandList::KeyAction::Handled:
        return true;
    case BandList::KeyAction::Close:
        // close() leads to done(), so this path sends the closing signal as well.
        close();
        return true;
    case BandList::KeyAction::Edit:
        SpeedButton2Click();
        return true;
    }
    return false;
}

void TForm10::showPrefixSearch() {
    Label1->setText(m_bandList.prompt());
    // The labels are in no layout, so they must be resized by hand or a longer text would be cut
    // off.
    Label1->adjustSize();
    Label3->setText(toUnicode(m_bandList.shownPrefix()));
    Label3->adjustSize();
}

void TForm10::StatusBar1MouseMove(int x) {
    // Without a hint for this position the earlier tool tip stays.
    if (const std::optional<QString> hint = bandListStatusHint(x)) {
        // Over the file's panel: why a log open read-only takes no entry.
        const bool filePanel = hint->isEmpty() && m_state.log.isReadOnly();
        // An empty hint marks the file's panel. With a writable log it is set as it is, which
        // removes the tool tip.
        StatusBar1->setToolTip(filePanel ? readOnlyLogReason() : *hint);
    }
}

void TForm10::SpeedButton1Click() {
    runPrintCommand(PrintCommand::CompleteNormal);
}

void TForm10::SpeedButton2Click() {
    emit editRequested();
}

void TForm10::SpeedButton3Click() {
    // The dialog opens on the font the list shows, so a plain OK keeps it.
    const QFont shown = fontReallyShown(ListBox1->font());
    const std::optional<QFont> chosen = m_dialogs.chooseFixedFont(shown);
    // Cancelling or confirming the same font changes nothing, so a stored name that the system
    // replaced with another font is not overwritten.
    if (!chosen || showSameFont(*chosen, shown))
        return;
    ListBox1->setFont(*chosen);
    // Updated together with the widget's font, because storeSettings takes the name from here but
    // the size and style from the widget.
    m_listFontName = toCp1250(chosen->family());
}

void TForm10::SpeedButton4Click() {
    emit searchRequested();
}

void TForm10::SpeedButton5Click() {
    close();
}

void TForm10::Konfiguracjadrukarki1Click() {
    m_dialogs.setUpPrinter(printer());
}

void TForm10::runPrintCommand(PrintCommand command) {
    // Only passes the request on; the printing is done by whatever is connected to the signal.
    emit printRequested(command);
}
