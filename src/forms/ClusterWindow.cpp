// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ClusterWindow.h"

#include "cluster/ClusterChoiceStore.h"
#include "cluster/ClusterLogin.h"
#include "core/Cp1250.h"
#include "core/QuorvelError.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/desktop/ImportChoiceStore.h"
#include "forms/desktop/ScreenFit.h"
#include "forms/desktop/WindowPlacement.h"
#include "forms/widgets/ListWidgets.h"
#include "forms/widgets/ReadablePlaceholder.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr QSize kWindowSize(960, 560);
// Spots are gathered this long before the table is drawn again: well within the second in
// which a spot has to show, and a burst of thousands costs one redraw.
constexpr int kRefreshMs = 250;
// More rows than anyone reads; the newest (or best) ones are shown.
constexpr size_t kMaxShownRows = 500;
// One desktop notification at most this often: a burst must not bury the desktop.
constexpr qint64 kNotificationGapMs = 10000;
// One key serves both restore() in showWindow and remember() in closeEvent. If the two used
// different keys, the window would never find the place it was left in.
const QString kPlacementKey = QStringLiteral("cluster");

// One decimal, with a dot whatever the system's locale: 14074 becomes "14074.0".
QString frequencyText(double kilohertz) {
    return QString::number(kilohertz, 'f', 1);
}

} // namespace

// Two paths lead from m_watch to the user. Its judged signal goes to onJudged, which may raise a
// desktop notification; its changed signal goes through scheduleRefresh and the timer to
// refreshNow, which rebuilds the table. The cluster and WSJT-X signals only update their status
// texts and buttons. The watch is built on the log's own table and the window keeps references to
// its arguments, so all of those must outlive it.
ClusterWindow::ClusterWindow(AppState& state, UserDialogs& dialogs, SpotNotifier& notifier,
                             QWidget* centreOn)
    : QWidget(nullptr, Qt::Window), m_state(state), m_dialogs(dialogs), m_notifier(notifier),
      m_centreOn(centreOn), m_watch(state.log.table()) {
    setWindowTitle(QStringLiteral("Na pasmach teraz"));
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ClusterWindow::refreshNow);
    connect(&m_watch, &SpotWatch::judged, this, &ClusterWindow::onJudged);
    connect(&m_watch, &SpotWatch::changed, this, &ClusterWindow::scheduleRefresh);
    connect(&m_watch.cluster(), &ClusterClient::statusChanged, this, &ClusterWindow::showStatus);
    // WSJT-X decodes go into the same watch as the cluster's spots, so one table shows both and
    // activateCurrentRow has to ask of a row which kind it is.
    m_wsjtx.attachTo(m_watch);
    const WsjtxListener& listener = m_wsjtx.listener();
    connect(&listener, &WsjtxListener::statusReceived, this, &ClusterWindow::showLinkStatus);
    connect(&listener, &WsjtxListener::clientsChanged, this, &ClusterWindow::showLinkStatus);
    connect(&listener, &WsjtxListener::decodeReceived, this, &ClusterWindow::showLinkStatus);
    // The calls below use the widgets without checking them, so the controls have to be created
    // first.
    createControls();
    showChoice();
    showStatus();
    showLinkStatus();
    refreshNow();
    addHelpKey(this, m_state, m_dialogs, HelpTopic::kCluster);
    resize(fittedToScreen(*this, kWindowSize));
}

// The members are destroyed after this body, but QObject cuts the connections only later still. A
// signal sent while the watch, the client or the listener shuts down would otherwise reach slots
// of a half-destroyed window.
ClusterWindow::~ClusterWindow() {
    m_watch.disconnect(this);
    m_watch.cluster().disconnect(this);
    m_wsjtx.listener().disconnect(this);
}

void ClusterWindow::createControls() {
    AddressEdit = new QLineEdit(this);
    AddressEdit->setPlaceholderText(QStringLiteral("np. dxc.example.net:7300"));
    showPlaceholderReadably(*AddressEdit);
    CallEdit = new QLineEdit(this);
    CallEdit->setMaxLength(20);
    ConnectButton = new QPushButton(QStringLiteral("&Połącz"), this);
    ConnectButton->setDefault(true);
    NotifyBox =
        new QCheckBox(QStringLiteral("Po&wiadomienia na pulpicie o strefach (15 pkt)"), this);
    OrderBox = new QComboBox(this);
    // The item's data carries the order, not its position in the box, so refreshNow still reads
    // the right one if the items are rearranged.
    OrderBox->addItem(QStringLiteral("najnowsze pierwsze"), int(Order::Newest));
    OrderBox->addItem(QStringLiteral("najwięcej punktów"), int(Order::Points));
    BandFilter = new QComboBox(this);
    // This item has no data. passesFilters takes the invalid QVariant to mean "no filter"; the
    // first item of KindFilter works the same way.
    BandFilter->addItem(QStringLiteral("wszystkie"));
    for (const Band band : kAllBands)
        BandFilter->addItem(latin(bandName(band)), band);
    KindFilter = new QComboBox(this);
    KindFilter->addItem(QStringLiteral("wszystkie"));
    KindFilter->addItem(QStringLiteral("strefy"), int(SlotKind::Zone));
    KindFilter->addItem(QStringLiteral("podmioty"), int(SlotKind::Entity));

    SpotTable = new QTableView(this);
    SpotTable->setModel(&m_model);
    SpotTable->verticalHeader()->hide();
    SpotTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SpotTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    SpotTable->setSelectionMode(QAbstractItemView::SingleSelection);
    SpotTable->setWordWrap(false);
    SpotTable->setAlternatingRowColors(true);
    // Tab moves on to the next control instead of walking through the cells, so the keyboard can
    // leave the table.
    SpotTable->setTabKeyNavigation(false);
    SpotTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Every column as wide as its text, the comment too: where the window is narrower (a large
    // scale factor), the table scrolls sideways instead of cutting the comment.
    QHeaderView* header = SpotTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 means that no column is sorted: the order chosen in OrderBox holds until a header
    // is clicked.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    SpotTable->verticalHeader()->setDefaultSectionSize(SpotTable->fontMetrics().height() + 6);
    SpotTable->setToolTip(
        QStringLiteral("Enter albo dwuklik: na dekodzie WSJT-X wywołuje stację w programie, na "
                       "zgłoszeniu klastra kopiuje znak do schowka; kliknięcie nagłówka "
                       "porządkuje według kolumny"));
    CountLabel = new QLabel(this);
    StatusLabel = new QLabel(this);
    StatusLabel->setWordWrap(true);
    CloseButton = new QPushButton(QStringLiteral("Zam&knij"), this);
    CloseButton->setAutoDefault(false);

    auto* connection = new QGridLayout;
    connection->addWidget(buddyLabel(QStringLiteral("&Adres klastra:"), AddressEdit, this), 0, 0);
    connection->addWidget(AddressEdit, 0, 1);
    connection->addWidget(buddyLabel(QStringLiteral("&Znak:"), CallEdit, this), 0, 2);
    connection->addWidget(CallEdit, 0, 3);
    connection->addWidget(ConnectButton, 0, 4);
    connection->addWidget(NotifyBox, 1, 1, 1, 4);
    // Spare width is shared three to one between the address and the call sign.
    connection->setColumnStretch(1, 3);
    connection->setColumnStretch(3, 1);

    auto* filters = new QHBoxLayout;
    // The type is written out in the first element only; the compiler takes it from there for the
    // other two braced pairs.
    for (const auto& [text, box] : {std::pair{QStringLiteral("Kolej&ność:"), OrderBox},
                                    {QStringLiteral("Pa&smo:"), BandFilter},
                                    {QStringLiteral("Ro&dzaj:"), KindFilter}}) {
        filters->addWidget(buddyLabel(text, box, this));
        filters->addWidget(box);
        filters->addSpacing(12);
    }
    filters->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StatusLabel, 1);
    bottom->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(connection);
    layout->addLayout(createLinkPanel());
    layout->addLayout(filters);
    layout->addWidget(
        buddyLabel(QStringLiteral("Zgłoszenia, które dodają p&unkty:"), SpotTable, this));
    layout->addWidget(SpotTable, 1);
    layout->addWidget(CountLabel);
    layout->addLayout(bottom);

    // The signals are connected after the boxes are filled. Adding the first item to an empty
    // combo box changes its current index, which would run refreshNow in the middle of the set-up.
    connect(ConnectButton, &QPushButton::clicked, this, &ClusterWindow::ConnectButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // A toggle is stored at once; announce() reads the box itself, so nothing else has to be told.
    connect(NotifyBox, &QCheckBox::toggled, this, &ClusterWindow::rememberChoice);
    // The order chosen in the box replaces one chosen by a header.
    connect(OrderBox, &QComboBox::currentIndexChanged, this,
            [this] { SpotTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder); });
    // For OrderBox this is the second connection, and Qt calls slots in the order they were
    // connected: the header's sorting is dropped first, then the rows are rebuilt in the order of
    // the box.
    for (QComboBox* box : {OrderBox, BandFilter, KindFilter})
        connect(box, &QComboBox::currentIndexChanged, this, &ClusterWindow::refreshNow);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &ClusterWindow::sortByHeader);
    // Enter on a row, or a double click, "activates" it.
    connect(SpotTable, &QTableView::activated, this, &ClusterWindow::activateCurrentRow);
}

// Returns a layout without a parent; createControls has to add it to the window's layout, which
// then owns it. The widgets belong to the window from the start.
QLayout* ClusterWindow::createLinkPanel() {
    PortBox = new QSpinBox(this);
    // The range keeps the later casts to quint16 lossless and leaves out 0, which would let the
    // system pick a port that the other program does not know.
    PortBox->setRange(1, 65535);
    PortBox->setValue(WsjtxListener::kDefaultPort);
    GroupEdit = new QLineEdit(this);
    GroupEdit->setPlaceholderText(QStringLiteral("pusta: tylko ten komputer (127.0.0.1)"));
    showPlaceholderReadably(*GroupEdit);
    HighlightBox = new QCheckBox(QStringLiteral("Zaznaczaj w WSJT-&X stacje, które dodają punkty "
                                                "(strefa: czerwone tło, podmiot: niebieskie)"),
                                 this);
    LinkButton = new QPushButton(QStringLiteral("Połą&cz z WSJT-X"), this);
    LinkButton->setAutoDefault(false);
    LinkStatusLabel = new QLabel(this);
    LinkStatusLabel->setWordWrap(true);

    auto* box = new QGroupBox(QStringLiteral("WSJT-X / JTDX (UDP)"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(buddyLabel(QStringLiteral("P&ort UDP:"), PortBox, this), 0, 0);
    grid->addWidget(PortBox, 0, 1);
    grid->addWidget(buddyLabel(QStringLiteral("&Grupa multicast:"), GroupEdit, this), 0, 2);
    grid->addWidget(GroupEdit, 0, 3);
    grid->addWidget(LinkButton, 0, 4);
    grid->addWidget(HighlightBox, 1, 1, 1, 4);
    grid->addWidget(LinkStatusLabel, 2, 1, 1, 4);
    grid->setColumnStretch(3, 1);

    connect(LinkButton, &QPushButton::clicked, this, &ClusterWindow::LinkButtonClick);
    // Unlike NotifyBox, this box has a second holder of its state: the highlighter must be
    // switched together with the stored choice.
    connect(HighlightBox, &QCheckBox::toggled, this, [this](bool on) {
        m_highlighter.setEnabled(on);
        rememberChoice();
    });
    auto* layout = new QVBoxLayout;
    layout->addWidget(box);
    return layout;
}

void ClusterWindow::showChoice() {
    const ClusterChoice choice = readClusterChoice(m_state.paths);
    AddressEdit->setText(choice.address);
    CallEdit->setText(choice.call);
    // Without the blocker, setChecked could call rememberChoice here, while the port and the group
    // still hold their initial values, and those would overwrite the stored ones.
    const QSignalBlocker quiet(NotifyBox);
    NotifyBox->setChecked(choice.notifications);
    PortBox->setValue(choice.udpPort);
    GroupEdit->setText(choice.multicastGroup);
    const QSignalBlocker quietHighlight(HighlightBox);
    HighlightBox->setChecked(choice.highlight);
    // The blocked signal would have passed this on, so the highlighter is set by hand.
    m_highlighter.setEnabled(choice.highlight);
}

// Writes the whole choice from the widgets each time, whichever control led here. The values are
// listed by position, so their order must match the fields of ClusterChoice. The texts are not
// checked: an address that ConnectButtonClick would refuse is stored too when the window closes.
void ClusterWindow::rememberChoice() {
    // The choice is a convenience: a store that cannot be written changes nothing else.
    (void)writeClusterChoice(m_state.paths,
                             {AddressEdit->text().trimmed(), CallEdit->text().trimmed().toUpper(),
                              NotifyBox->isChecked(), quint16(PortBox->value()),
                              GroupEdit->text().trimmed(), HighlightBox->isChecked()});
}

void ClusterWindow::showWindow() {
    // The stored place is applied only at the first showing; later the window stays where the user
    // has it.
    if (!m_placed) {
        m_placed = true;
        // Beside the score, which the spots are about, or where the user last put the window.
        WindowPlacement(m_state.paths).restore(*this, kPlacementKey, m_centreOn);
    }
    show();
    // show() alone does nothing for a window that is already open behind others; these two calls
    // bring it forward.
    raise();
    activateWindow();
}

// One button for both directions: in any state but Stopped a click ends the connection. Starting
// goes through the address, the call sign and prepareWatch in turn, and the first that fails ends
// it with an error shown, before anything is stored or opened.
void ClusterWindow::ConnectButtonClick() {
    ClusterClient& cluster = m_watch.cluster();
    if (cluster.state() != ClusterClient::State::Stopped) {
        cluster.stop();
        return;
    }
    const std::optional<ClusterAddress> address = parseClusterAddress(AddressEdit->text());
    if (!address) {
        m_dialogs.showError(QStringLiteral("Podaj adres klastra w postaci HOST:PORT, np. "
                                           "dxc.example.net:7300."));
        AddressEdit->setFocus();
        return;
    }
    // Brought to its final form before the check, so " sp1abc " is judged, shown and sent as
    // "SP1ABC".
    const QString call = CallEdit->text().trimmed().toUpper();
    if (!isAcceptableLoginCall(call)) {
        m_dialogs.showError(
            QStringLiteral("Podaj znak, którym program zaloguje się do klastra (litery, "
                           "cyfry, / i -, najwyżej 20 znaków)."));
        CallEdit->setFocus();
        return;
    }
    CallEdit->setText(call);
    if (!prepareWatch())
        return;
    rememberChoice();
    // The spots kept from before stay: the list keeps its hours across a reconnection.
    refreshNow();
    // The outcome does not come back here: it arrives by statusChanged, and showStatus displays
    // it.
    cluster.start(*address, call);
}

// Both the cluster and the WSJT-X link need the watch prepared, and both call this before they
// start. A QuorvelError is shown here, so on false the caller only has to give up.
bool ClusterWindow::prepareWatch() {
    try {
        m_watch.prepare(chosenCountryFile(m_state.paths), m_state.paths);
    } catch (const QuorvelError& error) {
        m_dialogs.showError(error.userText());
        return false;
    }
    return true;
}

// Only a new spot that fills a zone is announced. The table is not touched here, as the watch's
// changed signal takes care of that.
void ClusterWindow::onJudged(const Sighting& sighting, const SpotValue& value, bool isNew) {
    if (isNew && value.fills(SlotKind::Zone))
        announce(sighting, value);
}

void ClusterWindow::announce(const Sighting& sighting, const SpotValue& value) {
    if (!NotifyBox->isChecked())
        return;
    // The clock is invalid until the first notification, which therefore passes. After one at 0 s,
    // a spot at 4 s is dropped, not queued, and one at 10 s passes again.
    if (m_sinceNotification.isValid() && m_sinceNotification.elapsed() < kNotificationGapMs)
        return;
    // Restarted only when a notification goes out; if dropped spots restarted it as well, a steady
    // stream would silence the rest.
    m_sinceNotification.start();
    // The four values go in with a single arg() call, so a percent sign inside one of them is not
    // taken for a place to fill.
    m_notifier.notify(QStringLiteral("Na pasmach teraz: %1 pkt").arg(value.points()),
                      QStringLiteral("%1 na %2 (%3 kHz): %4")
                          .arg(latin(sighting.call), latin(bandName(value.band)),
                               frequencyText(sighting.frequencyKhz),
                               toUnicode(spotSlotsText(value, m_state.log.table()))));
}

// The watch has to hear of the change first, because refreshNow asks it which spots still add
// points. The redraw is immediate, without the timer's delay.
void ClusterWindow::followTable() {
    m_watch.tableChanged();
    refreshNow();
}

void ClusterWindow::scheduleRefresh() {
    // A running timer is left alone. Changes at 0, 100 and 200 ms give one redraw at 250 ms;
    // restarting the timer each time would put the redraw off for as long as spots keep coming.
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start(kRefreshMs);
}

// Both filters must agree. A spot that fills a zone and an entity passes under either kind.
bool ClusterWindow::passesFilters(const SpotValue& value) const {
    if (const QVariant band = BandFilter->currentData();
        band.isValid() && band.toInt() != value.band)
        return false;
    if (const QVariant kind = KindFilter->currentData();
        kind.isValid() && !value.fills(SlotKind(kind.toInt())))
        return false;
    return true;
}

// Names the current spot by identity, since its row number may change with each refresh. With no
// current row, -1 is passed on, and makeCurrent takes an empty identity as nothing to restore.
std::string ClusterWindow::currentIdentity() const {
    return m_model.identityAt(SpotTable->currentIndex().row());
}

void ClusterWindow::makeCurrent(const std::string& identity) {
    const int row = identity.empty() ? -1 : m_model.rowOf(identity);
    // A spot that is no longer shown leaves the table's current row as it is.
    if (row >= 0)
        SpotTable->setCurrentIndex(m_model.index(row, SpotTableModel::CallColumn));
}

void ClusterWindow::refreshNow() {
    // A refresh still waiting would only repeat this one.
    m_refreshTimer.stop();
    const std::vector<const StoredSpot*> adding = m_watch.addingRows();
    std::vector<Row> rows;
    // The filters come before the limit of rows, so a quiet band is not crowded out by busy ones.
    // Each spot is copied into its row, so the table does not depend on the watch's pointers
    // afterwards.
    for (const StoredSpot* stored : adding)
        if (passesFilters(stored->value))
            rows.push_back({*stored, {}});
    // With the other order the rows stay as addingRows gave them. The stable sort keeps that order
    // among equal points: of 15, 1, 15 the two spots with 15 come first, in the sequence they had.
    if (OrderBox->currentData().toInt() == int(Order::Points))
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.stored.value.points() > b.stored.value.points();
        });
    // Cut after sorting, so the best rows survive, and before the texts are made, so none are
    // built for rows that are dropped.
    if (rows.size() > kMaxShownRows)
        rows.resize(kMaxShownRows);
    for (Row& row : rows) {
        row.slotsText = toUnicode(spotSlotsText(row.stored.value, m_state.log.table()));
        // Worked, not yet confirmed: the slot stays wanted, and the user sees why.
        if (m_watch.isWorked(row.stored.sighting.call, row.stored.value.band))
            row.slotsText += QStringLiteral(" (%1)").arg(workedContactMark());
    }

    // The row the user stands on stays current when its spot is still shown.
    const std::string current = currentIdentity();
    // The identity is read before this call, because afterwards the old row number could stand for
    // a different spot.
    m_model.setRows(std::move(rows));
    makeCurrent(current);
    // The first number is counted before the filters and the limit, the second after both: with
    // 700 spots that add points and 620 passing the filters, it says 700 and 500.
    CountLabel->setText(QStringLiteral("Zgłoszeń, które dodają punkty: %1 (pokazane: %2); "
                                       "zapamiętanych z ostatnich godzin: %3.")
                            .arg(adding.size())
                            .arg(m_model.rows().size())
                            .arg(m_watch.store().size()));
}

void ClusterWindow::sortByHeader(int column, Qt::SortOrder order) {
    // Happens when OrderBox changes and its handler clears the header's indicator.
    if (column < 0) {
        m_model.resetOrder();
        return; // the box's order shows at the refresh its change brings
    }
    m_model.sort(column, order);
}

// Works as a switch, like ConnectButtonClick. The group is checked before anything is loaded or
// opened.
void ClusterWindow::LinkButtonClick() {
    WsjtxListener& listener = m_wsjtx.listener();
    if (listener.isListening()) {
        stopLink();
        return;
    }
    const QString groupText = GroupEdit->text().trimmed();
    const QHostAddress group(groupText);
    if (!groupText.isEmpty() && !group.isMulticast()) {
        m_dialogs.showError(QStringLiteral("Podaj adres grupy multicast (np. 239.255.0.1) albo "
                                           "zostaw pole puste, by słuchać tylko na 127.0.0.1."));
        GroupEdit->setFocus();
        return;
    }
    if (!prepareWatch())
        return;
    try {
        m_wsjtx.loadGridZones(m_state.paths);
    } catch (const QuorvelError& error) {
        // Without the outlines the country file's zone stands: the link still works.
        m_dialogs.showError(error.userText());
    }
    const quint16 port = quint16(PortBox->value());
    const bool listening = groupText.isEmpty() ? listener.listen(QHostAddress::LocalHost, port)
                                               : listener.listenMulticast(group, port);
    // After a failure the rest still runs: the port and group are kept for the next try, and the
    // status shows that nothing is listening.
    if (!listening)
        m_dialogs.showError(listener.errorString());
    rememberChoice();
    showLinkStatus();
}

void ClusterWindow::stopLink() {
    // Marks left in WSJT-X would outlive the list that explains them.
    m_highlighter.clearAll();
    // Closed only after the marks are cleared, while the link is still open.
    m_wsjtx.listener().close();
    showLinkStatus();
}

// Reads everything anew from the listener, so it can be called after any event and any number of
// times.
void ClusterWindow::showLinkStatus() {
    const WsjtxListener& listener = m_wsjtx.listener();
    const bool listening = listener.isListening();
    LinkButton->setText(listening ? QStringLiteral("Rozłącz z WS&JT-X")
                                  : QStringLiteral("Połą&cz z WSJT-X"));
    PortBox->setEnabled(!listening);
    GroupEdit->setEnabled(!listening);
    if (!listening) {
        LinkStatusLabel->setText(QStringLiteral("Nie nasłuchuje."));
        return;
    }
    // The group field is disabled while listening, so its text still names the group that was
    // opened. The port comes from the listener itself.
    const QString where = GroupEdit->text().trimmed().isEmpty()
                              ? QStringLiteral("127.0.0.1:%1").arg(listener.localPort())
                              : QStringLiteral("grupa %1, port %2")
                                    .arg(GroupEdit->text().trimmed())
                                    .arg(listener.localPort());
    QStringList programs;
    for (const auto& [id, client] : listener.clients()) {
        QString text = programName(client.program, id);
        // The identifier is added only when it says more than the name: a program named "WSJT-X"
        // with the id "WSJT-X" is shown once.
        if (id != text.toUtf8())
            text += QStringLiteral(" (%1)").arg(QString::fromUtf8(id));
        // A program may be known before it has sent a status; its band is then left out.
        if (client.lastStatus) {
            // The status gives hertz and spotBand takes kilohertz: 14074000 becomes 14074. A
            // result of 0 means a frequency outside the contest bands.
            const Band band = spotBand(double(client.lastStatus->dialFrequencyHz) / 1000);
            text += QStringLiteral(", %1").arg(band == 0 ? QStringLiteral("poza pasmami zawodów")
                                                         : latin(bandName(band)));
        }
        text += QStringLiteral(", ostatni datagram %1 UTC")
                    .arg(client.lastDatagramUtc.toString(QStringLiteral("HH:mm:ss")));
        programs.append(text);
    }
    LinkStatusLabel->setText(
        programs.isEmpty()
            ? QStringLiteral("Nasłuch na %1; żaden program jeszcze się nie odezwał.").arg(where)
            : QStringLiteral("Nasłuch na %1: %2.").arg(where, programs.join(QStringLiteral("; "))));
}

void ClusterWindow::activateCurrentRow() {
    const int current = SpotTable->currentIndex().row();
    // The table uses m_model directly, with no proxy between them, so a row of the view is also an
    // index into rows(), even after sorting by a header.
    if (current < 0 || current >= int(m_model.rows().size()))
        return;
    const std::optional<WsjtxDecode> decode =
        decodeOf(m_model.rows()[size_t(current)].stored.sighting);
    // No decode can be made from a cluster spot, and there is no program to answer it, so its call
    // sign goes to the clipboard.
    if (!decode) {
        copyCurrentCall();
        return;
    }
    // WSJT-X answers only an exact copy of a decode it still shows.
    CountLabel->setText(
        m_wsjtx.listener().sendReply(*decode)
            ? QStringLiteral("Wysłano do %1 wywołanie: %2")
                  .arg(programName(decode->program, decode->clientId), decode->message())
            : QStringLiteral("Program, który odebrał tę stację, nie jest już połączony."));
}

void ClusterWindow::copyCurrentCall() {
    const int current = SpotTable->currentIndex().row();
    if (current < 0 || current >= int(m_model.rows().size()))
        return;
    const QString call = latin(m_model.rows()[size_t(current)].stored.sighting.call);
    QGuiApplication::clipboard()->setText(call);
    // This takes the place of the counts until the next refresh writes them again.
    CountLabel->setText(QStringLiteral("Skopiowano znak %1 do schowka.").arg(call));
}

void ClusterWindow::showStatus() {
    const ClusterClient& cluster = m_watch.cluster();
    const bool running = cluster.state() != ClusterClient::State::Stopped;
    ConnectButton->setText(running ? QStringLiteral("&Rozłącz") : QStringLiteral("&Połącz"));
    // Locked while the client runs, so the fields keep showing the connection in use.
    AddressEdit->setEnabled(!running);
    CallEdit->setEnabled(!running);
    StatusLabel->setText(cluster.statusText());
}

void ClusterWindow::closeEvent(QCloseEvent* event) {
    // A closed window keeps no connection open behind the user's back.
    m_watch.cluster().stop();
    stopLink();
    // Also catches an address, call sign, port or group that was edited without connecting, as
    // those fields are not stored while typing.
    rememberChoice();
    WindowPlacement(m_state.paths).remember(*this, kPlacementKey);
    event->accept();
}
