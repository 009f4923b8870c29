// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImport.h"
#include "adif/AdifImportSummary.h"
#include "common/TestFiles.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

// Row numbers for log.row(). For entities they are the log's own, not the DXCC numbers that
// records carry: a record with DXCC 230 is looked for in row 94.
constexpr int kGermany = 94; // DXCC 230
constexpr int kPoland = 233; // DXCC 269
constexpr int kUsa = 302;    // DXCC 291
// Zone rows stand at 400 plus the CQ zone, so zone 14 is row 414 and zone 5 is row 405.
constexpr int kZone14 = 414;
constexpr int kZone15 = 415;
constexpr int kZone5 = 405;

// Gives a test its own temporary directory and a log loaded from a copy in it. A test sets
// options, then calls import(), which changes log in place; a second import() in the same test
// therefore starts from what the first one left.
class ImportOptions : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its log.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), path("quorvel.csv")));
        log = LoadLog(path("quorvel.csv"), path("quorvel.csv")).table;
        // Needed even while callLookup is off: the what-if count for the lookup has to place SQ9ZZ
        // by its call sign.
        options.ctyFile = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");
    }
    QString path(const char* name) const { return home.filePath(QString::fromLatin1(name)); }

    // The result is local until the return, so when ImportAdifFile throws, a test gets no result
    // and can check just log and the directory.
    AdifImportResult import(const std::string& adif) {
        writeBytes(path("log.adi"), adif);
        AdifImportResult result;
        ImportAdifFile(log, path("log.adi"), ProgramPaths::portable(home.path()), result, {},
                       options);
        return result;
    }

    QTemporaryDir home;
    LogTable log;
    // Read at the moment of import(), and kept from one import() to the next within a test.
    AdifImportOptions options;
};

// A paper card for Germany, LoTW for Poland, eQSL for the United States, and a LoTW contact
// without DXCC and CQZ whose call sign says Poland, zone 15.
const std::string kMixed =
    "<EOH>\n"
    "<CALL:5>DL1AA <BAND:3>20m <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <EOR>\n"
    "<CALL:5>SP3AA <BAND:3>20m <DXCC:3>269 <CQZ:2>15 <QSL_RCVD:1>N <LOTW_QSL_RCVD:1>Y <EOR>\n"
    "<CALL:4>W1AW <BAND:3>80m <DXCC:3>291 <CQZ:1>5 <EQSL_QSL_RCVD:1>V <EOR>\n"
    "<CALL:5>SQ9ZZ <BAND:3>40m <LOTW_QSL_RCVD:1>Y <EOR>\n";

TEST_F(ImportOptions, EachSourceCountsOnlyWhenChosenAndWhatIfTellsWhatItWouldAdd) {
    const AdifImportResult plain = import(kMixed);
    // Counted per source whether or not it is chosen: one card (DL1AA), two LoTW (SP3AA and
    // SQ9ZZ), one eQSL (W1AW).
    EXPECT_EQ(plain.confirmed, (std::array<long long, 3>{1, 2, 1}));
    // With the options as they start, the card alone counts, which leaves SP3AA, W1AW and SQ9ZZ.
    EXPECT_EQ(plain.notConfirmed, 3);
    EXPECT_EQ(plain.filledEntities, 1);
    EXPECT_EQ(plain.filledZones, 1);
    EXPECT_EQ(plain.pointsAdded(), 16);
    // LoTW: SP3AA's entity and zone; with the lookup SQ9ZZ would add 40 m Poland and zone 15.
    EXPECT_TRUE(plain.whatIf[size_t(WhatIfOption::Lotw)].known);
    EXPECT_EQ(plain.whatIf[size_t(WhatIfOption::Lotw)].cells, 2);
    EXPECT_EQ(plain.whatIf[size_t(WhatIfOption::Lotw)].points, 16);
    // W1AW's entity and zone on 80 m.
    EXPECT_EQ(plain.whatIf[size_t(WhatIfOption::Eqsl)].cells, 2);
    // The lookup alone adds nothing: SQ9ZZ is confirmed by LoTW only.
    EXPECT_EQ(plain.whatIf[size_t(WhatIfOption::CallLookup)].cells, 0);
    EXPECT_TRUE(importSummaryText(plain, options, QStringLiteral("BLEDY.TXT"))
                    .contains(QStringLiteral("Z potwierdzeniami LoTW byłoby więcej: komórki +2, "
                                             "punkty +16")));
    // An option that would add nothing gets no line.
    EXPECT_EQ(importSummaryText(plain, options, QStringLiteral("BLEDY.TXT"))
                  .split(QLatin1Char('\n'))
                  .filter(QStringLiteral("byłoby więcej"))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "Z potwierdzeniami LoTW byłoby więcej: komórki +2, punkty +16\n"
              "Z potwierdzeniami eQSL byłoby więcej: komórki +2, punkty +16");
}

// Compares a dry run, its what-if figures and the import that follows, all on the same text.
TEST_F(ImportOptions, WhatTheSummaryPromisesTheNextImportDelivers) {
    const LogTable before = log;
    options.dryRun = true;
    options.setCounts(ConfirmationSource::Lotw, true);
    const AdifImportResult preview = import(kMixed);
    EXPECT_EQ(log, before);
    EXPECT_FALSE(QFile::exists(path("bledy.txt")));
    // LoTW is already chosen here, so there is no "what if" left to work out for it.
    EXPECT_FALSE(preview.whatIf[size_t(WhatIfOption::Lotw)].known);
    const long long lookupCells = preview.whatIf[size_t(WhatIfOption::CallLookup)].cells;
    EXPECT_EQ(lookupCells, 2);

    options.dryRun = false;
    options.callLookup = true;
    const AdifImportResult done = import(kMixed);
    const long long previewCells = preview.filledEntities + preview.filledZones;
    // The preview fills 4 cells, entity and zone for DL1AA and SP3AA; the lookup adds SQ9ZZ's 2,
    // so the import must fill 6.
    EXPECT_EQ(done.filledEntities + done.filledZones, previewCells + lookupCells);
    EXPECT_EQ(done.fromCallLookup(), 2);
    // call() takes a band's position: 1 is 80 m, 2 is 40 m, 3 is 20 m.
    EXPECT_EQ(log.row(kPoland).call(2), "SQ9ZZ");
    EXPECT_EQ(log.row(kZone15).call(2), "SQ9ZZ");
    EXPECT_EQ(log.row(kPoland).call(3), "SP3AA");
    EXPECT_EQ(log.row(kGermany).call(3), "DL1AA");
    // eQSL was not chosen, so W1AW leaves its cell empty.
    EXPECT_EQ(log.row(kUsa).call(1), "");

    // The preview of the same import again equals what that import does.
    options.dryRun = true;
    // A dry run leaves log alone, so this preview and the import after it start from the same
    // filled log and their counts can be compared.
    const AdifImportResult again = import(kMixed);
    options.dryRun = false;
    const AdifImportResult repeat = import(kMixed);
    EXPECT_EQ(again.alreadyFilled, repeat.alreadyFilled);
    EXPECT_EQ(again.errorEntries, repeat.errorEntries);
    EXPECT_EQ(repeat.filledEntities + repeat.filledZones, 0);
}

TEST_F(ImportOptions, ValueInTheRecordWinsOverTheCallSign) {
    options.callLookup = true;
    // DL call, but the record says Poland in zone 15; only the missing zone comes from the call.
    (void)import("<CALL:5>DL1AA <BAND:3>20m <DXCC:3>269 <QSL_RCVD:1>Y <EOR>"
                 "<CALL:5>DL2BB <BAND:3>40m <DXCC:0> <CQZ:2>15 <QSL_RCVD:1>Y <EOR>");
    EXPECT_EQ(log.row(kPoland).call(3), "DL1AA");
    EXPECT_EQ(log.row(kZone14).call(3), "DL1AA");
    // DXCC 0 is taken as no value, so Germany comes from the call, while the record's zone 15
    // stands although the call alone would give 14.
    EXPECT_EQ(log.row(kGermany).call(2), "DL2BB");
    EXPECT_EQ(log.row(kZone15).call(2), "DL2BB");
}

TEST_F(ImportOptions, CallSignWithoutEntityStillMakesTheErrorEntries) {
    options.callLookup = true;
    const AdifImportResult result = import("<CALL:8>SP1NY/MM <BAND:3>20m <QSL_RCVD:1>Y <EOR>");
    // One entry for the entity and one for the zone; the zone's entry is the last in the list.
    EXPECT_EQ(result.errorEntries, 2);
    EXPECT_TRUE(
        readBytes(path("bledy.txt"))
            .ends_with("Strefa:  <call:8>sp1ny/mm <band:3>20m <qsl_rcvd:1>y <eor>\r\n\r\n"));
}

// Records in kMixed that carry their own DXCC and CQZ could be placed without the file, so an
// unchanged log shows that the refusal comes before the first of them.
TEST_F(ImportOptions, LookupWithoutCountryFileIsRefusedBeforeAnyChange) {
    options.callLookup = true;
    options.ctyFile = path("missing.csv");
    const LogTable before = log;
    EXPECT_THROW((void)import(kMixed), QuorvelError);
    EXPECT_EQ(log, before);
    EXPECT_FALSE(QFile::exists(path("bledy.txt")));
}

TEST_F(ImportOptions, NoSourceChosenIsRefusedBeforeAnyChange) {
    options.confirmedBy = {};
    const LogTable before = log;
    try {
        (void)import(kMixed);
        // Without this the test would pass when nothing is thrown, as the text is checked in the
        // handler alone.
        ADD_FAILURE() << "no failure";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.userText(),
                  QStringLiteral("Zaznacz co najmniej jedno źródło potwierdzeń!"));
    }
    EXPECT_EQ(log, before);
    EXPECT_FALSE(QFile::exists(path("bledy.txt")));
}

TEST_F(ImportOptions, BandFromFrequencyWhenBandIsMissing) {
    const AdifImportResult result =
        import("<CALL:5>DL1AA <FREQ:6>14.025 <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <EOR>"
               "<CALL:4>W1AW <FREQ:6>10.136 <DXCC:3>291 <CQZ:1>5 <QSL_RCVD:1>Y <EOR>"
               "<CALL:4>W2AW <FREQ:6>14.025 <BAND:3>80m <DXCC:3>291 <CQZ:1>5 <QSL_RCVD:1>Y <EOR>");
    EXPECT_EQ(log.row(kGermany).call(3), "DL1AA");
    // 10.136 gives a band the log has no place for, so the first W1AW is counted here and not
    // entered.
    EXPECT_EQ(result.otherBand, 1);
    // BAND, where given, wins.
    EXPECT_EQ(log.row(kUsa).call(1), "W2AW");
    EXPECT_EQ(log.row(kZone5).call(1), "W2AW");
}

TEST_F(ImportOptions, Utf8FileReachesLogAndErrorListAsWindows1250) {
    // The lengths count characters, not UTF-8 bytes: DJØGM is 5 characters in 6 bytes, Łódź 4 in
    // 7. Taken as bytes, 5 would cut off the M. Literals are split where a hex digit follows an
    // escape, which would otherwise read on into it.
    const AdifImportResult result =
        import("\xEF\xBB\xBF<EOH><CALL:5>DJ\xC3\x98GM<BAND:3>20m <DXCC:3>230 <CQZ:2>14 "
               "<QSL_RCVD:1>Y <EOR>"
               "<CALL:5>R\xC3\x98\xD0\xAF"
               "1 <BAND:3>40m <DXCC:2>54 <CQZ:2>16 <QSL_RCVD:1>Y "
               "<EOR><NAME:4>\xC5\x81\xC3\xB3\x64\xC5\xBA <CALL:4>SP1X <BAND:3>15m <DXCC:3>999 "
               "<CQZ:2>15 <QSL_RCVD:1>Y <EOR>");
    // Ø in a call sign is entered as the digit 0.
    EXPECT_EQ(log.row(kGermany).call(3), "DJ0GM");
    // The call sign with a Cyrillic letter and the DXCC 999.
    EXPECT_EQ(result.errorEntries, 2);
    const std::string errors = readBytes(path("bledy.txt"));
    EXPECT_NE(errors.find("Znak:  <call:5>r"), std::string::npos);
    // "Łódź" in Windows-1250, lower-cased only where ASCII.
    EXPECT_NE(errors.find("DXCC  :  <name:4>\xA3\xF3"
                          "d\x9F <call:4>sp1x"),
              std::string::npos);
}

} // namespace
