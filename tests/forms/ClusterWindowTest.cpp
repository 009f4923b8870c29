// SPDX-License-Identifier: GPL-3.0-or-later
// The "Na pasmach teraz" window against a cluster node on the loopback address that replays a
// recorded session: the spots that add points to the open log, their order and filters, a slot
// filled while the window is open, the desktop notification of a zone, the call copied, the
// remembered address, the status line and a bad address.
#include "forms/ClusterWindow.h"
#include "cluster/ClusterChoiceStore.h"
#include "common/AltLetters.h"
#include "common/ClusterReplayServer.h"
#include "common/LogCells.h"
#include "common/ScriptedDialogs.h"
#include "forms/desktop/ImportChoiceStore.h"
#include "forms/Program.h"
#include "forms/Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Rows of the delivered template.
constexpr int kGermany = 94; // DXCC 230
constexpr int kAlaska = 191; // DXCC 6
constexpr int kPoland = 233; // DXCC 269
// Band numbers double as entries of BandFilter: entry 0 there lets every band through, so 80 m is
// entry 1 and 15 m is entry 4.
constexpr Band k80m = 1;
constexpr Band k40m = 2;
constexpr Band k20m = 3;
constexpr Band k15m = 4;
constexpr int zoneRow(int zone) {
    return LogTable::zoneRowNumber(zone);
}

// Stands in for the desktop: a notification ends up in a list the tests can compare, not on the
// screen.
class RecordingNotifier : public SpotNotifier {
public:
    void notify(const QString& title, const QString& text) override {
        // Title and text are joined with a bar, so one string comparison covers both, as in "Na
        // pasmach teraz: 16 pkt|KL7SB na 40m ...".
        shown.append(title + u'|' + text);
    }
    QStringList shown;
};

// Loaded during static initialisation, before QTEST_MAIN creates the application object, and then
// handed to the node of every test.
const QByteArray kRecording = ClusterReplayServer::recording(
    QStringLiteral(QUORVEL_TEST_FIXTURES "/cluster/dxspider-session.txt"));

// Two more spots after the recording: DL1AA on 20 m (zone 14 filled there: the entity only)
// and SP3XYZ/P on 15 m (Poland filled there: the zone only).
const QByteArray kMoreSpots =
    "DX de SP3ABC:    14025.0  DL1AA        CW 599                       1234Z\r\n"
    "DX de DL1AA:     21025.0  SP3XYZ/P     POTA                         1235Z\r\n";

} // namespace

// Drives the real window, main window and log against a local node. QtTest calls init() and
// cleanup() around each test and around each row of a data-driven one, so no log, node or window
// carries over. Most tests begin with connectTo() and then read the table through its model, so
// they check what the user sees, in the order shown.
class ClusterWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reachedFromTheMainWindowBesideIt();
    void showsTheSpotsThatAddPoints();
    void slotFilledWhileOpenDropsOutAtOnce();
    void orderAndFilters_data();
    void orderAndFilters();
    void enterCopiesTheCall();
    void zoneIsAnnouncedOnTheDesktopOnce();
    void notificationsCanBeTurnedOff();
    void addressAndCallAreRemembered();
    void openedWhereItWasLeft();
    void reconnectingKeepsTheSpots();
    void headerClickSortsAndKeepsTheCurrentRow();
    void commentScrollsSidewaysInsteadOfBeingCut();
    void dropShowsTheNextAttempt();
    void badAddressOrCallIsRefused_data();
    void badAddressOrCallIsRefused();
    void everyControlHasItsOwnMnemonic();

private:
    QString homeFile(const char* name) const { return m_home->filePath(QString::fromLatin1(name)); }
    void makeWindow();
    void connectTo(const ClusterReplayServer& server, int spots);
    QStringList shownCalls() const;
    QString cellText(int row, int column) const;

    // The members are declared in order of dependence. The window works on the state, the dialogs,
    // the notifier and the main window, so those have to outlive it, and the directory has to
    // outlive them all.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AppState> m_state;
    ScriptedDialogs m_dialogs;
    RecordingNotifier m_notifier;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<ClusterWindow> m_window;
    std::unique_ptr<ClusterReplayServer> m_node;
};

void ClusterWindowTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    // Every test gets its own copy of the table in a fresh directory, so nothing it saves can
    // reach the next test or the user's own files.
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), homeFile("quorvel.csv")));
    m_state = std::make_unique<AppState>();
    m_state->paths = ProgramPaths::portable(m_home->path());
    // The country file is the one the import window chose.
    AdifImportOptions choice;
    choice.ctyFile = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");
    // Stored before either window is built. Without a country file the calls could not be mapped
    // to the entities and zones the tests expect.
    QVERIFY(writeImportChoice(m_state->paths, choice));
    // The test object lives through the whole run, so what earlier tests left in the dialogs and
    // the notifier is dropped here; badAddressOrCallIsRefused() counts on starting from zero
    // messages.
    m_dialogs = ScriptedDialogs{};
    m_notifier.shown.clear();
    m_form1 = std::make_unique<TForm1>(*m_state, m_dialogs);
    m_form1->NewLog();
    // Two filled cells make two spots worth only half of what they could be. With zone 14 taken on
    // 20 m, DL1AA adds just its entity (1 point); with Poland taken on 15 m, SP3XYZ/P adds just
    // its zone (15 points).
    setLogCells(m_state->log, [](LogTable& table) {
        table.row(zoneRow(14)).call(k20m) = "DL9XX";
        table.row(kPoland).call(k15m) = "SP9XX";
    });
    m_node = std::make_unique<ClusterReplayServer>(kRecording);
    QVERIFY(m_node->isListening());
    // Has to be set before a test connects, since these lines go out on login. They bring the list
    // from the two listed spots of the recording to four.
    m_node->setAfterLogin(kMoreSpots);
    makeWindow();
}

// Also called in the middle of a test to open the window a second time. The new window is built
// before the assignment destroys the old one, so it can only find what was stored by then, not
// what a destructor would write. Tests that reopen therefore close the old window first.
void ClusterWindowTest::makeWindow() {
    m_window = std::make_unique<ClusterWindow>(*m_state, m_dialogs, m_notifier, m_form1.get());
    connectClusterWindow(*m_form1, *m_window);
    m_window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ClusterWindowTest::cleanup() {
    // The window goes first because it still uses the node's connection, the main window and the
    // log.
    m_window.reset();
    m_node.reset();
    m_form1.reset();
    // Done while the directory still exists; resetting m_home deletes it from the disk.
    m_state->log.forgetFile();
    m_home.reset();
}

// Logs in the way a user would and waits until the given number of rows is shown. The button is a
// toggle, so this works only while the window is disconnected.
void ClusterWindowTest::connectTo(const ClusterReplayServer& server, int spots) {
    m_window->AddressEdit->setText(server.address());
    // Typed in lower case on purpose: the tests expect SP3XYZ at the node and in the stored
    // choice, which shows that the window converts it.
    m_window->CallEdit->setText(QStringLiteral("sp3xyz"));
    QTest::mouseClick(m_window->ConnectButton, Qt::LeftButton);
    // Spots show within the second the window gathers them for.
    QTRY_COMPARE_WITH_TIMEOUT(int(m_window->shownRows().size()), spots, 10000);
}

// Columns run from 0: time, frequency, band, call, what the spot adds, points, spotter, comment.
QString ClusterWindowTest::cellText(int row, int column) const {
    const QAbstractItemModel* model = m_window->SpotTable->model();
    return model->data(model->index(row, column)).toString();
}

// Reads the calls from top to bottom, so a comparison checks the order and the filtering together.
QStringList ClusterWindowTest::shownCalls() const {
    QStringList calls;
    for (int row = 0; row < m_window->SpotTable->model()->rowCount(); ++row)
        calls << cellText(row, 3);
    return calls;
}

void ClusterWindowTest::reachedFromTheMainWindowBesideIt() {
    // makeWindow() has already shown the window; unless it is hidden first, the menu action would
    // prove nothing.
    m_window->hide();
    QCOMPARE(m_form1->MenuCluster->text(), QStringLiteral("Na pasmach &teraz"));
    m_form1->MenuCluster->trigger();
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->isModal());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Na pasmach teraz"));
    QCOMPARE(m_window->StatusLabel->text(), QStringLiteral("Rozłączono."));
    QCOMPARE(m_window->ConnectButton->text(), QStringLiteral("&Połącz"));
}

void ClusterWindowTest::showsTheSpotsThatAddPoints() {
    connectTo(*m_node, 4);
    // The login is the first thing the node receives. value(0) gives an empty array if nothing
    // came, so the comparison fails instead of stopping the run.
    QCOMPARE(m_node->received().value(0), QByteArray("SP3XYZ"));
    QCOMPARE(m_window->StatusLabel->text(),
             QStringLiteral("Połączono z %1 jako SP3XYZ.").arg(m_node->address()));
    QCOMPARE(m_window->ConnectButton->text(), QStringLiteral("&Rozłącz"));
    // Newest first; VK2JJM maps to no entity of the country file and is not listed.
    QCOMPARE(shownCalls(), (QStringList{"SP3XYZ/P", "DL1AA", "KE0L", "KL7SB"}));
    // One expected text per column. The 16 points are 15 for zone 1 and 1 for Alaska, both still
    // empty on 40 m.
    const QStringList alaska{"0302Z", "7064.6", "40m",          "KL7SB", "strefa 1, KL Alaska",
                             "16",    "S53M",   "rtty, ufb sig"};
    for (int column = 0; column < alaska.size(); ++column)
        QCOMPARE(cellText(3, column), alaska[column]);
    QCOMPARE(cellText(1, 4), QStringLiteral("DL Federal Rep. of Germany"));
    QCOMPARE(cellText(1, 5), QStringLiteral("1"));
    QCOMPARE(cellText(0, 4), QStringLiteral("strefa 15"));
    QCOMPARE(cellText(0, 5), QStringLiteral("15"));
    // Only the beginning is compared, as the label may go on after the counts.
    QVERIFY(m_window->CountLabel->text().startsWith(
        QStringLiteral("Zgłoszeń, które dodają punkty: 4 (pokazane: 4)")));
}

// The comparisons do not wait, so a change in the log has to reach the table before setLogCells()
// returns.
void ClusterWindowTest::slotFilledWhileOpenDropsOutAtOnce() {
    connectTo(*m_node, 4);
    // The chase list, an import or the band list fill cells through the log.
    setLogCells(m_state->log, [](LogTable& table) { table.row(zoneRow(1)).call(k40m) = "KL7AA"; });
    // With zone 1 taken on 40 m, KL7SB keeps only the entity and falls from 16 points to 1, but
    // stays in the list.
    QCOMPARE(cellText(3, 4), QStringLiteral("KL Alaska"));
    QCOMPARE(cellText(3, 5), QStringLiteral("1"));
    // Alaska on 40 m was the last thing KL7SB could add and Germany on 20 m the only thing DL1AA
    // could, so both rows leave.
    setLogCells(m_state->log, [](LogTable& table) {
        table.row(kAlaska).call(k40m) = "KL7AA";
        table.row(kGermany).call(k20m) = "DL2BB";
    });
    QCOMPARE(shownCalls(), (QStringList{"SP3XYZ/P", "KE0L"}));
    // Taken back (the undo of an import): the spots are there again.
    setLogCells(m_state->log, [](LogTable& table) { table.row(kAlaska).call(k40m).clear(); });
    // KL7SB returns for its entity alone, as zone 1 stays filled; DL1AA stays out because Germany
    // on 20 m was not cleared.
    QCOMPARE(shownCalls(), (QStringList{"SP3XYZ/P", "KE0L", "KL7SB"}));
}

// The three numbers are entries of the order, band and kind boxes. Kind 1 keeps spots that add a
// zone and kind 2 those that add an entity, so KE0L and KL7SB, which add both, pass either one.
void ClusterWindowTest::orderAndFilters_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("newest first") << 0 << 0 << 0
                                  << QStringList{"SP3XYZ/P", "DL1AA", "KE0L", "KL7SB"};
    // Equal points fall back to newest first: KE0L stands before KL7SB, then come SP3XYZ/P with 15
    // and DL1AA with 1.
    QTest::newRow("most points first")
        << 1 << 0 << 0 << QStringList{"KE0L", "KL7SB", "SP3XYZ/P", "DL1AA"};
    QTest::newRow("one band") << 0 << int(k80m) << 0 << QStringList{"KE0L"};
    QTest::newRow("zones") << 0 << 0 << 1 << QStringList{"SP3XYZ/P", "KE0L", "KL7SB"};
    QTest::newRow("entities") << 0 << 0 << 2 << QStringList{"DL1AA", "KE0L", "KL7SB"};
    // The only spot on 15 m is SP3XYZ/P, which adds a zone but no entity there, so the list is
    // empty.
    QTest::newRow("entities on 15 m") << 0 << int(k15m) << 2 << QStringList{};
}

void ClusterWindowTest::orderAndFilters() {
    QFETCH(int, order);
    QFETCH(int, band);
    QFETCH(int, kind);
    QFETCH(QStringList, calls);
    connectTo(*m_node, 4);
    m_window->OrderBox->setCurrentIndex(order);
    m_window->BandFilter->setCurrentIndex(band);
    m_window->KindFilter->setCurrentIndex(kind);
    QCOMPARE(shownCalls(), calls);
}

void ClusterWindowTest::enterCopiesTheCall() {
    connectTo(*m_node, 4);
    // Emptied first, so a text left by an earlier copy cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    m_window->SpotTable->setFocus();
    m_window->SpotTable->setCurrentIndex(m_window->SpotTable->model()->index(2, 0));
    QTest::keyClick(m_window->SpotTable, Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("KE0L"));
    QCOMPARE(m_window->CountLabel->text(), QStringLiteral("Skopiowano znak KE0L do schowka."));
    // The row stays current while new spots come.
    m_node->sendToAll(
        "DX de SP3ABC:    28025.0  W1AW         CW                           1240Z\r\n");
    // W1AW enters at the top and pushes KE0L from row 2 to row 3. The current index has to follow
    // the spot, not the row number.
    QTRY_COMPARE(cellText(0, 3), QStringLiteral("W1AW"));
    QCOMPARE(cellText(m_window->SpotTable->currentIndex().row(), 3), QStringLiteral("KE0L"));
}

void ClusterWindowTest::zoneIsAnnouncedOnTheDesktopOnce() {
    // Notifications are on by default: the fresh directory holds no stored choice.
    QVERIFY(m_window->NotifyBox->isChecked());
    connectTo(*m_node, 4);
    // KL7SB came first; the zones after it came within the quiet time after a notification.
    QCOMPARE(
        m_notifier.shown,
        QStringList{"Na pasmach teraz: 16 pkt|KL7SB na 40m (7064.6 kHz): strefa 1, KL Alaska"});
}

void ClusterWindowTest::notificationsCanBeTurnedOff() {
    // Switched off before connecting, because the first spot worth announcing arrives right after
    // login.
    m_window->NotifyBox->setChecked(false);
    connectTo(*m_node, 4);
    QVERIFY(m_notifier.shown.isEmpty());
    QCOMPARE(readClusterChoice(m_state->paths).notifications, false);
}

void ClusterWindowTest::addressAndCallAreRemembered() {
    connectTo(*m_node, 4);
    // The call is stored in capitals, although connectTo() typed it in lower case.
    const ClusterChoice expected{m_node->address(), QStringLiteral("SP3XYZ"), true};
    QCOMPARE(readClusterChoice(m_state->paths), expected);
    m_window->close();
    // Closing the window also ends the session, so no client keeps running behind a hidden window.
    QCOMPARE(m_window->client().state(), ClusterClient::State::Stopped);
    makeWindow();
    QCOMPARE(m_window->AddressEdit->text(), m_node->address());
    QCOMPARE(m_window->CallEdit->text(), QStringLiteral("SP3XYZ"));
}

void ClusterWindowTest::openedWhereItWasLeft() {
    m_window->move(300, 260);
    // Read back instead of assumed, since the window system may place the window elsewhere than
    // asked.
    const QPoint left = m_window->pos();
    m_window->close();
    makeWindow();
    QCOMPARE(m_window->pos(), left);
}

void ClusterWindowTest::reconnectingKeepsTheSpots() {
    connectTo(*m_node, 4);
    // The first click disconnects and the second connects again.
    QTest::mouseClick(m_window->ConnectButton, Qt::LeftButton);
    QCOMPARE(m_window->ConnectButton->text(), QStringLiteral("&Połącz"));
    // The window keeps the spots of the last hours: connecting again loses none of them.
    QTest::mouseClick(m_window->ConnectButton, Qt::LeftButton);
    // Compared without waiting for the node, so the rows must have survived the break instead of
    // coming from a new replay.
    QCOMPARE(shownCalls(), (QStringList{"SP3XYZ/P", "DL1AA", "KE0L", "KL7SB"}));
}

void ClusterWindowTest::headerClickSortsAndKeepsTheCurrentRow() {
    connectTo(*m_node, 4);
    QTableView* table = m_window->SpotTable;
    table->setCurrentIndex(table->model()->index(2, 0));
    QCOMPARE(cellText(2, 3), QStringLiteral("KE0L"));
    QHeaderView* header = table->horizontalHeader();
    // Mouse events of a header go to its viewport. The click lands in the middle of the call
    // column, as near an edge it would grab the resize handle.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + header->sectionSize(3) / 2,
                             header->height() / 2));
    QCOMPARE(shownCalls(), (QStringList{"DL1AA", "KE0L", "KL7SB", "SP3XYZ/P"}));
    // Sorting by call moves KE0L from row 2 to row 1, and the selection moves with it.
    QCOMPARE(cellText(table->currentIndex().row(), 3), QStringLiteral("KE0L"));
    // The order stays through the spots that come after the click.
    m_node->sendToAll(
        "DX de SP3ABC:    28025.0  W1AW         CW                           1240Z\r\n");
    // W1AW is the newest spot but comes last, so the alphabetical order still holds.
    QTRY_COMPARE(shownCalls(), (QStringList{"DL1AA", "KE0L", "KL7SB", "SP3XYZ/P", "W1AW"}));
    QCOMPARE(cellText(table->currentIndex().row(), 3), QStringLiteral("KE0L"));
    // The order box takes over again.
    m_window->OrderBox->setCurrentIndex(1);
    // W1AW now leads: it ties with KE0L and KL7SB on points and is newer than both.
    QCOMPARE(shownCalls(), (QStringList{"W1AW", "KE0L", "KL7SB", "SP3XYZ/P", "DL1AA"}));
}

void ClusterWindowTest::commentScrollsSidewaysInsteadOfBeingCut() {
    connectTo(*m_node, 4);
    // As narrow as a large scale factor makes it.
    m_window->resize(420, m_window->height());
    QTableView* table = m_window->SpotTable;
    // The layout settles only after the resize has been processed, hence the wait.
    QTRY_VERIFY(table->horizontalScrollBar()->maximum() > 0);
    const int comment = 7;
    QCOMPARE(table->model()->headerData(comment, Qt::Horizontal).toString(),
             QStringLiteral("Komentarz"));
    // QTableView makes sizeHintForColumn() protected, while the base class has it public, so the
    // call goes through a base pointer.
    const QAbstractItemView* view = table;
    QVERIFY(table->columnWidth(comment) >= view->sizeHintForColumn(comment));
}

void ClusterWindowTest::dropShowsTheNextAttempt() {
    // Set before connecting, so the node hangs up as soon as the first replay is over.
    m_node->setDropAfterReplay(true);
    connectTo(*m_node, 4);
    // The text goes on with the time left until the next attempt, which changes, so only the part
    // before it is compared.
    QTRY_VERIFY(m_window->StatusLabel->text().startsWith(
        QStringLiteral("Błąd: serwer zamknął połączenie (%1). Ponowna próba za ")
            .arg(m_node->address())));
    // The button still offers to disconnect although the connection is gone, because a retry is
    // pending and the user must be able to stop it.
    QCOMPARE(m_window->ConnectButton->text(), QStringLiteral("&Rozłącz"));
    // The next attempt logs in again; the spots of the first session are not doubled.
    QTRY_COMPARE_WITH_TIMEOUT(m_node->connections(), 2, 10000);
    // The node counts a connection before the login line has arrived on it, so the second login
    // needs a wait of its own.
    QTRY_COMPARE(m_node->received().count("SP3XYZ"), 2);
    QCOMPARE(int(m_window->shownRows().size()), 4);
    // Clicked between attempts or during one, the button ends the retries and the status returns
    // to plain "disconnected".
    QTest::mouseClick(m_window->ConnectButton, Qt::LeftButton);
    QCOMPARE(m_window->StatusLabel->text(), QStringLiteral("Rozłączono."));
}

// Each row spoils one field and leaves the other valid, so the message shows which check refused
// it.
void ClusterWindowTest::badAddressOrCallIsRefused_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("message");
    const QString address = QStringLiteral("Podaj adres klastra w postaci HOST:PORT, np. "
                                           "dxc.example.net:7300.");
    const QString call = QStringLiteral("Podaj znak, którym program zaloguje się do klastra "
                                        "(litery, cyfry, / i -, najwyżej 20 znaków).");
    QTest::newRow("no port") << "dxc.example.net"
                             << "SP3XYZ" << address;
    // Ports end at 65535, so 99999 has the right form but cannot be used.
    QTest::newRow("port out of range") << "dxc.example.net:99999"
                                       << "SP3XYZ" << address;
    QTest::newRow("no call") << "127.0.0.1:7300"
                             << "" << call;
    // A blank is not among the allowed characters, so the call is refused whole instead of being
    // cut at the blank.
    QTest::newRow("call with a blank") << "127.0.0.1:7300"
                                       << "SP3XYZ sh/dx" << call;
}

void ClusterWindowTest::badAddressOrCallIsRefused() {
    QFETCH(QString, address);
    QFETCH(QString, call);
    QFETCH(QString, message);
    m_window->AddressEdit->setText(address);
    m_window->CallEdit->setText(call);
    QTest::mouseClick(m_window->ConnectButton, Qt::LeftButton);
    // Exactly one message, and the client below is still stopped: the input is refused before any
    // connection is tried.
    QCOMPARE(m_dialogs.shown().size(), size_t(1));
    QCOMPARE(m_dialogs.last().text, message);
    QCOMPARE(m_window->client().state(), ClusterClient::State::Stopped);
}

void ClusterWindowTest::everyControlHasItsOwnMnemonic() {
    // "&Rozłącz" is the connect button's other text.
    const AltLetterReport letters = altLetterReport(*m_window, {QStringLiteral("&Rozłącz")});
    // The offending controls are joined into the failure message, so a failed run names them.
    QVERIFY2(letters.without.isEmpty(), qPrintable(letters.without.join(", ")));
    QVERIFY2(letters.clashing.isEmpty(), qPrintable(letters.clashing.join(", ")));
}

QTEST_MAIN(ClusterWindowTest)
#include "ClusterWindowTest.moc"
