// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseList.h"
#include "chase/ChaseTexts.h"
#include "chase/SessionContacts.h"

#include "adif/AdifImport.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Rows of the delivered template.
constexpr int kGermany = 94; // DXCC 230, "DL   |Federal Rep. of Germany"
// Row and DXCC numbers are different things: row 117 holds DXCC 227. The ADIF records below need
// the DXCC number, while log cells and listed slots are found by row.
constexpr int kFrance = 117; // DXCC 227, "F    |France"
constexpr int kPoland = 233; // DXCC 269, "SP   |Poland"
constexpr int kUsa = 302;    // DXCC 291, "W    |United States"
// Zone rows follow the entity rows, so zone n sits n rows after the last entity slot.
constexpr int kZone5 = LogTable::kEntitySlotCount + 5;
constexpr int kZone14 = LogTable::kEntitySlotCount + 14;
constexpr int kZone15 = LogTable::kEntitySlotCount + 15;
constexpr Band k80m = 1;
constexpr Band k20m = 3;
constexpr Band k10m = 5;

// One record: call, band, DXCC, CQ zone and whatever else the case needs.
std::string record(const std::string& call, const std::string& band, const std::string& dxcc,
                   const std::string& zone, const std::string& rest = {}) {
    // Writes one ADIF field with its length, such as "<CALL:5>DL1AA ". An empty value leaves the
    // field out entirely, which is how the tests make records without a DXCC number, zone or call.
    const auto field = [](const char* name, const std::string& value) {
        return value.empty() ? std::string()
                             : "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" +
                                   value + " ";
    };
    return field("CALL", call) + field("BAND", band) + field("DXCC", dxcc) + field("CQZ", zone) +
           rest + "<EOR>\r\n";
}

// The record carries both entity 230 and zone 14, so one such contact can touch two slots on 20m:
// the row of Germany and the row of zone 14. Tests that count slots rely on this.
std::string confirmedDl(const std::string& call, const std::string& rest = {}) {
    return record(call, "20m", "230", "14", "<QSL_RCVD:1>Y " + rest);
}

std::string unconfirmedDl(const std::string& call, const std::string& rest = {}) {
    return record(call, "20m", "230", "14", "<QSL_RCVD:1>N " + rest);
}

// Each test gets its own temporary directory and a freshly loaded log, so cells set in one test
// cannot reach another.
class ChaseListFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), templatePath()));
        log = LoadLog(templatePath(), templatePath()).table;
    }

    QString templatePath() const { return home.filePath(QStringLiteral("quorvel.csv")); }
    QString adifPath() const { return home.filePath(QStringLiteral("log.adi")); }
    ProgramPaths paths() const { return ProgramPaths::portable(home.path()); }

    // Replaces the ADIF file and builds the list against the log as it stands now. Calls to
    // setCall must therefore come first if the list is to see them.
    ChaseList chase(const std::string& adif, const AdifImportOptions& options = {}) {
        writeBytes(adifPath(), "<ADIF_VER:5>3.1.4 <EOH>\r\n" + adif);
        return buildChaseList(log, adifPath(), paths(), options);
    }

    // Sets both cells of the slot. Without a mark the verification is emptied, which makes the
    // entry unverified and open to an upgrade.
    void setCall(int row, Band band, const std::string& call, const std::string& mark = {}) {
        log.row(row).call(band) = call;
        log.row(row).verification(band) = mark;
    }

    QTemporaryDir home;
    LogTable log;
};

// Returns a pointer into the given list, which must outlive it, or nullptr when the slot is not
// listed. Callers check for null before they read from it, except where the slot is known to be
// there.
const ChaseSlot* findSlot(const ChaseList& list, Band band, int row) {
    for (const ChaseSlot& slot : list.slotList)
        if (slot.band == band && slot.row == row)
            return &slot;
    return nullptr;
}

std::vector<std::string> callsOf(const ChaseSlot& slot) {
    std::vector<std::string> calls;
    for (const ChaseContact& contact : slot.contacts)
        calls.push_back(contact.call);
    return calls;
}

// What the list says of the Germany entity slot on 20m for one log entry and one file.
struct SlotCase {
    // state is the expected result. When it is nullopt the slot must be missing from the list, and
    // calls is not looked at.
    const char* name;
    std::string logCall; // the slot's call in the log; empty: an empty slot
    std::string logMark; // its verification mark
    std::string adif;    // the records of the file
    ConfirmationSources confirmedBy{ConfirmationSource::Qsl}; // the sources that count
    std::optional<ChaseState> state;                          // nullopt: the slot is not listed
    std::vector<std::string> calls;                           // of the listed contacts
};

class ChaseSlotStates : public ChaseListFixture, public testing::WithParamInterface<SlotCase> {};

TEST_P(ChaseSlotStates, ListTheSlotAsExpected) {
    const SlotCase& c = GetParam();
    // An empty logCall leaves the template's cell untouched, which is the empty slot the cases
    // speak of.
    if (!c.logCall.empty())
        setCall(kGermany, k20m, c.logCall, c.logMark);
    AdifImportOptions options;
    options.confirmedBy = c.confirmedBy;
    const ChaseList list = chase(c.adif, options);
    const ChaseSlot* slot = findSlot(list, k20m, kGermany);
    // A case that expects no slot ends here, since the checks below read through the pointer and
    // the optional.
    if (!c.state) {
        EXPECT_EQ(slot, nullptr);
        return;
    }
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->state, *c.state);
    EXPECT_EQ(slot->kind, SlotKind::Entity);
    EXPECT_EQ(slot->points, 1);
    // The label is the row's text without the padding and bar: "DL   |Federal Rep. of Germany"
    // becomes "DL Federal Rep. of Germany".
    EXPECT_EQ(slot->label, "DL Federal Rep. of Germany");
    EXPECT_EQ(callsOf(*slot), c.calls);
    EXPECT_EQ(slot->contactCount, (long long)c.calls.size());
    // The log's call is reported for an upgrade, where it is the entry to be replaced. For the
    // other states it stays empty.
    EXPECT_EQ(slot->currentCall, *c.state == ChaseState::Upgrade ? c.logCall : std::string());
}

// The state follows from the log entry and the confirmations that count. In the second case DL2BB
// and DL4DD are unconfirmed and drop out once a confirmed contact exists, leaving DL1AA and DL3CC
// in file order, in capitals. When the entry's own call is confirmed, as with "dl9xx" for DL9XX,
// no other call is offered for it.
const std::vector<SlotCase> kSlotCases{
    {"empty slot and a confirmed contact is ready",
     "",
     "",
     confirmedDl("DL1AA"),
     {ConfirmationSource::Qsl},
     ChaseState::Ready,
     {"DL1AA"}},
    {"confirmed contacts in file order, unconfirmed ones before them dropped",
     "",
     "",
     unconfirmedDl("DL2BB") + confirmedDl("dl1aa") + unconfirmedDl("DL4DD") + confirmedDl("DL3CC"),
     {ConfirmationSource::Qsl},
     ChaseState::Ready,
     {"DL1AA", "DL3CC"}},
    {"empty slot with only unconfirmed contacts is ask",
     "",
     "",
     unconfirmedDl("DL2BB") + record("DL4DD", "20m", "230", "14"),
     {ConfirmationSource::Qsl},
     ChaseState::Ask,
     {"DL2BB", "DL4DD"}},
    {"eQSL confirmation is ask when only the card counts",
     "",
     "",
     record("DL5EE", "20m", "230", "14", "<EQSL_QSL_RCVD:1>Y "),
     {ConfirmationSource::Qsl},
     ChaseState::Ask,
     {"DL5EE"}},
    {"eQSL confirmation is ready when eQSL counts",
     "",
     "",
     record("DL5EE", "20m", "230", "14", "<EQSL_QSL_RCVD:1>Y "),
     {ConfirmationSource::Eqsl},
     ChaseState::Ready,
     {"DL5EE"}},
    {"V confirms like Y",
     "",
     "",
     record("DL6FF", "20m", "230", "14", "<LOTW_QSL_RCVD:1>v "),
     {ConfirmationSource::Lotw},
     ChaseState::Ready,
     {"DL6FF"}},
    {"unverified entry and another confirmed call is upgrade",
     "DL9XX",
     "",
     unconfirmedDl("DL2BB") + confirmedDl("DL1AA"),
     {ConfirmationSource::Qsl},
     ChaseState::Upgrade,
     {"DL1AA"}},
    {"verified entry is never offered",
     "DL9XX",
     "01.02.2024",
     confirmedDl("DL1AA"),
     {ConfirmationSource::Qsl},
     std::nullopt,
     {}},
    {"unverified entry whose own call is confirmed stays",
     "DL9XX",
     "",
     confirmedDl("DL1AA") + confirmedDl("dl9xx"),
     {ConfirmationSource::Qsl},
     std::nullopt,
     {}},
    {"unverified entry with only unconfirmed contacts stays",
     "DL9XX",
     "",
     unconfirmedDl("DL1AA"),
     {ConfirmationSource::Qsl},
     std::nullopt,
     {}},
    {"contact on another band leaves the slot alone",
     "",
     "",
     record("DL1AA", "17m", "230", "14", "<QSL_RCVD:1>Y "),
     {ConfirmationSource::Qsl},
     std::nullopt,
     {}},
    {"contact of another entity leaves the slot alone",
     "",
     "",
     record("F1AA", "20m", "227", "14", "<QSL_RCVD:1>Y "),
     {ConfirmationSource::Qsl},
     std::nullopt,
     {}},
};

INSTANTIATE_TEST_SUITE_P(States, ChaseSlotStates, testing::ValuesIn(kSlotCases),
                         namedBy(&SlotCase::name));

TEST_F(ChaseListFixture, ContactShowsDateTimeModeAndEveryConfirmation) {
    // The band in capitals and the type letter in the date field must both be accepted.
    const ChaseList list =
        chase(record("DL1AA", "20M", "230", "14",
                     "<QSO_DATE:8:D>20240315 <TIME_ON:6>134501 <MODE:3>SSB <SUBMODE:3>USB "
                     "<QSL_RCVD:1>R <QSL_SENT:1>Y <LOTW_QSL_SENT:1>q <EQSL_QSL_RCVD:1>Y "
                     "<EQSL_QSL_SENT:1>r "));
    const ChaseSlot* slot = findSlot(list, k20m, kGermany);
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->contacts.size(), 1u);
    ChaseContact expected;
    expected.call = "DL1AA";
    expected.date = "20240315";
    expected.time = "1345";
    // The mode comes from MODE and not from SUBMODE, which says USB here.
    expected.mode = "SSB";
    // The three arrays run in the order card, LoTW, eQSL. An R in QSL_RCVD, a q in LOTW_QSL_SENT
    // and an r in EQSL_QSL_SENT each count as a request, so requested is true in all three places
    // while only the card is marked as sent.
    expected.confirmedBy = {false, false, true};
    expected.sent = {true, false, false};
    expected.requested = {true, true, true};
    EXPECT_EQ(slot->contacts.front(), expected);
    // The eQSL confirmation is shown on the contact, yet the slot stays Ask because the default
    // options do not count that source.
    EXPECT_EQ(slot->state, ChaseState::Ask);
}

TEST_F(ChaseListFixture, ContactKeepsShortTextsOfHugeFields) {
    const std::string huge(200000, 'X');
    // Mode and date are cut to 16 characters, so a huge field does not swell the list. The time
    // field declares 7 characters but 8 digits follow: the value ends after 7, and its first four
    // are kept.
    const ChaseList list = chase(unconfirmedDl(
        "DL1AA", "<MODE:200000>" + huge + " <QSO_DATE:200000>" + huge + " <TIME_ON:7>12345678 "));
    const ChaseSlot* slot = findSlot(list, k20m, kGermany);
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->contacts.size(), 1u);
    EXPECT_EQ(slot->contacts.front().mode, std::string(16, 'X'));
    EXPECT_EQ(slot->contacts.front().date, std::string(16, 'X'));
    EXPECT_EQ(slot->contacts.front().time, "1234");
}

TEST_F(ChaseListFixture, SlotsSortedByPointsBandAndLabelWithTotals) {
    setCall(kUsa, k80m, "W1XX"); // unverified: the W1AW below upgrades it
    // Five records make nine slots, four zones and five entities. F1AA and DL1AA share zone 14 on
    // 20m, and the confirmed DL1AA makes that slot Ready although France itself stays Ask.
    const ChaseList list =
        chase(record("SP1AA", "10m", "269", "15", "<QSL_RCVD:1>Y ") +
              record("F1AA", "20m", "227", "14", "<QSL_RCVD:1>N ") + confirmedDl("DL1AA") +
              record("W1AW", "80m", "291", "5", "<QSL_RCVD:1>Y ") +
              record("SP2BB", "20m", "269", "15", "<QSL_RCVD:1>N "));
    std::vector<std::tuple<Band, int, ChaseState, int>> order;
    for (const ChaseSlot& slot : list.slotList)
        order.emplace_back(slot.band, slot.row, slot.state, slot.points);
    // Higher points come first, so the zones with 15 lead the entities with 1. Within equal points
    // the lower band index goes first, and then the label: on 20m DL stands before F and F before
    // SP.
    const std::vector<std::tuple<Band, int, ChaseState, int>> expected{
        {k80m, kZone5, ChaseState::Ready, 15}, {k20m, kZone14, ChaseState::Ready, 15},
        {k20m, kZone15, ChaseState::Ask, 15},  {k10m, kZone15, ChaseState::Ready, 15},
        {k80m, kUsa, ChaseState::Upgrade, 1},  {k20m, kGermany, ChaseState::Ready, 1},
        {k20m, kFrance, ChaseState::Ask, 1},   {k20m, kPoland, ChaseState::Ask, 1},
        {k10m, kPoland, ChaseState::Ready, 1},
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(list.slotList.front().label, "05 W VE FP CY0 CY9 VP9 4U1U");
    // Three zones and two entities are Ready, which gives 47 points. One zone and two entities are
    // Ask, which gives 17.
    EXPECT_EQ(list.pointsIn(ChaseState::Ready), 15 + 15 + 15 + 1 + 1);
    EXPECT_EQ(list.pointsIn(ChaseState::Ask), 15 + 1 + 1);
    EXPECT_EQ(list.pointsIn(ChaseState::Upgrade), 1);
    EXPECT_EQ(list.records, 5);
    EXPECT_EQ(list.usableContacts, 5);
}

TEST_F(ChaseListFixture, CallSignLookupPlacesContactsWithoutEntityAndZone) {
    // Neither record has a DXCC number or a zone. Without the lookup there is nothing to place
    // them by, so they count as unusable.
    const std::string adif = record("DL1AA", "20m", "", "", "<QSL_RCVD:1>Y ") +
                             record("SP3ABC", "20m", "", "", "<QSL_RCVD:1>N ");
    const ChaseList without = chase(adif);
    EXPECT_TRUE(without.slotList.empty());
    EXPECT_EQ(without.usableContacts, 0);

    AdifImportOptions options;
    options.callLookup = true;
    options.ctyFile = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");
    const ChaseList with = chase(adif, options);
    // With the lookup, each call sign yields an entity and a zone, so the two contacts give four
    // slots.
    EXPECT_EQ(with.usableContacts, 2);
    std::vector<std::tuple<Band, int, ChaseState>> found;
    for (const ChaseSlot& slot : with.slotList)
        found.emplace_back(slot.band, slot.row, slot.state);
    const std::vector<std::tuple<Band, int, ChaseState>> expected{
        {k20m, kZone14, ChaseState::Ready},
        {k20m, kZone15, ChaseState::Ask},
        {k20m, kGermany, ChaseState::Ready},
        {k20m, kPoland, ChaseState::Ask},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(ChaseListFixture, LookupWithoutCountryFileFails) {
    AdifImportOptions options;
    options.callLookup = true;
    options.ctyFile = home.filePath(QStringLiteral("missing-cty.csv"));
    // The record names its own entity and zone, yet the missing country file still fails the whole
    // build. The lookup file is required as soon as the option is on.
    EXPECT_THROW(chase(confirmedDl("DL1AA"), options), QuorvelError);
}

// A file of mixed contacts: what the import writes into the log's empty cells is what moving
// every Ready slot writes.
TEST_F(ChaseListFixture, MovingReadySlotsGivesTheImportsTable) {
    // The verified entry keeps W1AW out of the USA slot, but zone 5 is empty and can still be
    // filled. The unverified F9ZZ in zone 14 makes that slot an upgrade, which is neither Ready
    // nor touched by the import.
    setCall(kUsa, k80m, "W9XX", "01.02.2024");
    setCall(kZone14, k20m, "F9ZZ");
    // The odd records test partial use. F5AB has an impossible zone and can fill just its entity,
    // SP1AA has no entity and can fill just its zone, and the records without a call or with band
    // "xx" fill nothing.
    const std::string adif = unconfirmedDl("DL2BB") + confirmedDl("DL1AA") + confirmedDl("DL3CC") +
                             record("W1AW", "80m", "291", "5", "<QSL_RCVD:1>Y ") +
                             record("K1ZZ", "80m", "291", "5", "<QSL_RCVD:1>Y ") +
                             record("F5AB", "40m", "227", "99", "<QSL_RCVD:1>y ") +
                             record("SP1AA", "10m", "", "15", "<QSL_RCVD:1>Y ") +
                             record("SP2BB", "15m", "269", "15", "<QSL_RCVD:1>N ") +
                             record("SP3CC", "17m", "269", "15", "<QSL_RCVD:1>Y ") +
                             record("", "20m", "269", "15", "<QSL_RCVD:1>Y ") +
                             record("SP4DD", "xx", "269", "15", "<QSL_RCVD:1>Y ");
    const ChaseList list = chase(adif);
    std::vector<ChaseSlot> ready;
    for (const ChaseSlot& slot : list.slotList)
        if (slot.state == ChaseState::Ready)
            ready.push_back(slot);
    ASSERT_FALSE(ready.empty());

    LogTable moved = log;
    EXPECT_EQ(moveChaseSlotsIntoLog(ready, moved), int(ready.size()));
    // The import starts from the same untouched log as the move, so any difference between the two
    // tables comes from the two ways of choosing a call.
    LogTable imported = log;
    AdifImportResult result;
    ImportAdifFile(imported, adifPath(), paths(), result);
    // The import's own totals for entities and zones must add up to the number of Ready slots,
    // besides the tables being equal.
    EXPECT_EQ(result.filledEntities + result.filledZones, (long long)ready.size());
    EXPECT_EQ(moved, imported);
    // Moving twice changes nothing more.
    EXPECT_EQ(moveChaseSlotsIntoLog(ready, moved), 0);
    EXPECT_EQ(moved, imported);
}

TEST_F(ChaseListFixture, MovingUpgradesOnlyWhileTheEntryIsUnchangedAndUnverified) {
    setCall(kGermany, k20m, "DL9XX");
    setCall(kZone14, k20m, "DL9XX");
    setCall(kUsa, k80m, "W9XX");
    setCall(kZone5, k80m, "W9XX", "01.02.2024");
    const ChaseList list = chase(confirmedDl("DL1AA") + unconfirmedDl("DL2BB") +
                                 record("W1AW", "80m", "291", "5", "<QSL_RCVD:1>Y "));
    // Germany, zone 14 and the USA are listed. Zone 5 holds a verified entry and is left out.
    ASSERT_EQ(list.slotList.size(), 3u);
    for (const ChaseSlot& slot : list.slotList)
        EXPECT_EQ(slot.state, ChaseState::Upgrade);

    // The list was built from the old log, while the move works on a copy that has changed since.
    // Each upgrade must be checked again against the cell as it is now, or it would overwrite
    // newer data.
    LogTable table = log;
    table.row(kZone14).verification(k20m) = "03.04.2024"; // verified since the list was made
    table.row(kUsa).call(k80m) = "K5ZZ";                  // changed since the list was made
    // Only Germany still holds the unverified DL9XX that the list saw, so one slot is moved.
    // Repeating the move gives 0, because that cell now holds DL1AA.
    EXPECT_EQ(moveChaseSlotsIntoLog(list.slotList, table), 1);
    LogTable expected = log;
    expected.row(kGermany).call(k20m) = "DL1AA";
    expected.row(kZone14).verification(k20m) = "03.04.2024";
    expected.row(kUsa).call(k80m) = "K5ZZ";
    EXPECT_EQ(table, expected);
    EXPECT_EQ(moveChaseSlotsIntoLog(list.slotList, table), 0);
}

TEST_F(ChaseListFixture, AskSlotsAreNeverMoved) {
    const ChaseList list = chase(unconfirmedDl("DL2BB"));
    // One contact gives two Ask slots, for its entity and its zone. Passing them to the move must
    // leave the table as it was.
    ASSERT_EQ(list.slotList.size(), 2u);
    LogTable table = log;
    EXPECT_EQ(moveChaseSlotsIntoLog(list.slotList, table), 0);
    EXPECT_EQ(table, log);
}

TEST_F(ChaseListFixture, FileWithoutUsableContactSaysSo) {
    // Each record fails for its own reason: a band the log has no slots for, an entity and a zone
    // that are both unknown, and a missing call. They still count as records read, which keeps an
    // unusable file apart from an empty one.
    const ChaseList list = chase(record("DL1AA", "160m", "230", "14", "<QSL_RCVD:1>Y ") +
                                 record("XX1AA", "20m", "999", "41", "<QSL_RCVD:1>N ") +
                                 record("", "20m", "230", "14", "<QSL_RCVD:1>Y "));
    EXPECT_EQ(list.records, 3);
    EXPECT_EQ(list.usableContacts, 0);
    EXPECT_FALSE(list.hasUsableContact());
    EXPECT_TRUE(list.slotList.empty());
    EXPECT_EQ(list.points, (std::array<long long, 3>{}));
}

TEST_F(ChaseListFixture, ListsTheFirstContactsAndCountsThemAll) {
    std::string adif;
    // Five more contacts are written than a slot lists. contactCount reports the full number,
    // while contacts stops at the limit and keeps the earliest in file order, so the last one
    // listed has the number kMaxChaseContacts - 1.
    for (int i = 0; i < int(kMaxChaseContacts) + 5; ++i)
        adif += unconfirmedDl("DL" + std::to_string(i) + "AA");
    const ChaseList list = chase(adif);
    const ChaseSlot* slot = findSlot(list, k20m, kGermany);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->contactCount, (long long)kMaxChaseContacts + 5);
    ASSERT_EQ(slot->contacts.size(), kMaxChaseContacts);
    EXPECT_EQ(slot->contacts.front().call, "DL0AA");
    EXPECT_EQ(slot->contacts.back().call, "DL" + std::to_string(kMaxChaseContacts - 1) + "AA");
}

TEST_F(ChaseListFixture, WritesNothing) {
    writeBytes(adifPath(),
               confirmedDl("DL1AA") + record("XX1AA", "20m", "999", "41", "<QSL_RCVD:1>Y "));
    // The names are taken after the ADIF file is written, so that file does not show up as a
    // difference. The record with an unknown entity and zone is there to show that it leaves no
    // extra file behind either.
    const QStringList before = QDir(home.path()).entryList(QDir::Files);
    const LogTable table = log;
    const ChaseList list = buildChaseList(log, adifPath(), paths(), {});
    EXPECT_EQ(list.slotList.size(), 2u);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), before);
    EXPECT_EQ(log, table);
}

TEST_F(ChaseListFixture, RefusesWhatTheImportRefuses) {
    // A missing file, a file without ADIF fields and an empty path all end in a QuorvelError. None
    // of them may pass as an empty list.
    EXPECT_THROW(buildChaseList(log, home.filePath(QStringLiteral("none.adi")), paths(), {}),
                 QuorvelError);
    writeBytes(adifPath(), "no fields at all\r\n");
    EXPECT_THROW(buildChaseList(log, adifPath(), paths(), {}), QuorvelError);
    EXPECT_THROW(buildChaseList(log, QString(), paths(), {}), QuorvelError);
}

TEST_F(ChaseListFixture, ReportsProgressUpToTheWholeFile) {
    writeBytes(adifPath(), confirmedDl("DL1AA") + unconfirmedDl("DL2BB"));
    const qint64 size = QFile(adifPath()).size();
    std::vector<std::pair<qint64, qint64>> reports;
    (void)buildChaseList(log, adifPath(), paths(), {},
                         [&](qint64 read, qint64 total) { reports.emplace_back(read, total); });
    ASSERT_GE(reports.size(), 2u);
    // The first report has 0 bytes read and the last has the full size, so a progress display
    // starts empty and ends full even for a file this small.
    EXPECT_EQ(reports.front(), std::make_pair(qint64(0), size));
    EXPECT_EQ(reports.back(), std::make_pair(size, size));
}

// A real LoTW report (tests/fixtures/adif-real): its QSL_RCVD is LoTW's confirmation, so the
// list is the same under the LoTW source as under the paper card, and names LoTW.
TEST_F(ChaseListFixture, LotwReportIsConfirmedByLotw) {
    const QString report = QStringLiteral(QUORVEL_TEST_FIXTURES "/adif-real/lotw-qsl-details.adi");
    AdifImportOptions lotw;
    lotw.confirmedBy = {ConfirmationSource::Lotw};
    const ChaseList underLotw = buildChaseList(log, report, paths(), lotw);
    const ChaseList underCard = buildChaseList(log, report, paths(), {});
    ASSERT_EQ(underLotw.slotList.size(), 7u);
    // Equal slot lists mean that contacts, states and points all agree, whichever of the two
    // sources is chosen.
    EXPECT_EQ(underLotw.slotList, underCard.slotList);
    for (const ChaseSlot& slot : underLotw.slotList) {
        EXPECT_EQ(slot.state, ChaseState::Ready);
        for (const ChaseContact& contact : slot.contacts)
            EXPECT_EQ(contact.confirmedBy, (std::array<bool, 3>{false, true, false}));
    }
    AdifImportOptions eqsl;
    eqsl.confirmedBy = {ConfirmationSource::Eqsl};
    // Looping over a member of the returned temporary is allowed: the loop's reference keeps the
    // whole list alive until it ends.
    for (const ChaseSlot& slot : buildChaseList(log, report, paths(), eqsl).slotList)
        EXPECT_EQ(slot.state, ChaseState::Ask);
}

TEST_F(ChaseListFixture, SessionContactsWaitForAConfirmationBesideTheFilesOwn) {
    setCall(kUsa, k80m, "K9AA");
    const ChaseList file =
        chase(confirmedDl("DL1AA") + record("F1AA", "20m", "227", "14",
                                            "<QSO_DATE:8>20261218 <TIME_ON:4>1200 <QSL_RCVD:1>N "));
    // Date and time have defaults, so two calls with the same band, row and call sign make
    // identical contacts. The repeated zone 5 entry below depends on this.
    const auto session = [](Band band, int row, const char* call, const char* date = "20261218",
                            const char* time = "1235") {
        ChaseContact contact;
        contact.call = call;
        contact.date = date;
        contact.time = time;
        contact.mode = "FT8";
        contact.loggedBy = "WSJT-X";
        return SessionContact{band, row, contact};
    };
    const std::vector<SessionContact> contacts{
        session(k20m, kGermany, "DL9ZZ"),                   // the file can fill it: left as it is
        session(k20m, kFrance, "F1AA", "20261218", "1200"), // the file lists it already
        session(k20m, kFrance, "F2BB"),                     // joins the file's unconfirmed one
        session(k20m, kPoland, "SP1AA"),                    // a slot the file knows nothing of
        session(k80m, kUsa, "K1ABC"),                       // filled in the log
        session(k10m, kZone5, "K1ABC"),                     // a zone: first in the list
        session(k10m, kZone5, "K1ABC"),                     // told twice: counted once
        session(0, kPoland, "SP1AA"),
        session(k20m, 0, "SP1AA"), // no slot at all
    };
    // The file alone gives three slots: Germany and zone 14 Ready, France Ask. The session adds
    // Poland on 20m and zone 5 on 10m, while the USA slot is filled in the log and stays out.
    const ChaseList list = withSessionContacts(file, log, contacts);

    EXPECT_EQ(list.records, file.records);
    ASSERT_EQ(list.slotList.size(), file.slotList.size() + 2);
    // In the list's order: the zones first.
    EXPECT_EQ(list.slotList[1].row, kZone5);
    EXPECT_EQ(list.slotList[1].state, ChaseState::Ask);
    EXPECT_EQ(list.slotList[1].contactCount, 1);
    EXPECT_EQ(*findSlot(list, k20m, kGermany), *findSlot(file, k20m, kGermany));
    const ChaseSlot* france = findSlot(list, k20m, kFrance);
    // F1AA has the same date and time as the file's record and is not listed twice. F2BB is new
    // and joins it, which makes two contacts.
    EXPECT_EQ(callsOf(*france), (std::vector<std::string>{"F1AA", "F2BB"}));
    EXPECT_EQ(france->contactCount, 2);
    const ChaseSlot* poland = findSlot(list, k20m, kPoland);
    ASSERT_NE(poland, nullptr);
    EXPECT_EQ(poland->state, ChaseState::Ask);
    EXPECT_EQ(poland->label, "SP Poland");
    EXPECT_EQ(findSlot(list, k80m, kUsa), nullptr);
    // The new zone adds 15 points and Poland adds 1. F2BB joins a slot that was counted already
    // and adds nothing.
    EXPECT_EQ(list.pointsIn(ChaseState::Ask), file.pointsIn(ChaseState::Ask) + 15 + 1);
    EXPECT_EQ(list.pointsIn(ChaseState::Ready), file.pointsIn(ChaseState::Ready));
    EXPECT_EQ(chaseConfirmationText(poland->contacts.front()),
              QStringLiteral("zalogowano w WSJT-X – czeka na potwierdzenie"));
}

TEST(ChaseNames, AreTheJsonNames) {
    // These strings are the names used in JSON output, so changing one would break whatever reads
    // that output.
    EXPECT_EQ(chaseStateName(ChaseState::Ready), "ready");
    EXPECT_EQ(chaseStateName(ChaseState::Ask), "ask");
    EXPECT_EQ(chaseStateName(ChaseState::Upgrade), "upgrade");
    EXPECT_EQ(slotKindName(SlotKind::Entity), "entity");
    EXPECT_EQ(slotKindName(SlotKind::Zone), "zone");
}

} // namespace
