// SPDX-License-Identifier: GPL-3.0-or-later
// The WSJT-X / JTDX link of "Na pasmach teraz": a socket of the test plays the program on
// 127.0.0.1 and sends datagrams written byte by byte; the decodes that add points show in the
// one table with their "Źródło", Enter answers a decode with a Reply that copies it field by
// field, marks go to WSJT-X and are taken back when the slot is filled through the open log,
// the switch stops them, JTDX never gets one, a logged contact is marked and stays wanted, and
// the link's choices are remembered.
#include "cluster/ClusterChoiceStore.h"
#include "common/AltLetters.h"
#include "common/LogCells.h"
#include "common/ScriptedDialogs.h"
#include "forms/ChaseWindow.h"
#include "forms/ClusterWindow.h"
#include "forms/Program.h"
#include "forms/Unit1.h"
#include "forms/desktop/ImportChoiceStore.h"
#include "wsjtx/DatagramBytes.h"
#include "wsjtx/ProgramDatagrams.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

// Drives a real ClusterWindow over loopback UDP: a test builds datagrams, sends them from
// m_program to the port the window listens on, then checks the table, the labels, the dialogs and
// what comes back to the socket. init() gives a test a new home folder, log, main form and window,
// and cleanup() takes them down in the opposite sense. startLink() has to run before the first
// send(), because it makes the window listen and tells it the program and the band. received()
// empties the socket, so a call with its result thrown away separates earlier traffic from the
// answers a test wants to see.
constexpr Band k20m = 3;
// Background colours expected in marks: red goes with K1ABC, which would fill both its zone and
// its entity, teal with KL7SB once zone 1 is filled and just the entity is left.
const datagrams::Rgb kRed{155, 0, 0};
const datagrams::Rgb kTeal{0, 83, 107};
const datagrams::Rgb kWhite{255, 255, 255};

// Takes the place of desktop notifications, so a test can count them and compare their wording.
class RecordingNotifier : public SpotNotifier {
public:
    void notify(const QString& title, const QString& text) override {
        // Title and text are joined by a bar, as in "Na pasmach teraz: 16 pkt|K1ABC na 20m", so
        // one string comparison covers both.
        shown.append(title + u'|' + text);
    }
    QStringList shown;
};

} // namespace

class WsjtxLinkWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds init() and cleanup() by these names and runs them around each test slot;
    // renamed, they would be run as tests themselves.
    void init();
    void cleanup();

    void decodesShowWithTheirSourceAndAreAnnouncedOnce();
    void enterAnswersTheDecodeFieldByField();
    void markTakenBackWhenTheSlotIsFilledInTheLog();
    void switchOffSendsNoMarksAndJtdxGetsNone();
    void loggedContactIsMarkedAndStaysWanted();
    void linkChoicesAreRemembered();
    void badGroupIsRefused();
    void everyControlHasItsOwnMnemonic();

private:
    QString homeFile(const char* name) const { return m_home->filePath(QString::fromLatin1(name)); }
    void makeWindow();
    void startLink();
    void send(const QByteArray& datagram);
    // The datagrams the window sent back since the last call, Heartbeat answers left out.
    std::vector<QByteArray> received();
    QString cellText(int row, int column) const;
    int rowOf(const QString& call) const;

    // Owns the folder that the paths in m_state point into; the folder is deleted with this
    // object, so cleanup() resets it last.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AppState> m_state;
    ScriptedDialogs m_dialogs;
    RecordingNotifier m_notifier;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<ClusterWindow> m_window;
    // Bound to a port of its own; the window answers to the address a datagram came from, so its
    // replies and marks arrive here.
    std::unique_ptr<QUdpSocket> m_program;
    // The port the window is told to listen on, chosen afresh by init().
    quint16 m_port = 0;
};

// The order matters: data files and the import choice are on disk before the form is built, and
// the form exists before the window that takes a pointer to it.
void WsjtxLinkWindowTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), homeFile("quorvel.csv")));
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/cq-zones.geojson"),
                        homeFile("cq-zones.geojson")));
    m_state = std::make_unique<AppState>();
    m_state->paths = ProgramPaths::portable(m_home->path());
    AdifImportOptions choice;
    choice.ctyFile = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");
    QVERIFY(writeImportChoice(m_state->paths, choice));
    // The dialogs object lives through all the tests, so it is replaced here; a dialog left from
    // an earlier test would make startLink() fail.
    m_dialogs = ScriptedDialogs{};
    m_notifier.shown.clear();
    m_form1 = std::make_unique<TForm1>(*m_state, m_dialogs);
    m_form1->NewLog();
    m_program = std::make_unique<QUdpSocket>();
    QVERIFY(m_program->bind(QHostAddress::LocalHost, 0));
    // Binding to port 0 lets the system pick a free port. The probe gives it up when init()
    // returns, before startLink() has the window bind it, and m_program already holds another one.
    QUdpSocket probe; // a port free a moment ago
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    m_port = probe.localPort();
    makeWindow();
}

// Also serves to reopen the window in the middle of a test: the state, the form and the home
// folder stay, so the new window shows what was saved by the old one.
void WsjtxLinkWindowTest::makeWindow() {
    m_window = std::make_unique<ClusterWindow>(*m_state, m_dialogs, m_notifier, m_form1.get());
    connectClusterWindow(*m_form1, *m_window);
    m_window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The window goes first because it was built on the form, the state, the dialogs and the notifier.
// The log forgets its file before the home folder is removed.
void WsjtxLinkWindowTest::cleanup() {
    m_window.reset();
    m_program.reset();
    m_form1.reset();
    m_state->log.forgetFile();
    m_home.reset();
}

// Brings the link to the state the tests start from: listening, with WSJT-X heard on 20m. The band
// comes from the Status frequency, 14074000 Hz, and the decodes that follow are shown on that
// band.
void WsjtxLinkWindowTest::startLink() {
    m_window->PortBox->setValue(m_port);
    QTest::mouseClick(m_window->LinkButton, Qt::LeftButton);
    // A dialog here means the window refused to listen; failing with its text tells more than a
    // wrong button caption would.
    if (!m_dialogs.shown().empty())
        QFAIL(qPrintable(m_dialogs.last().text));
    QCOMPARE(m_window->LinkButton->text(), QStringLiteral("Rozłącz z WS&JT-X"));
    QCOMPARE(m_window->LinkStatusLabel->text(),
             QStringLiteral("Nasłuch na 127.0.0.1:%1; żaden program jeszcze się nie odezwał.")
                 .arg(m_port));
    send(datagrams::wsjtxHeartbeat(3));
    send(datagrams::wsjtxStatus(3, 14074000));
    // Just the start is compared, since the label goes on with the time of the last datagram,
    // which differs from run to run.
    QTRY_VERIFY(m_window->LinkStatusLabel->text().startsWith(
        QStringLiteral("Nasłuch na 127.0.0.1:%1: WSJT-X, 20m, ostatni datagram ").arg(m_port)));
}

// writeDatagram returns the number of bytes sent or -1, so comparing it with the size catches a
// failed send at once instead of as a missing row later.
void WsjtxLinkWindowTest::send(const QByteArray& datagram) {
    QCOMPARE(m_program->writeDatagram(datagram, QHostAddress::LocalHost, m_port), datagram.size());
}

std::vector<QByteArray> WsjtxLinkWindowTest::received() {
    QTest::qWait(200); // the loopback delivers at once; the window answers within its loop
    std::vector<QByteArray> back;
    while (m_program->hasPendingDatagrams()) {
        const QByteArray data = m_program->receiveDatagram().data();
        // The header holds three big-endian 32-bit numbers: magic in bytes 0-3, schema in 4-7,
        // message type in 8-11. Byte 11 is thus the low byte of the type, and type 0 is Heartbeat.
        // The size check keeps the index inside the data.
        if (data.size() > 12 && data[11] != 0)
            back.push_back(data);
    }
    return back;
}

QString WsjtxLinkWindowTest::cellText(int row, int column) const {
    const QAbstractItemModel* model = m_window->SpotTable->model();
    return model->data(model->index(row, column)).toString();
}

// Gives the first row with this call or -1. Rows can move when the table changes, so look the call
// up again after new datagrams instead of keeping the number.
int WsjtxLinkWindowTest::rowOf(const QString& call) const {
    for (int row = 0; row < m_window->SpotTable->model()->rowCount(); ++row)
        if (cellText(row, SpotTableModel::CallColumn) == call)
            return row;
    return -1;
}

void WsjtxLinkWindowTest::decodesShowWithTheirSourceAndAreAnnouncedOnce() {
    startLink();
    // JTDX sends from the same socket as WSJT-X, so the window has to tell the two programs apart
    // by what the datagrams say, not by their address.
    send(datagrams::jtdxHeartbeat(2));
    send(datagrams::jtdxStatus(2, 7074000));
    send(datagrams::decode(3, "CQ K1ABC EN61"));
    send(datagrams::decode(2, "CQ DL1AA JO31", 900, "JTDX"));
    send(datagrams::decode(3, "CQ K1ABC EN61"));
    // Three decodes make two rows: the second K1ABC on 20m joins the first.
    QTRY_COMPARE(int(m_window->shownRows().size()), 2);
    const int usa = rowOf(QStringLiteral("K1ABC"));
    QCOMPARE(cellText(usa, SpotTableModel::SourceColumn), QStringLiteral("WSJT-X"));
    QCOMPARE(cellText(usa, SpotTableModel::BandColumn), QStringLiteral("20m"));
    QCOMPARE(cellText(usa, SpotTableModel::SlotColumn),
             QStringLiteral("strefa 4, W United States"));
    QCOMPARE(cellText(usa, SpotTableModel::CommentColumn), QStringLiteral("CQ K1ABC EN61"));
    const int germany = rowOf(QStringLiteral("DL1AA"));
    QCOMPARE(cellText(germany, SpotTableModel::SourceColumn), QStringLiteral("JTDX"));
    QCOMPARE(cellText(germany, SpotTableModel::BandColumn), QStringLiteral("40m"));
    // One notification for K1ABC on 20 m however often it calls (DL1AA came in the quiet time).
    QCOMPARE(m_notifier.shown.size(), 1);
    QVERIFY(
        m_notifier.shown[0].startsWith(QStringLiteral("Na pasmach teraz: 16 pkt|K1ABC na 20m")));
}

void WsjtxLinkWindowTest::enterAnswersTheDecodeFieldByField() {
    startLink();
    (void)received();
    // The time is in milliseconds since midnight: 45285000 is 12:34:45. It must come back
    // unchanged, for WSJT-X matches a Reply to its decode by these fields.
    send(datagrams::decode(3, "CQ DX KL7SB BP51", 2210, "WSJT-X", "~", 45285000));
    QTRY_COMPARE(int(m_window->shownRows().size()), 1);
    m_window->SpotTable->setFocus();
    // Enter acts on the current row, so the row is made current before the key is sent.
    m_window->SpotTable->setCurrentIndex(m_window->SpotTable->model()->index(0, 0));
    QTest::keyClick(m_window->SpotTable, Qt::Key_Return);
    const std::vector<QByteArray> back = received();
    // Message type 4 is Reply. The strength -12 and the time offset 0.2 are not passed to decode()
    // above, so they are the values that helper puts in itself; the cast writes -12 as a signed
    // 32-bit number in two's complement.
    const QByteArray reply = DatagramBytes()
                                 .header(3, 4, "WSJT-X")
                                 .u32(45285000)
                                 .u32(uint32_t(-12))
                                 .f64(0.2)
                                 .u32(2210)
                                 .utf8("~")
                                 .utf8("CQ DX KL7SB BP51")
                                 .boolean(false)
                                 .u8(0);
    // The Reply is searched for among the answers because marking is on by default and a mark for
    // KL7SB may come back too.
    QVERIFY(std::find(back.begin(), back.end(), reply) != back.end());
    QCOMPARE(m_window->CountLabel->text(),
             QStringLiteral("Wysłano do WSJT-X wywołanie: CQ DX KL7SB BP51"));
}

void WsjtxLinkWindowTest::markTakenBackWhenTheSlotIsFilledInTheLog() {
    QVERIFY(m_window->HighlightBox->isChecked());
    startLink();
    (void)received();
    send(datagrams::decode(3, "CQ K1ABC EN61"));
    // With zone 1 filled on 20m, KL7SB can add just its entity, which is why its mark below is
    // teal and not red.
    setLogCells(m_state->log, [](LogTable& table) {
        table.row(LogTable::zoneRowNumber(1)).call(k20m) = "KL7AA";
    });
    send(datagrams::decode(3, "CQ KL7SB BP51"));
    QCOMPARE(received(),
             (std::vector<QByteArray>{datagrams::highlight(3, "K1ABC", kRed, kWhite),
                                      datagrams::highlight(3, "KL7SB", kTeal, kWhite)}));
    // Alaska filled on 20 m, as the band list, an import or the chase list would fill it.
    const int alaskaRow = 191;
    // Both slots of KL7SB are now filled, so its mark is cleared by a highlight without colours
    // and its row leaves the table. K1ABC is still wanted, and the exact comparison shows that
    // nothing is sent for it.
    setLogCells(m_state->log, [&](LogTable& table) { table.row(alaskaRow).call(k20m) = "KL7AA"; });
    QCOMPARE(received(),
             std::vector<QByteArray>{datagrams::highlight(3, "KL7SB", std::nullopt, std::nullopt)});
    QCOMPARE(rowOf(QStringLiteral("KL7SB")), -1);
}

void WsjtxLinkWindowTest::switchOffSendsNoMarksAndJtdxGetsNone() {
    startLink();
    send(datagrams::decode(3, "CQ K1ABC EN61"));
    QTRY_COMPARE(int(m_window->shownRows().size()), 1);
    (void)received();
    // Switching off takes back at once the mark already standing in WSJT-X, without waiting for
    // another decode.
    m_window->HighlightBox->setChecked(false);
    QCOMPARE(received(),
             std::vector<QByteArray>{datagrams::highlight(3, "K1ABC", std::nullopt, std::nullopt)});
    send(datagrams::decode(3, "CQ KL7SB BP51"));
    send(datagrams::jtdxHeartbeat(2));
    send(datagrams::jtdxStatus(2, 14074000));
    send(datagrams::decode(2, "CQ DL1AA JO31", 900, "JTDX"));
    QTRY_COMPARE(int(m_window->shownRows().size()), 3);
    // Covers two cases at once: KL7SB from WSJT-X with the switch off, and DL1AA from JTDX. Both
    // still get their rows.
    QVERIFY(received().empty());
    m_window->HighlightBox->setChecked(true);
    send(datagrams::decode(2, "CQ DL1AA JO31", 900, "JTDX"));
    QTRY_COMPARE(int(m_window->shownRows().size()), 3);
    // With the switch on again the JTDX decode still gets no mark, and the rows already in the
    // table are not marked anew by the switch itself.
    QVERIFY(received().empty());
}

void WsjtxLinkWindowTest::loggedContactIsMarkedAndStaysWanted() {
    startLink();
    send(datagrams::decode(3, "CQ K1ABC EN61"));
    send(datagrams::qsoLogged(3, "K1ABC", 14075523));
    QTRY_COMPARE(m_window->watch().workedContacts().size(), size_t(1));
    m_window->refreshNow();
    QCOMPARE(cellText(rowOf(QStringLiteral("K1ABC")), SpotTableModel::SlotColumn),
             QStringLiteral("strefa 4, W United States (zalogowano – czeka na potwierdzenie)"));
    // A logged contact is kept by the window's watch and not written to the log, so the slot stays
    // empty and wanted until it is confirmed.
    QVERIFY(m_state->log.table().row(LogTable::zoneRowNumber(4)).call(k20m).empty());

    // The chase list shows both slots waiting for its confirmation, no file read.
    ChaseWindow chase(*m_state, m_dialogs, m_form1.get());
    connectSessionContacts(*m_window, chase);
    std::vector<std::pair<int, ChaseState>> shown;
    QString contactText;
    // showModal() blocks, so the check is queued beforehand and runs inside the dialog's own event
    // loop. It copies what the dialog shows and then calls reject(), without which showModal()
    // would not return.
    QTimer::singleShot(0, &chase, [&] {
        for (const ChaseSlot& slot : chase.shownSlots())
            shown.emplace_back(slot.row, slot.state);
        contactText = chase.ContactTable->item(0, 0)->text() + u'|' +
                      chase.ContactTable->item(0, chase.ContactTable->columnCount() - 1)->text();
        chase.reject();
    });
    chase.showModal();
    const int usaRow = 302;
    QCOMPARE(shown, (std::vector<std::pair<int, ChaseState>>{
                        {LogTable::zoneRowNumber(4), ChaseState::Ask}, {usaRow, ChaseState::Ask}}));
    QCOMPARE(contactText, QStringLiteral("K1ABC|zalogowano w WSJT-X – czeka na potwierdzenie"));
}

void WsjtxLinkWindowTest::linkChoicesAreRemembered() {
    m_window->GroupEdit->setText(QStringLiteral("239.255.0.1"));
    m_window->HighlightBox->setChecked(false);
    m_window->PortBox->setValue(2238);
    // The choices are read from disk right after this, so closing the window has to write them,
    // even though the link was never started.
    m_window->close();
    const ClusterChoice choice = readClusterChoice(m_state->paths);
    QCOMPARE(choice.udpPort, quint16(2238));
    QCOMPARE(choice.multicastGroup, QStringLiteral("239.255.0.1"));
    QCOMPARE(choice.highlight, false);
    makeWindow();
    QCOMPARE(m_window->PortBox->value(), 2238);
    QCOMPARE(m_window->GroupEdit->text(), QStringLiteral("239.255.0.1"));
    QVERIFY(!m_window->HighlightBox->isChecked());
    // The restored choice must reach the highlighter too, not just the check box, or marks would
    // go out with the box unchecked.
    QVERIFY(!m_window->highlighter().isEnabled());
}

void WsjtxLinkWindowTest::badGroupIsRefused() {
    m_window->GroupEdit->setText(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(m_window->LinkButton, Qt::LeftButton);
    QCOMPARE(m_dialogs.shown().size(), size_t(1));
    QVERIFY(m_dialogs.last().text.startsWith(QStringLiteral("Podaj adres grupy multicast")));
    QVERIFY(!m_window->wsjtx().listener().isListening());
    QCOMPARE(m_window->LinkStatusLabel->text(), QStringLiteral("Nie nasłuchuje."));
}

void WsjtxLinkWindowTest::everyControlHasItsOwnMnemonic() {
    // LinkButton has the text with Alt+J just while the link is on, so the report on a freshly
    // opened window would miss it; texts that appear later are handed in here to be checked for
    // clashes as well.
    const AltLetterReport letters = altLetterReport(
        *m_window, {QStringLiteral("&Rozłącz"), QStringLiteral("Rozłącz z WS&JT-X")});
    QVERIFY2(letters.without.isEmpty(), qPrintable(letters.without.join(", ")));
    QVERIFY2(letters.clashing.isEmpty(), qPrintable(letters.clashing.join(", ")));
}

QTEST_MAIN(WsjtxLinkWindowTest)
#include "WsjtxLinkWindowTest.moc"
