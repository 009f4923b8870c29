// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImport.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"
#include "core/Cp1250.h"
#include "core/LogFile.h"
#include "core/QuorvelError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Rows of the delivered template.
constexpr int kGermany = 94; // DXCC 230, prefix DL
// The band numbers used with these rows are 1 for 80 m, 2 for 40 m and 3 for 20 m.
constexpr int kUsa = 302;    // DXCC 291, prefix W
// Zone rows follow the entity rows in the same table, so zone 14 is found 14 rows past
// kEntitySlotCount.
constexpr int kZone14 = LogTable::kEntitySlotCount + 14;
constexpr int kZone5 = LogTable::kEntitySlotCount + 5;

// The error list is compared byte for byte, so the Polish text is converted to the Windows-1250
// bytes expected in the file.
const std::string kErrorListHeader =
    toCp1250(QStringLiteral("Błędy związane z niewłaściwym numerem podmiotu DXCC lub jego "
                            "brakiem,\r\na także niewłaściwą strefą CQZ:\r\n"));

// Each test gets a temporary directory of its own that serves as the program directory: template,
// ADIF file and error list all lie in it, and nothing carries over from one test to the next.
class ImportFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), templatePath()));
        // The template is passed as the log as well, so a test starts from the rows of the
        // template.
        log = LoadLog(templatePath(), templatePath()).table;
    }

    QString templatePath() const { return home.filePath(QStringLiteral("quorvel.csv")); }
    QString errorListPath() const { return home.filePath(QStringLiteral("bledy.txt")); }
    QString adifPath() const { return home.filePath(QStringLiteral("log.adi")); }

    // Works on the log of the fixture, so a second call in one test continues from what the first
    // one left. An exception from the import passes through to the test.
    AdifImportResult import(const std::string& adif) {
        writeBytes(adifPath(), adif);
        AdifImportResult result;
        ImportAdifFile(log, adifPath(), ProgramPaths::portable(home.path()), result);
        return result;
    }

    // Builds the expected log from a freshly loaded template and not from the log under test, so
    // that a stray change made by the import cannot slip into the expectation.
    LogTable withCalls(const std::vector<std::tuple<int, Band, std::string>>& calls) const {
        LogTable table = LoadLog(templatePath(), templatePath()).table;
        for (const auto& [row, band, call] : calls)
            table.row(row).call(band) = call;
        return table;
    }

    // The directory and its files are deleted when the fixture is destroyed.
    QTemporaryDir home;
    LogTable log;
};

// A confirmed contact that fills two cells on 20 m, the row of Germany and the row of zone 14.
const std::string kDl = "<CALL:5>DL1AA <BAND:3>20M <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <EOR>";
// Tags and values in lower case must count the same; the call is expected in the log as "W1AW".
const std::string kW = "<call:4>w1aw <band:3>80m <dxcc:3>291 <cqz:1>5 <qsl_rcvd:1>y <eor>";
// An unknown entity (zone 14 still filled on 40m) and a zone out of range.
const std::string kBad = "<CALL:4>K2XX <BAND:3>40m\r\n<DXCC:3>999 <CQZ:2>41 <QSL_RCVD:1>Y <EOR>";
// One record with two faults is listed twice, first under the entity heading and then under the
// zone heading. The text is put in lower case, the line break inside the record has become a
// blank, and an empty line closes each entry.
const std::string kBadEntries = "DXCC  :  <call:4>k2xx <band:3>40m <dxcc:3>999 <cqz:2>41 "
                                "<qsl_rcvd:1>y <eor>\r\n\r\n"
                                "Strefa:  <call:4>k2xx <band:3>40m <dxcc:3>999 <cqz:2>41 "
                                "<qsl_rcvd:1>y <eor>\r\n\r\n";

struct FileCase {
    const char* name;
    std::string adif;
};

// ImportFile is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in the Test base a second time.
class ImportFileVariants : public ImportFile, public testing::WithParamInterface<FileCase> {};

// The same three records, however the file lays them out, give the same log and error list.
TEST_P(ImportFileVariants, PlaceTheSameContacts) {
    const AdifImportResult result = import(GetParam().adif);
    // The DL and W records fill one entity and one zone cell each. The bad record still counts as
    // a record, but fills nothing and adds both error entries.
    EXPECT_EQ(result.records, 3);
    EXPECT_EQ(result.filledEntities, 2);
    EXPECT_EQ(result.filledZones, 2);
    EXPECT_EQ(result.errorEntries, 2);
    EXPECT_TRUE(result.modified());
    EXPECT_EQ(log, withCalls({{kGermany, 3, "DL1AA"},
                              {kZone14, 3, "DL1AA"},
                              {kUsa, 1, "W1AW"},
                              {kZone5, 1, "W1AW"}}));
    EXPECT_EQ(readBytes(errorListPath()), kErrorListHeader + kBadEntries);
}

// The last layout cuts six characters, the blank and "<eor>", off the final record, which must
// still be imported at the end of the file. The bad record comes first there, so the record left
// open is one whose cells are checked. The one-line layout has nothing between an end tag and the
// next record.
INSTANTIATE_TEST_SUITE_P(Layouts, ImportFileVariants,
                         testing::Values(FileCase{"HeaderAndRecordPerLine",
                                                  "Export\r\n<ADIF_VER:5>3.1.4\r\n<EOH>\r\n\r\n" +
                                                      kDl + "\r\n" + kW + "\r\n" + kBad + "\r\n"},
                                         FileCase{"HeaderStartingWithTagAndBlanksAfterEnds",
                                                  "<ADIF_VER:5>3.1.4 <EOH>  \n" + kDl + "  \n" +
                                                      kW + " \n" + kBad + "\n"},
                                         FileCase{"NoHeader", kDl + "\r\n" + kW + "\r\n" + kBad},
                                         FileCase{"RecordsOnOneLine", "<EOH>" + kDl + kW + kBad},
                                         FileCase{"MissingLastRecordEnd",
                                                  "<EOH>\r\n" + kBad + "\r\n" + kDl + "\r\n" +
                                                      kW.substr(0, kW.size() - 6) + "\r\n\r\n"}),
                         namedBy(&FileCase::name));

TEST_F(ImportFile, FirstConfirmedContactWinsAndLogCallsStay) {
    // The cell for the USA on 80 m is taken before the import, so W1AW can fill only its zone
    // cell.
    log.row(kUsa).call(1) = "N0BODY";
    const AdifImportResult result = import("<EOH>" + kDl +
                                           "<CALL:5>DL9ZZ <BAND:3>20M <DXCC:3>230 <CQZ:2>14 "
                                           "<QSL_RCVD:1>Y <EOR>" +
                                           kW);
    EXPECT_EQ(result.records, 3);
    // Only DL1AA fills an entity cell. DL9ZZ comes second for the same entity, zone and band and
    // finds both cells taken, yet it is counted among the three records.
    EXPECT_EQ(result.filledEntities, 1);
    EXPECT_EQ(result.filledZones, 2);
    EXPECT_EQ(log, withCalls({{kGermany, 3, "DL1AA"},
                              {kZone14, 3, "DL1AA"},
                              {kUsa, 1, "N0BODY"},
                              {kZone5, 1, "W1AW"}}));
}

TEST_F(ImportFile, AppendsToAnExistingErrorListWithoutHeader) {
    writeBytes(errorListPath(), "earlier\r\n");
    (void)import(kBad);
    (void)import(kBad);
    // The header belongs to a newly created list only. The second import reports the same faults
    // again, as entries already in the list are not compared.
    EXPECT_EQ(readBytes(errorListPath()), "earlier\r\n" + kBadEntries + kBadEntries);
}

TEST_F(ImportFile, CleanImportCreatesErrorListWithHeaderOnly) {
    const AdifImportResult result = import(kDl);
    EXPECT_EQ(result.errorEntries, 0);
    // The list is created even when there is nothing to report.
    EXPECT_EQ(readBytes(errorListPath()), kErrorListHeader);
}

TEST_F(ImportFile, ErrorEntryShowsRecordFromAfterPreviousEnd) {
    // Text between two records belongs to the second; leading white space is dropped and line
    // breaks become blanks, the Polish letters kept as they are.
    (void)import("<EOH>" + kDl +
                 "\r\n  note \xB3\xB9\r\n<CALL:4>K2XX <BAND:2>XX\n"
                 "<QSL_RCVD:1>Y <EOR>\r\n");
    // The bytes B3 and B9 come through the change to lower case untouched, while the tags and the
    // call are changed. The unknown band gives a single entry, under its own heading.
    EXPECT_EQ(readBytes(errorListPath()),
              kErrorListHeader +
                  "Pasmo:  note \xB3\xB9 <call:4>k2xx <band:2>xx <qsl_rcvd:1>y <eor>\r\n\r\n");
}

TEST_F(ImportFile, NoAdifFieldChangesNothing) {
    const LogTable before = log;
    // The first text has both end tags but no field with a length; the second is an empty file.
    // Both must be refused.
    for (const std::string& text :
         {std::string("plain text\r\n<EOH>\r\n<EOR>\r\n"), std::string()}) {
        try {
            (void)import(text);
            // Records the failure without leaving the loop, so the other text is tried as well.
            ADD_FAILURE() << "imported a file without ADIF fields";
        } catch (const QuorvelError& error) {
            EXPECT_EQ(error.userText(), QStringLiteral("Plik nie zawiera danych w formacie ADIF!"));
        }
    }
    EXPECT_EQ(log, before);
    // The refusal has to come before the error list is created.
    EXPECT_FALSE(QFile::exists(errorListPath()));
}

TEST_F(ImportFile, HeaderOnlyIsAnEmptyImport) {
    // A single field in the header is enough for the file to pass as ADIF, so this is an import of
    // no records and not a refusal.
    const AdifImportResult result = import("<ADIF_VER:5>3.1.4<EOH>\r\n");
    EXPECT_EQ(result.records, 0);
    EXPECT_FALSE(result.modified());
    EXPECT_EQ(readBytes(errorListPath()), kErrorListHeader);
}

struct RefusalCase {
    const char* name;
    QString fileName; // relative to the program directory; empty stays empty
    bool removeTemplate;
    // Compared in every case, whereas an empty expected text means that the message is not
    // checked.
    QuorvelError::Kind kind;
    QString text; // expected message; "%1" stands for the file name
};

class ImportRefusals : public ImportFile, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ImportRefusals, ChangeNothing) {
    const RefusalCase& c = GetParam();
    // A valid file is written in every case, so a missing template is the only thing wrong in the
    // case that removes it.
    writeBytes(adifPath(), kDl);
    // SetUp has loaded the log by now, so only the import itself can miss the template.
    if (c.removeTemplate)
        QFile::remove(templatePath());
    const LogTable before = log;
    // Joining an empty name to the directory would give the path of the directory, not the missing
    // name this case is about.
    const QString fileName = c.fileName.isEmpty() ? QString() : home.filePath(c.fileName);
    AdifImportResult result;
    try {
        ImportAdifFile(log, fileName, ProgramPaths::portable(home.path()), result);
        ADD_FAILURE() << "no failure";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), c.kind);
        if (!c.text.isEmpty()) {
            // The file name is put in only where the text has a place for it, since arg() warns
            // about a string without a marker.
            EXPECT_EQ(error.userText(), c.text.contains(u"%1") ? c.text.arg(fileName) : c.text);
        }
    }
    EXPECT_EQ(log, before);
    EXPECT_FALSE(QFile::exists(errorListPath()));
}

INSTANTIATE_TEST_SUITE_P(Failures, ImportRefusals,
                         testing::Values(RefusalCase{"NoFileName",
                                                     {},
                                                     false,
                                                     QuorvelError::Kind::Usage,
                                                     QStringLiteral("Wybierz plik z danymi!")},
                                         RefusalCase{
                                             "MissingFile", QStringLiteral("nie ma.adi"), false,
                                             QuorvelError::Kind::MissingFile,
                                             QStringLiteral("Plik \"%1\" nie został znaleziony!")},
                                         RefusalCase{"MissingTemplate",
                                                     QStringLiteral("log.adi"),
                                                     true,
                                                     QuorvelError::Kind::MissingFile,
                                                     {}}),
                         namedBy(&RefusalCase::name));

TEST_F(ImportFile, UnwritableErrorListStopsBeforeAnyChange) {
    // A directory of the same name keeps the error list from being opened for writing.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("bledy.txt")));
    const LogTable before = log;
    EXPECT_THROW((void)import(kDl), QuorvelError);
    // The list must therefore be opened before the first call is placed in the log.
    EXPECT_EQ(log, before);
}

TEST_F(ImportFile, ReportsProgressByBytesUpToTheFileSize) {
    std::string adif = "<EOH>\r\n";
    // Some 3 MiB of records, enough for the import to report at least four times on its way.
    while (adif.size() < 3 * 1024 * 1024)
        adif += kW + "\r\n";
    writeBytes(adifPath(), adif);
    std::vector<std::pair<qint64, qint64>> steps;
    AdifImportResult result;
    ImportAdifFile(log, adifPath(), ProgramPaths::portable(home.path()), result,
                   [&](qint64 done, qint64 total) { steps.emplace_back(done, total); });
    // Stops the test here on too few steps, because front() and back() must not be called on an
    // empty list.
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps.front().first, 0);
    EXPECT_EQ(steps.back().first, qint64(adif.size()));
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].second, qint64(adif.size()));
        if (i > 0) {
            // Equal neighbours are allowed; progress may stand still but must not go back.
            EXPECT_GE(steps[i].first, steps[i - 1].first);
        }
    }
}

} // namespace
