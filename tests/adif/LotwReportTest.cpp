// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/LotwReport.h"
#include "adif/AdifImport.h"
#include "adif/AdifImportSummary.h"
#include "common/CaseName.h"
#include "common/TestFiles.h"
#include "core/LogFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

// A report downloaded from LoTW carries LoTW's own confirmation in QSL_RCVD: it counts under
// the LoTW source and, as it always did, under the paper card; the summary names it LoTW.
// Real reports in tests/fixtures/adif-real (sources in its README), and small inline files.

namespace {

// Checks that an ADIF file is recognised as a LoTW report by its header, and that this decides
// which source its QSL_RCVD confirmations are counted under. The header cases call the recogniser
// directly. The import cases run a whole import: a copy of the template is loaded into a table,
// the file is imported into it with the chosen sources, and the counts and the summary text are
// compared. The template copy must be in place before the table is loaded, and inline text must be
// on disk before the import.
struct HeaderCase {
    const char* name;
    std::string header;
    bool lotwReport;
};

class LotwReportHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(LotwReportHeader, IsKnownByItsTitleOrItsFields) {
    EXPECT_EQ(isLotwReportHeader(GetParam().header), GetParam().lotwReport);
}

// The negative cases mark the limits: the title counts when blank lines precede it but not after
// other text, and a PROGRAMID whose value is LoTW is not enough without a field named APP_LoTW_.
INSTANTIATE_TEST_SUITE_P(
    Headers, LotwReportHeader,
    testing::Values(
        HeaderCase{"Title", "ARRL Logbook of the World Status Report\nGenerated at 2022-05-27\n",
                   true},
        HeaderCase{"TitleAfterBlankLines", "\r\n  ARRL Logbook of the World Status Report\r\n",
                   true},
        HeaderCase{"LotwFieldInAnyCase", "Some program\n<app_lotw_numrec:1>5\n", true},
        HeaderCase{"LotwFieldAfterOthers", "<ADIF_VER:5>3.1.4 <APP_LoTW_LASTQSL:19>x", true},
        HeaderCase{"OtherProgramsFields", "<ADIF_VER:5>3.1.4 <APP_LOGGER_X:1>1 <PROGRAMID:4>LoTW",
                   false},
        HeaderCase{"TitleNotFirst", "Export of my log\nARRL Logbook of the World Status Report\n",
                   false},
        HeaderCase{"NoHeader", "", false}),
    namedBy(&HeaderCase::name));

struct ReportCase {
    const char* name;
    std::string file; // a fixture of adif-real, or inline text when it holds "<"
    const char* sources;
    bool lookup;
    // Slot 0 is the paper card and slot 1 LoTW. The figures do not depend on the sources chosen:
    // the report with details gives 6 under LoTW even when just eQSL is accepted.
    std::array<long long, 3> confirmed; // by ConfirmationSource, as the summary names them
    // Records whose confirmation the chosen sources do not accept, so the same 6 records can stand
    // in both figures when a LoTW report is imported under "eqsl", and then no cell is filled.
    long long notConfirmed;
    long long cells; // entity and zone cells filled
    bool lotwReport;
};

class LotwReports : public testing::TestWithParam<ReportCase> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no case goes on without
        // its template.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"),
                                m_home.filePath(QStringLiteral("quorvel.csv"))));
    }
    // A new directory per case, removed with the fixture. It takes the template copy and the
    // inline file, so cases cannot see each other's files.
    QTemporaryDir m_home;
};

// Holds the title but no APP_LoTW_ field, so a case built on it proves that the title alone is
// enough.
const std::string kLotwHeader = "ARRL Logbook of the World Status Report\r\nGenerated at "
                                "2026-12-01 10:00:00\r\n\r\n<PROGRAMID:4>LoTW\r\n<eoh>\r\n";
// Has no header, so that a case can put its own in front. Accepted, it fills two cells: the entity
// from DXCC 230 and the zone from CQZ 14.
const std::string kCardRecord =
    "<CALL:5>DL1AA <BAND:3>20M <DXCC:3>230 <CQZ:2>14 <QSL_RCVD:1>Y <eor>\r\n";

TEST_P(LotwReports, CountQslRcvdAsLotwAndStillAsPaperCard) {
    const ReportCase& c = GetParam();
    // A "<" tells ADIF text from a file name, so a fixture's name must not contain one.
    const QString adif =
        c.file.find('<') == std::string::npos
            ? QStringLiteral(QUORVEL_TEST_FIXTURES "/adif-real/") + QString::fromStdString(c.file)
            : m_home.filePath(QStringLiteral("inline.adi"));
    if (c.file.find('<') != std::string::npos)
        writeBytes(adif, c.file);
    const QString templatePath = m_home.filePath(QStringLiteral("quorvel.csv"));
    LogTable log = LoadLog(templatePath, templatePath).table;
    AdifImportOptions options;
    // The result is dereferenced at once, so the sources of a case must be a list the parser
    // accepts.
    options.confirmedBy = *parseConfirmationList(QString::fromLatin1(c.sources));
    // With lookup on, the report without details can still fill 7 cells, its entities and zones
    // coming from the call signs.
    options.callLookup = c.lookup;
    options.ctyFile = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");
    AdifImportResult result;
    ImportAdifFile(log, adif, ProgramPaths::portable(m_home.path()), result, {}, options);

    EXPECT_EQ(result.confirmed, c.confirmed);
    EXPECT_EQ(result.notConfirmed, c.notConfirmed);
    EXPECT_EQ(result.filledEntities + result.filledZones, c.cells);
    EXPECT_EQ(result.lotwReport, c.lotwReport);
    const QString summary = importSummaryText(result, options, QStringLiteral("bledy.txt"));
    // Compared with the flag rather than just expected, so the sentence must also be absent when
    // the file is no LoTW report.
    EXPECT_EQ(summary.contains(QStringLiteral("Raport LoTW: jego QSL_RCVD to potwierdzenie LoTW")),
              c.lotwReport)
        << summary.toStdString();
}

// The real reports' figures under "qsl" are those of the real-exports table: 7 cells of the
// report with QSL details, 7 of the one without by the call signs.
INSTANTIATE_TEST_SUITE_P(
    Files, LotwReports,
    testing::Values(
        ReportCase{"WithDetailsUnderPaperCard",
                   "lotw-qsl-details.adi",
                   "qsl",
                   false,
                   {0, 6, 0},
                   0,
                   7,
                   true},
        ReportCase{
            "WithDetailsUnderLotw", "lotw-qsl-details.adi", "lotw", false, {0, 6, 0}, 0, 7, true},
        ReportCase{"WithDetailsUnderEqslOnly",
                   "lotw-qsl-details.adi",
                   "eqsl",
                   false,
                   {0, 6, 0},
                   6,
                   0,
                   true},
        ReportCase{"WithoutDetailsUnderLotwByCallSign",
                   "lotw-no-details.adi",
                   "lotw",
                   true,
                   {0, 5, 0},
                   2,
                   7,
                   true},
        ReportCase{
            "TitleLineOnly", kLotwHeader + kCardRecord, "lotw", false, {0, 1, 0}, 0, 2, true},
        ReportCase{"LotwFieldInHeaderOnly",
                   "<APP_LoTW_NUMREC:1>1 <EOH>\r\n" + kCardRecord,
                   "lotw",
                   false,
                   {0, 1, 0},
                   0,
                   2,
                   true},
        // Anywhere else QSL_RCVD is a paper card, also beside LoTW fields in a record.
        ReportCase{"OtherFileUnderLotw",
                   "<ADIF_VER:5>3.1.4 <EOH>\r\n<APP_LoTW_MODEGROUP:2>CW " + kCardRecord,
                   "lotw",
                   false,
                   {1, 0, 0},
                   1,
                   0,
                   false},
        ReportCase{"OtherFileUnderPaperCard",
                   "<EOH>\r\n" + kCardRecord,
                   "qsl",
                   false,
                   {1, 0, 0},
                   0,
                   2,
                   false}),
    namedBy(&ReportCase::name));

} // namespace
