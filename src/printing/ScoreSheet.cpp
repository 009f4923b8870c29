// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/ScoreSheet.h"

#include "core/Cp1250.h"
#include "core/FixedText.h"
#include "core/Score.h"
#include "core/ScoreTexts.h"
#include "printing/PrintTexts.h"

#include <array>

namespace {

// Refuses a landscape page, otherwise draws the heading and then four columns, each with entity
// rows above zone rows, at fixed design positions. Frame lines and rows are separate texts of 36
// characters in the same fixed-width font, so the vertical bars line up only while widths, font
// and column positions agree. Both the position and the table row of an entry follow from its
// column and a k counted from 1.
constexpr int kColumns = 4;
constexpr int kColumnStep = 550;
constexpr int kLeft = 100;
// The last row, k = 100, is printed at 25 * 100 + 325 = 2825, one step above the frame line at
// 2850; more rows would run into the zone block.
constexpr int kEntitiesPerColumn = 100;
constexpr int kZonesPerColumn = 10;
constexpr int kRowStep = 25;
constexpr int kEntityTop = 325; // row k of a column is printed at kEntityTop + 25k
// Zone rows fall at 2925 to 3150, between the frame lines at 2900 and 3175.
constexpr int kZoneTop = 2900;

struct FrameLine {
    int y;
    const char* text;
};

// The frame of one grid column; the five band columns read 80, 40, 20, 15, 10 downwards.
constexpr std::array<FrameLine, 8> kFrame{{
    {250, "+----------------------------------+"},
    {275, "|  Pfx  | Podmiot        |8|4|2|1|1|"},
    {300, "|       |                |0|0|0|5|0|"},
    {325, "+-------+----------------+---------+"},
    {2850, "+-------+----------------+---------+"},
    {2875, "|  CQZ  | Prefiksy       |         |"},
    {2900, "+-------+----------------+---------+"},
    {3175, "+----------------------------------+"},
}};

// Columns 0 to 3 start at 100, 650, 1200 and 1750.
int columnX(int column) {
    return kColumnStep * column + kLeft;
}

// "x|" for each band the row was worked on, " |" for the others, 80m first.
std::string bandMarks(const LogRow& row) {
    std::string marks;
    for (const Band band : kAllBands)
        marks += row.isWorked(band) ? "x|" : " |";
    return marks;
}

// 1 + 24 + 1 characters and two for each of the five bands make 36, the width of a frame line.
std::string entityLine(const LogRow& row) {
    return "|" + padCut(row.label(), 24) + "|" + bandMarks(row);
}

std::string zoneLine(const LogRow& row) {
    // Padded before it is cut, so that even a short label yields the 22 characters taken from
    // position 2; the two dropped ones are replaced by blanks.
    const std::string label = padCut(row.label(), 24);
    return "|  " + label.substr(2, 22) + "|" + bandMarks(row);
}

void printHeading(Printer& printer, const LogTable& table, const std::string& stationCall,
                  const std::string& dateText) {
    const Score worked = computeScore(table, ScoreFilter::All);
    const std::string verifiedText = formatScore(worked).verifiedPoints;
    // All worked points less the verified ones, whatever filter the main window shows.
    const int toVerify = worked.totals().points() - worked.verifiedPoints;

    printer.setFont(kPrintFont, 10, false);
    printer.text(200, 125, toCp1250(QStringLiteral("Quorvel - zestawienie podmiotów DXCC dla: ")));
    printer.setFont(kPrintFont, 16, true);
    printer.text(1400, 120, printedCall(stationCall));
    printer.setFont(kPrintFont, 10, false);
    printer.text(200, 200, kDateLabel + dateText);
    printer.text(700, 200, "Punkty zweryfikowowane: " + verifiedText);
    printer.text(1500, 200, "Punkty do zweryfikowowania: " + std::to_string(toVerify));
}

void printGrid(Printer& printer, const LogTable& table) {
    printer.setFont(kPrintFont, 6, false);
    for (int column = 0; column < kColumns; ++column)
        for (const FrameLine& line : kFrame)
            printer.text(columnX(column), line.y, line.text);
    for (int column = 0; column < kColumns; ++column)
        for (int k = 1; k <= kEntitiesPerColumn; ++k) {
            // Column 2 with k = 5 asks for entity 205; the four columns together cover 1 to 400.
            const int row = LogTable::entityRowNumber(kEntitiesPerColumn * column + k);
            printer.text(columnX(column), kRowStep * k + kEntityTop, entityLine(table.row(row)));
        }
    for (int column = 0; column < kColumns; ++column)
        for (int k = 1; k <= kZonesPerColumn; ++k) {
            // Column 3 with k = 10 asks for zone 40, the last one.
            const int row = LogTable::zoneRowNumber(kZonesPerColumn * column + k);
            printer.text(columnX(column), kRowStep * k + kZoneTop, zoneLine(table.row(row)));
        }
}

} // namespace

PrintOutcome PrintScoreSheet(Printer& printer, const LogTable& table,
                             const std::string& stationCall, const std::string& dateText) {
    // Decided before begin(), so a refused sheet never starts a print job.
    if (landscapeVerdict(printer, LandscapeRule::Refuse) == LandscapeVerdict::Refuse)
        return PrintOutcome::RefusedLandscape;
    printer.begin();
    printHeading(printer, table, stationCall, dateText);
    printGrid(printer, table);
    printer.end();
    return PrintOutcome::Printed;
}
