// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/Cp1250.h"
#include "core/Score.h"
#include "core/ScoreTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Computes the score of a log, optionally for verified or unverified contacts alone, and prints it
// as JSON or as a text grid. The log is only read. One Score feeds both forms: the JSON takes its
// numbers directly, while the table prints texts prepared by formatScore.
QJsonObject bandObject(const BandScore& score) {
    return {{"zones", score.zones},
            {"zone_points", score.zonePoints()},
            {"entities", score.entities},
            {"points", score.points()}};
}

QJsonObject scoreJson(const Score& score, ScoreFilter filter) {
    QJsonArray bands;
    for (const Band band : kAllBands) {
        QJsonObject object = bandObject(score.band(band));
        // Added here rather than in bandObject, because the totals use the same object and have no
        // band.
        object.insert("band", nameText(bandName(band)));
        bands.append(object);
    }
    return {{"filter", scoreFilterName(filter)},
            {"bands", bands},
            {"totals", bandObject(score.totals())},
            {"verified_points", score.verifiedPoints}};
}

// The grid as the main window shows it, one band a line.
void printScoreTable(QTextStream& out, const Score& score) {
    const ScoreTexts texts = formatScore(score);
    for (const char* heading : kScoreGridHeadings)
        out << QString::fromLatin1(heading).rightJustified(int(kGridCellWidth));
    out << "\n";
    for (const Band band : kAllBands) {
        // Band values start at 1 and the arrays at 0, so band 1 takes element 0, here and for the
        // cells below.
        out << QString::fromLatin1(kScoreGridBandLabels[size_t(band - 1)])
                   .rightJustified(int(kGridCellWidth));
        // Cells are printed as formatScore gives them, without padding; headings, labels and
        // totals are padded here to kGridCellWidth.
        for (const std::string& cell : texts.grid[size_t(band - 1)])
            out << toUnicode(cell);
        out << "\n";
    }
    out << QString::fromLatin1(kTotalsHeading).rightJustified(int(kGridCellWidth));
    for (const std::string& cell : texts.totals)
        out << toUnicode(cell).rightJustified(int(kGridCellWidth));
    out << "\n\nZweryfikowane punkty: " << toUnicode(texts.verifiedPoints) << "\n";
}

} // namespace

int runScoreCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "score", arguments);
    // Without --filter the whole log counts; optionChoice maps a given name to its value.
    const ScoreFilter filter =
        optionSet(parser, "filter")
            ? optionChoice<ScoreFilter>(parser, "filter",
                                        {{"all", ScoreFilter::All},
                                         {"unverified", ScoreFilter::Unverified},
                                         {"verified", ScoreFilter::Verified}})
            : ScoreFilter::All;
    const LogTable log = readLogForCli(context, parser.positionalArguments().at(0));
    const Score score = computeScore(log, filter);
    // Indented, unlike the compact default of writeJson, as this is one nested object rather than
    // a stream.
    if (optionSet(parser, "json"))
        writeJson(context.out, scoreJson(score, filter), QJsonDocument::Indented);
    else
        printScoreTable(context.out, score);
    return 0;
}
