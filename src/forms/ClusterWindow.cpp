// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ClusterWindow.h"

#include "cluster/ClusterChoiceStore.h"
#include "cluster/ClusterLogin.h"
#include "core/Cp1250.h"
#include "core/QuorvelError.h"
#include "forms/HelpTopic.h"
#include "forms/ImportChoiceStore.h"
#include "forms/ListWidgets.h"
#include "forms/ReadablePlaceholder.h"
#include "forms/ScreenFit.h"
#include "forms/WindowPlacement.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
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

enum Column {
    TimeColumn,
    FrequencyColumn,
    BandColumn,
    CallColumn,
    SlotColumn,
    PointsColumn,
    SpotterColumn,
    CommentColumn,
    ColumnCount
};

QString slotsText(const SpotValue& value, const LogTable& table) {
    QStringList labels;
    for (const SpotSlot& slot : value.slotList())
        labels << toUnicode(spotSlotLabel(slot, table));
    return labels.join(QStringLiteral(", "));
}

QString frequencyText(double kilohertz) {
    return QString::number(kilohertz, 'f', 1);
}

} // namespace

ClusterWindow::ClusterWindow(AppState& state, UserDialogs& dialogs, SpotNotifier& notifier,
                             QWidget* centreOn)
    : QWidget(nullptr, Qt::Window), m_state(state), m_dialogs(dialogs), m_notifier(notifier),
      m_centreOn(centreOn) {
    setWindowTitle(QStringLiteral("Na pasmach teraz"));
    m_clock.start();
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ClusterWindow::refreshNow);
    connect(&m_client, &ClusterClient::spotReceived, this, &ClusterWindow::onSpot);
    connect(&m_client, &ClusterClient::statusChanged, this, &ClusterWindow::showStatus);
    createControls();
    showChoice();
    showStatus();
    refreshNow();
    addHelpKey(this, m_state, m_dialogs, HelpTopic::kCluster);
    resize(fittedToScreen(*this, kWindowSize));
}

ClusterWindow::~ClusterWindow() {
    m_client.disconnect(this);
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
    OrderBox->addItem(QStringLiteral("najnowsze pierwsze"), int(Order::Newest));
    OrderBox->addItem(QStringLiteral("najwięcej punktów"), int(Order::Points));
    BandFilter = new QComboBox(this);
    BandFilter->addItem(QStringLiteral("wszystkie"));
    for (const Band band : kAllBands)
        BandFilter->addItem(latin(bandName(band)), band);
    KindFilter = new QComboBox(this);
    KindFilter->addItem(QStringLiteral("wszystkie"));
    KindFilter->addItem(QStringLiteral("strefy"), int(SpotSlotKind::Zone));
    KindFilter->addItem(QStringLiteral("podmioty"), int(SpotSlotKind::Entity));

    SpotTable = new QTableWidget(0, ColumnCount, this);
    SpotTable->setHorizontalHeaderLabels(
        {QStringLiteral("Czas"), QStringLiteral("kHz"), QStringLiteral("Pasmo"),
         QStringLiteral("Znak"), QStringLiteral("Strefa / podmiot"), QStringLiteral("Pkt"),
         QStringLiteral("Zgłaszający"), QStringLiteral("Komentarz")});
    SpotTable->verticalHeader()->hide();
    SpotTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SpotTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    SpotTable->setSelectionMode(QAbstractItemView::SingleSelection);
    SpotTable->setWordWrap(false);
    SpotTable->setAlternatingRowColors(true);
    SpotTable->setTabKeyNavigation(false);
    SpotTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SpotTable->horizontalHeader()->setSectionResizeMode(CommentColumn, QHeaderView::Stretch);
    SpotTable->verticalHeader()->setDefaultSectionSize(SpotTable->fontMetrics().height() + 6);
    SpotTable->setToolTip(QStringLiteral("Enter albo dwuklik kopiuje znak do schowka"));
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
    connection->setColumnStretch(1, 3);
    connection->setColumnStretch(3, 1);

    auto* filters = new QHBoxLayout;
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
    layout->addLayout(filters);
    layout->addWidget(
        buddyLabel(QStringLiteral("Zgłoszenia, które dodają p&unkty:"), SpotTable, this));
    layout->addWidget(SpotTable, 1);
    layout->addWidget(CountLabel);
    layout->addLayout(bottom);

    connect(ConnectButton, &QPushButton::clicked, this, &ClusterWindow::ConnectButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(NotifyBox, &QCheckBox::toggled, this, &ClusterWindow::rememberChoice);
    for (QComboBox* box : {OrderBox, BandFilter, KindFilter})
        connect(box, &QComboBox::currentIndexChanged, this, &ClusterWindow::refreshNow);
    // Enter on a row, or a double click, "activates" it.
    connect(SpotTable, &QTableWidget::activated, this, &ClusterWindow::copyCurrentCall);
}

void ClusterWindow::showChoice() {
    const ClusterChoice choice = readClusterChoice(m_state.paths);
    AddressEdit->setText(choice.address);
    CallEdit->setText(choice.call);
    const QSignalBlocker quiet(NotifyBox);
    NotifyBox->setChecked(choice.notifications);
}

void ClusterWindow::rememberChoice() {
    // The choice is a convenience: a store that cannot be written changes nothing else.
    (void)writeClusterChoice(m_state.paths,
                             {AddressEdit->text().trimmed(), CallEdit->text().trimmed().toUpper(),
                              NotifyBox->isChecked()});
}

void ClusterWindow::showWindow() {
    if (!m_placed) {
        m_placed = true;
        // Beside the score, which the spots are about.
        placeBesideWindow(*this, m_centreOn);
    }
    show();
    raise();
    activateWindow();
}

void ClusterWindow::ConnectButtonClick() {
    if (m_client.state() != ClusterClient::State::Stopped) {
        m_client.stop();
        return;
    }
    const std::optional<ClusterAddress> address = parseClusterAddress(AddressEdit->text());
    if (!address) {
        m_dialogs.showError(QStringLiteral("Podaj adres klastra w postaci HOST:PORT, np. "
                                           "dxc.example.net:7300."));
        AddressEdit->setFocus();
        return;
    }
    const QString call = CallEdit->text().trimmed().toUpper();
    if (!isAcceptableLoginCall(call)) {
        m_dialogs.showError(
            QStringLiteral("Podaj znak, którym program zaloguje się do klastra (litery, "
                           "cyfry, / i -, najwyżej 20 znaków)."));
        CallEdit->setFocus();
        return;
    }
    CallEdit->setText(call);
    if (!prepareJudge())
        return;
    rememberChoice();
    m_store.clear();
    refreshNow();
    m_client.start(*address, call);
}

bool ClusterWindow::prepareJudge() {
    // The country file of the import window's choice, by the same rule as the import's.
    const QString countryFile =
        findCountryFile(readImportChoice(m_state.paths).ctyFile, m_state.paths);
    if (countryFile.isEmpty()) {
        m_dialogs.showError(countryFileMissingText());
        return false;
    }
    try {
        m_judge.emplace(CountryFile::load(countryFile), LoadEntityKeys(m_state.templatePath()));
    } catch (const QuorvelError& error) {
        m_dialogs.showError(error.userText());
        return false;
    }
    m_judge->readLog(m_state.log.table());
    return true;
}

void ClusterWindow::onSpot(const ClusterSpot& spot) {
    if (!m_judge)
        return;
    const SpotPlace place = m_judge->place(spot);
    if (!m_store.add(spot, place, m_clock.elapsed())) {
        scheduleRefresh(); // a station spotted again: its row shows the newer spot
        return;
    }
    const StoredSpot& stored = m_store.spots().front();
    const SpotValue value = m_judge->value(place, m_state.log.table());
    if (value.fills(SpotSlotKind::Zone))
        announce(stored, value);
    scheduleRefresh();
}

void ClusterWindow::announce(const StoredSpot& stored, const SpotValue& value) {
    if (!NotifyBox->isChecked())
        return;
    if (m_sinceNotification.isValid() && m_sinceNotification.elapsed() < kNotificationGapMs)
        return;
    m_sinceNotification.start();
    m_notifier.notify(QStringLiteral("Na pasmach teraz: %1 pkt").arg(value.points()),
                      QStringLiteral("%1 na %2 (%3 kHz): %4")
                          .arg(latin(stored.spot.call), latin(bandName(value.band)),
                               frequencyText(stored.spot.frequencyKhz),
                               slotsText(value, m_state.log.table())));
}

void ClusterWindow::logChanged() {
    if (!m_judge)
        return;
    // A load may bring other row labels: the entity rows are read again.
    m_judge->readLog(m_state.log.table());
    refreshNow();
}

void ClusterWindow::scheduleRefresh() {
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start(kRefreshMs);
}

bool ClusterWindow::passesFilters(const SpotValue& value) const {
    if (const QVariant band = BandFilter->currentData();
        band.isValid() && band.toInt() != value.band)
        return false;
    if (const QVariant kind = KindFilter->currentData();
        kind.isValid() && !value.fills(SpotSlotKind(kind.toInt())))
        return false;
    return true;
}

void ClusterWindow::refreshNow() {
    m_refreshTimer.stop();
    m_store.dropOld(m_clock.elapsed());
    std::vector<Row> rows;
    size_t addingPoints = 0;
    if (m_judge)
        for (const StoredSpot& stored : m_store.spots()) {
            const SpotValue value = m_judge->value(stored.place, m_state.log.table());
            if (!value.addsPoints())
                continue;
            ++addingPoints;
            if (passesFilters(value))
                rows.push_back({stored, value});
        }
    if (OrderBox->currentData().toInt() == int(Order::Points))
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.value.points() > b.value.points();
        });
    if (rows.size() > kMaxShownRows)
        rows.resize(kMaxShownRows);

    // The row the user stands on stays current when its spot is still shown.
    const int current = SpotTable->currentRow();
    std::string currentKey;
    if (current >= 0 && current < int(m_rows.size()))
        currentKey = m_rows[size_t(current)].stored.spot.call +
                     char('0' + m_rows[size_t(current)].value.band);
    m_rows = std::move(rows);
    SpotTable->setUpdatesEnabled(false);
    SpotTable->clearContents();
    SpotTable->setRowCount(int(m_rows.size()));
    int newCurrent = -1;
    for (int index = 0; index < int(m_rows.size()); ++index) {
        const Row& row = m_rows[size_t(index)];
        const ClusterSpot& spot = row.stored.spot;
        SpotTable->setItem(index, TimeColumn, cell(latin(spot.time)));
        SpotTable->setItem(index, FrequencyColumn,
                           cell(frequencyText(spot.frequencyKhz), Qt::AlignRight));
        SpotTable->setItem(index, BandColumn, cell(latin(bandName(row.value.band))));
        QTableWidgetItem* call = cell(latin(spot.call));
        QFont bold = call->font();
        bold.setBold(true);
        call->setFont(bold);
        SpotTable->setItem(index, CallColumn, call);
        SpotTable->setItem(index, SlotColumn, cell(slotsText(row.value, m_state.log.table())));
        SpotTable->setItem(index, PointsColumn,
                           cell(QString::number(row.value.points()), Qt::AlignRight));
        SpotTable->setItem(index, SpotterColumn, cell(spotText(spot.spotter)));
        SpotTable->setItem(index, CommentColumn, cell(spotText(spot.comment)));
        if (!currentKey.empty() && spot.call + char('0' + row.value.band) == currentKey)
            newCurrent = index;
    }
    if (newCurrent >= 0)
        SpotTable->setCurrentCell(newCurrent, CallColumn);
    SpotTable->setUpdatesEnabled(true);
    CountLabel->setText(QStringLiteral("Zgłoszeń, które dodają punkty: %1 (pokazane: %2); "
                                       "zapamiętanych z ostatnich godzin: %3.")
                            .arg(addingPoints)
                            .arg(m_rows.size())
                            .arg(m_store.size()));
}

void ClusterWindow::copyCurrentCall() {
    const int current = SpotTable->currentRow();
    if (current < 0 || current >= int(m_rows.size()))
        return;
    const QString call = latin(m_rows[size_t(current)].stored.spot.call);
    QGuiApplication::clipboard()->setText(call);
    CountLabel->setText(QStringLiteral("Skopiowano znak %1 do schowka.").arg(call));
}

void ClusterWindow::showStatus() {
    const bool running = m_client.state() != ClusterClient::State::Stopped;
    ConnectButton->setText(running ? QStringLiteral("&Rozłącz") : QStringLiteral("&Połącz"));
    AddressEdit->setEnabled(!running);
    CallEdit->setEnabled(!running);
    StatusLabel->setText(m_client.statusText());
}

void ClusterWindow::closeEvent(QCloseEvent* event) {
    // A closed window keeps no connection open behind the user's back.
    m_client.stop();
    rememberChoice();
    event->accept();
}
