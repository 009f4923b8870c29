// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImport.h"
#include "adif/AdifImportSummary.h"
#include "common/CaseName.h"
#include "core/LogFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Real exports of logging programs and confirmation services (tests/fixtures/adif-real, sources
// in its README), imported into a log made from the delivered template. The expected cells
// were worked out by hand from each record and the template's rows.

namespace {

struct Cell {
    int row;
    Band band;
    const char* call;
};

struct RealExport {
    const char* name;
    const char* file;
    const char* sources; // --confirmed-by
    bool lookup;
    long long records;
    long long notConfirmed;
    long long otherBand;
    long long errorEntries;
    long long alreadyFilled;
    long long fromLookup;
    std::vector<Cell> cells;
    bool lacksDxccAndZone = false;
};

// Template rows of the entities the files name.
constexpr int kAlaska = 191, kAsiaticRussia = 264, kAustria = 203, kBulgaria = 200, kCanada = 275,
              kChina = 71, kDenmark = 212, kGermany = 94, kHawaii = 186, kKazakhstan = 266,
              kPoland = 233, kSeychelles = 230, kSweden = 232, kUsa = 302;
constexpr int zone(int z) {
    return LogTable::zoneRowNumber(z);
}

const std::vector<RealExport> kExports{
    // QSL_RCVD is LoTW's own confirmation there; without DXCC and CQZ nothing is placed...
    {"LotwWithoutDetails", "lotw-no-details.adi", "qsl", false, 7, 2, 1, 8, 0, 0, {}, true},
    // ...unless the call signs say where: AG5, VE3 and WB0 are CQ zone 4 by the country file,
    // N4 zone 5; WB0RLJ finds the 40 m United States cell taken by N4EEB.
    {"LotwWithoutDetailsByCallSign",
     "lotw-no-details.adi",
     "qsl",
     true,
     7,
     2,
     1,
     0,
     1,
     7,
     {{kUsa, 5, "AG5JU"},
      {zone(4), 5, "AG5JU"},
      {kCanada, 3, "VE3XNS"},
      {zone(4), 3, "VE3XNS"},
      {kUsa, 2, "N4EEB"},
      {zone(5), 2, "N4EEB"},
      {zone(4), 2, "WB0RLJ"}},
     true},
    // 30 m passed over; on 80 m SP7MJ finds zone 15 taken by OE3UKW and the second OZ4TX
    // contact finds both cells taken by the first.
    {"LotwWithDetails",
     "lotw-qsl-details.adi",
     "qsl",
     false,
     6,
     0,
     1,
     0,
     3,
     0,
     {{kAustria, 1, "OE3UKW"},
      {zone(15), 1, "OE3UKW"},
      {kPoland, 1, "SP7MJ"},
      {kDenmark, 1, "OZ4TX"},
      {zone(14), 1, "OZ4TX"},
      {kGermany, 3, "DJ5TD"},
      {zone(14), 3, "DJ5TD"}}},
    {"SatelliteOn13cm", "lotw-satellite-13cm.adi", "qsl", false, 2, 0, 2, 0, 0, 0, {}},
    // Only LoTW confirmed these; paper cards were not received.
    {"WebLogbookPaperCardsOnly", "web-logbook-qrz.adi", "qsl", false, 5, 5, 0, 0, 0, 0, {}},
    {"WebLogbookWithLotw",
     "web-logbook-qrz.adi",
     "qsl,lotw",
     false,
     5,
     1,
     1,
     0,
     0,
     0,
     {{kAsiaticRussia, 4, "R9MJ"},
      {zone(17), 4, "R9MJ"},
      {kChina, 4, "BA9TX"},
      {zone(23), 4, "BA9TX"},
      {kAlaska, 5, "NL8F"},
      {zone(1), 5, "NL8F"}}},
    {"DesktopUtf8PaperCardsOnly", "desktop-log4om-utf8.adi", "qsl", false, 4, 4, 0, 0, 0, 0, {}},
    // SV2HJW (eQSL) finds 20 m zone 20 taken by LZ1GU.
    {"DesktopUtf8WithLotwAndEqsl",
     "desktop-log4om-utf8.adi",
     "lotw,eqsl",
     false,
     4,
     1,
     0,
     0,
     1,
     0,
     {{kPoland, 3, "SP0WRTC"},
      {zone(15), 3, "SP0WRTC"},
      {kBulgaria, 3, "LZ1GU"},
      {zone(20), 3, "LZ1GU"},
      {236, 3, "SV2HJW"}}},
    {"ContestLogger", "contest-tr4qt.adi", "qsl,lotw,eqsl", true, 1, 1, 0, 0, 0, 0, {}, true},
    {"RecordWithoutHeader", "logger32-no-header.adi", "qsl,lotw,eqsl", false, 1, 1, 0, 0, 0, 0, {}},
    // A web logger's export, one field a line: LoTW confirmed, paper cards not received.
    {"WebLoggerPaperCardsOnly", "web-logger-cloudlog.adi", "qsl", false, 5, 5, 0, 0, 0, 0, {}},
    // WG0AT has no LoTW confirmation; KH7Q finds both 15 m cells of Hawaii taken by KH7M.
    {"WebLoggerWithLotw",
     "web-logger-cloudlog.adi",
     "lotw",
     false,
     5,
     1,
     0,
     0,
     2,
     0,
     {{kSweden, 3, "SM2M"},
      {zone(14), 3, "SM2M"},
      {kHawaii, 4, "KH7M"},
      {zone(31), 4, "KH7M"},
      {kUsa, 5, "N6ARA"},
      {zone(5), 5, "N6ARA"}}},
    // S79KW only sent an eQSL; UN7ZV's came back.
    {"WebLoggerEqslOnly",
     "web-logger-cloudlog-eqsl.adi",
     "eqsl",
     false,
     2,
     1,
     0,
     0,
     0,
     0,
     {{kKazakhstan, 3, "UN7ZV"}, {zone(17), 3, "UN7ZV"}}},
    {"WebLoggerLotwAndEqsl",
     "web-logger-cloudlog-eqsl.adi",
     "lotw,eqsl",
     false,
     2,
     0,
     0,
     0,
     0,
     0,
     {{kSeychelles, 3, "S79KW"},
      {zone(39), 3, "S79KW"},
      {kKazakhstan, 3, "UN7ZV"},
      {zone(17), 3, "UN7ZV"}}},
    // A remote-station service: no DXCC and no CQZ; the one LoTW confirmation, KF8DQU on 20 m,
    // makes an entity and a zone entry...
    {"RemoteStationLotw", "web-remote-station.adi", "lotw", false, 3, 2, 0, 2, 0, 0, {}, true},
    // ...or, by the country file, the United States in zone 4 (KF8 is zone 4 there).
    {"RemoteStationLotwByCallSign",
     "web-remote-station.adi",
     "lotw",
     true,
     3,
     2,
     0,
     0,
     0,
     2,
     {{kUsa, 3, "KF8DQU"}, {zone(4), 3, "KF8DQU"}},
     true},
    // Digital-mode and contest loggers write no confirmation at all.
    {"DigitalModeLogger", "digital-wsjtx.adi", "qsl,lotw,eqsl", true, 3, 3, 0, 0, 0, 0, {}, true},
    {"DigitalModeLoggerOn6m",
     "digital-jtdx.adi",
     "qsl,lotw,eqsl",
     true,
     3,
     3,
     0,
     0,
     0,
     0,
     {},
     true},
    {"ContestLoggerWithZones",
     "contest-n1mm.adi",
     "qsl,lotw,eqsl",
     true,
     2,
     2,
     0,
     0,
     0,
     0,
     {},
     true},
};

class RealExports : public testing::TestWithParam<RealExport> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), templatePath()));
    }
    QString templatePath() const { return m_home.filePath(QStringLiteral("quorvel.csv")); }

    QTemporaryDir m_home;
};

TEST_P(RealExports, FillTheCellsWorkedOutByHand) {
    const RealExport& c = GetParam();
    LogTable log = LoadLog(templatePath(), templatePath()).table;
    LogTable expected = log;
    for (const Cell& cell : c.cells)
        expected.row(cell.row).call(cell.band) = cell.call;

    AdifImportOptions options;
    options.confirmedBy = *parseConfirmationList(QString::fromLatin1(c.sources));
    options.callLookup = c.lookup;
    options.ctyFile = QStringLiteral(QUORVEL_TEST_FIXTURES "/cty/cty-excerpt.csv");
    AdifImportResult result;
    ImportAdifFile(log, QStringLiteral(QUORVEL_TEST_FIXTURES "/adif-real/") + c.file,
                   ProgramPaths::portable(m_home.path()), result, {}, options);

    EXPECT_EQ(log, expected);
    EXPECT_EQ(result.records, c.records);
    EXPECT_EQ(result.notConfirmed, c.notConfirmed);
    EXPECT_EQ(result.otherBand, c.otherBand);
    EXPECT_EQ(result.errorEntries, c.errorEntries);
    EXPECT_EQ(result.alreadyFilled, c.alreadyFilled);
    EXPECT_EQ(result.fromCallLookup(), c.fromLookup);
    long long points = 0;
    for (const Cell& cell : c.cells)
        points += LogTable::isZoneRow(cell.row) ? 15 : 1;
    EXPECT_EQ(result.pointsAdded(), points);
    EXPECT_EQ(!missingFieldsText(result).isEmpty(), c.lacksDxccAndZone);
}

INSTANTIATE_TEST_SUITE_P(Files, RealExports, testing::ValuesIn(kExports),
                         namedBy(&RealExport::name));

} // namespace
