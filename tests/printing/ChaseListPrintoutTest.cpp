// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ChaseListPrintout.h"

#include "RecordedOperations.h"
#include "core/Cp1250.h"

#include <gtest/gtest.h>

namespace {

// Checks what PrintChaseList draws without needing a printer. Each test builds a list of slots,
// prints it into an OperationsRecorder and looks at the texts, fonts and page breaks that were
// recorded. The helpers contact, slot and printout prepare the input, record prints it and checks
// the outcome, and rowY with tableTexts finds the table's lines again by their coordinates. A
// changed margin, line height or column width in the layout therefore shows up here as a missing
// or different text.
const std::string kDate = "05.01.2025";

// Texts with Polish letters must pass through here, since the layout draws Cp1250 bytes. Plain
// ASCII is the same in both encodings, so such literals are compared as they stand.
std::string cp(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

ChaseContact contact(const std::string& call, const std::string& date = "20240105",
                     const std::string& time = "1234", const std::string& mode = "CW") {
    ChaseContact c;
    c.call = call;
    c.date = date;
    c.time = time;
    c.mode = mode;
    return c;
}

// A zone gets 15 points and an entity 1, which the expected totals rely on. contactCount keeps its
// default, so a test of the line that counts the rest sets it afterwards.
ChaseSlot slot(Band band, SlotKind kind, const std::string& label, ChaseState state,
               std::vector<ChaseContact> contacts = {}, const std::string& currentCall = "") {
    ChaseSlot s;
    s.band = band;
    s.kind = kind;
    s.label = label;
    s.points = kind == SlotKind::Zone ? 15 : 1;
    s.state = state;
    s.currentCall = currentCall;
    s.contacts = std::move(contacts);
    return s;
}

ChaseListPrintout printout(std::vector<ChaseSlot> list) {
    ChaseListPrintout p;
    p.slotList = std::move(list);
    // Loops over p.slotList because list has been moved from. Points are summed, not slots: one
    // ready zone and two entities to ask about give 15 and 2.
    for (const ChaseSlot& s : p.slotList)
        p.points[size_t(s.state)] += s.points;
    p.adifFile = "log.adi";
    p.filterText = "wszystkie miejsca";
    p.stationCall = "sp5xyz";
    p.dateText = kDate;
    return p;
}

// Every printout made through here must also start with Begin and finish with End. The operations
// are returned by value because the recorder goes away with this function.
std::vector<PrintOperation> record(const ChaseListPrintout& p) {
    OperationsRecorder recorder;
    EXPECT_EQ(PrintChaseList(recorder, p), PrintOutcome::Printed);
    const auto& ops = recorder.operations();
    EXPECT_EQ(ops.front().kind, Kind::Begin);
    EXPECT_EQ(ops.back().kind, Kind::End);
    return ops;
}

// Rows of the table: the column heading at 440, the contact heading at 474, slots below.
int rowY(int row) {
    // Row 0 lies at 440 + 2 × 34 = 508 and row 79, the last of a full page, at 3194, above the
    // footer at 3310.
    return 440 + (row + 2) * 34;
}

std::vector<std::string> tableTexts(const std::vector<PrintOperation>& page) {
    std::vector<std::string> texts;
    // Collects by position, not in drawing order, so rows of several pages would be mixed. Cut a
    // longer printout with pageOf first.
    for (int row = 0; row < 80; ++row)
        for (const std::string& text : textsAt(page, 100, rowY(row)))
            texts.push_back(text);
    return texts;
}

} // namespace

TEST(ChaseListPrintout, HeadingNamesTheFileTheFilterAndThePointsPerState) {
    ChaseListPrintout p = printout({slot(3, SlotKind::Zone, "14", ChaseState::Ready),
                                    slot(1, SlotKind::Entity, "DL Niemcy", ChaseState::Ask),
                                    slot(1, SlotKind::Entity, "F Francja", ChaseState::Ask)});
    p.filterText = cp("gotowe, strefy");
    const auto ops = record(p);
    // Operation 0 is Begin; the nine after it, 1 to 9, make up the heading.
    const std::vector<PrintOperation> heading(ops.begin() + 1, ops.begin() + 10);
    const std::vector<PrintOperation> expected{
        fontOp("Courier New", 12, false),
        textOp(200, 125, cp("Quorvel - gdzie czekają punkty")),
        fontOp("Courier New", 16, true),
        textOp(1400, 120, "SP5XYZ"),
        fontOp("Courier New", 10, false),
        textOp(200, 200, "Data: " + kDate),
        textOp(700, 200, "Plik ADIF: log.adi"),
        textOp(200, 260, cp("Pokazane: gotowe, strefy")),
        textOp(200, 320, cp("gotowe: 15 pkt   do potwierdzenia: 2 pkt   do zamiany: 0 pkt")),
    };
    EXPECT_EQ(heading, expected);
}

TEST(ChaseListPrintout, EachSlotIsFollowedByItsContactsInColumns) {
    ChaseContact asked = contact("DL1AA", "20231224", "0705", "SSB");
    asked.sent[size_t(ConfirmationSource::Qsl)] = true;
    asked.requested[size_t(ConfirmationSource::Lotw)] = true;
    ChaseContact confirmed = contact("OK1ABC");
    confirmed.confirmedBy[size_t(ConfirmationSource::Eqsl)] = true;
    // A date with only a year and no time must print as it is, padded so that the mode stays in
    // its column.
    ChaseContact bare = contact("F5XX", "2023", "", "FT8");
    const auto ops = record(
        printout({slot(3, SlotKind::Zone, "15", ChaseState::Upgrade, {confirmed}, "SP9ZZ"),
                  slot(5, SlotKind::Entity, cp("DL Niemcy"), ChaseState::Ask, {asked, bare})}));
    // The label fills 32 characters ("15" and 30 blanks) and the points are set right in 3. The
    // second slot has no current call, so its line ends with the state and no blanks follow.
    const std::vector<std::string> expected{
        "20m   strefa   15" + std::string(30, ' ') + " 15 " + cp("do zamiany") +
            std::string(15, ' ') + "SP9ZZ",
        "      OK1ABC        2024-01-05 12:34 CW       potwierdzenie: eQSL",
        "10m   podmiot  DL Niemcy" + std::string(23, ' ') + "  1 " + "do potwierdzenia",
        cp("      DL1AA         2023-12-24 07:05 SSB      wysłano: karta QSL; prośba: LoTW"),
        "      F5XX          2023             FT8      brak",
    };
    EXPECT_EQ(tableTexts(ops), expected);
    // Each slot's line in bold, its contacts in the plain font.
    std::vector<bool> boldLines;
    // A font holds for the texts after it until the next font operation, so the last weight seen
    // is carried along. The limits on y leave out the headings and the footer.
    bool bold = false;
    for (const PrintOperation& op : ops) {
        if (op.kind == Kind::Font)
            bold = op.bold;
        else if (op.kind == Kind::Text && op.y >= rowY(0) && op.y < 3310)
            boldLines.push_back(bold);
    }
    EXPECT_EQ(boldLines, (std::vector<bool>{true, false, true, false, false}));
    const auto page = pageOf(ops, 1);
    EXPECT_EQ(textsAt(page, 100, 440),
              std::vector<std::string>{cp("Pasmo Rodzaj   Podmiot / strefa                "
                                          "Pkt Stan                     W dzienniku")});
    EXPECT_EQ(textsAt(page, 100, 474),
              std::vector<std::string>{cp("      Łączność      Data       Czas  Emisja   "
                                          "Potwierdzenia")});
}

TEST(ChaseListPrintout, ABusySlotPrintsItsFirstContactsAndCountsTheRest) {
    std::vector<ChaseContact> contacts;
    for (int i = 0; i < 8; ++i)
        contacts.push_back(contact("K" + std::to_string(i)));
    // Eight contacts print as five and a line for the other 3. With a count of 30 the same eight
    // give 30 - 5 = 25, so the rest comes from contactCount, not from the vector's size. Each slot
    // thus takes 1 + 5 + 1 = 7 lines, 14 in all.
    ChaseSlot listedInFull = slot(2, SlotKind::Zone, "5", ChaseState::Ask, contacts);
    listedInFull.contactCount = 8;
    // The list keeps only the first contacts of a busy slot; the count names them all.
    ChaseSlot listedInPart = slot(2, SlotKind::Zone, "6", ChaseState::Ask, contacts);
    listedInPart.contactCount = 30;
    const auto texts = tableTexts(record(printout({listedInFull, listedInPart})));
    ASSERT_EQ(texts.size(), size_t(14));
    EXPECT_EQ(texts[5].substr(0, 8), "      K4");
    EXPECT_EQ(texts[6], cp("      … i jeszcze 3"));
    EXPECT_EQ(texts[13], cp("      … i jeszcze 25"));
}

TEST(ChaseListPrintout, LongListsGoOnNewPagesWithHeadingAndPageNumbers) {
    std::vector<ChaseSlot> many;
    for (int i = 0; i < 90; ++i)
        many.push_back(slot(1, SlotKind::Entity, "E" + std::to_string(i), ChaseState::Ready,
                            {contact("K" + std::to_string(i))}));
    const auto ops = record(printout(many));
    ASSERT_EQ(countKind(ops, Kind::NewPage), 2); // 180 lines, 80 a page
    // The footer of page 1 already names the total of 3, so the layout has to know its page count
    // before it finishes the first page.
    for (int page = 1; page <= 3; ++page) {
        const auto onPage = pageOf(ops, page);
        EXPECT_EQ(textsAt(onPage, 100, 440).size(), size_t(1)) << page;
        EXPECT_EQ(textsAt(onPage, 100, 3310),
                  std::vector<std::string>{cp("Gdzie czekają punkty: SP5XYZ   ") + kDate +
                                           "   Strona " + std::to_string(page) + " z 3"});
        // The heading with the points is printed once, above the first page's table.
        EXPECT_EQ(textsAt(onPage, 200, 320).size(), size_t(page == 1 ? 1 : 0)) << page;
    }
    const auto page2 = tableTexts(pageOf(ops, 2));
    ASSERT_EQ(page2.size(), size_t(80));
    // Each slot takes two lines, so the 80 lines of page 1 hold E0 to E39 and page 2 opens with
    // E40. Page 3 gets the remaining 180 - 160 = 20 lines.
    EXPECT_EQ(page2.front().substr(0, 18), "80m   podmiot  E40");
    EXPECT_EQ(tableTexts(pageOf(ops, 3)).size(), size_t(20));
}

TEST(ChaseListPrintout, AnEmptyListSaysSoOnOnePage) {
    const auto ops = record(printout({}));
    EXPECT_EQ(countKind(ops, Kind::NewPage), 0);
    // The message stands where a table row would, so tableTexts finds it.
    EXPECT_EQ(tableTexts(ops), std::vector<std::string>{cp("Żadne miejsce nie pasuje.")});
}

// The orientation has to be checked before begin is called, as even a lone Begin would fail the
// test.
TEST(ChaseListPrintout, ALandscapePageIsRefusedWithNothingDrawn) {
    OperationsRecorder recorder(PageOrientation::Landscape);
    EXPECT_EQ(PrintChaseList(recorder, printout({slot(1, SlotKind::Zone, "1", ChaseState::Ready)})),
              PrintOutcome::RefusedLandscape);
    EXPECT_TRUE(recorder.operations().empty());
}
