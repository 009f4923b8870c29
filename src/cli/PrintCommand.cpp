// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/Cp1250.h"
#include "core/DateText.h"
#include "core/FixedText.h"
#include "core/LogFile.h"
#include "printing/BandListPrintout.h"
#include "printing/OperationsRecorder.h"
#include "printing/ScoreSheet.h"
#include "printing/qt/QtPdfPrintout.h"

#include <QDir>
#include <functional>

namespace {

using Draw = std::function<void(Printer&)>;

// What the options say of a band list printout, checked before any file is read.
struct BandListChoice {
    // Zero means no band; bandFromName returns it for a name it does not know.
    Band band = 0;
    SlotKind list = SlotKind::Entity;
    BandListLayout layout = BandListLayout::Normal;
    PrintKind kind = PrintKind::Complete;
};

// Each of the three other options is mandatory with --band, so the defaults of BandListChoice
// never stand in for a missing one.
BandListChoice bandListChoice(const QCommandLineParser& parser) {
    for (const char* option : {"list", "layout", "kind"})
        if (!optionSet(parser, option))
            throw CliUsageError(
                QStringLiteral("Opcja --band wymaga opcji --%1.").arg(QLatin1String(option)));
    BandListChoice choice;
    choice.band = bandFromName(toCp1250(parser.value(QStringLiteral("band"))));
    // Has to come before the choice is used: 0 is not a band that can be printed.
    if (choice.band == 0)
        throwBadChoice("band", {QStringLiteral("80m"), QStringLiteral("40m"), QStringLiteral("20m"),
                                QStringLiteral("15m"), QStringLiteral("10m")});
    choice.list = optionChoice<SlotKind>(
        parser, "list", {{"entities", SlotKind::Entity}, {"zones", SlotKind::Zone}});
    choice.layout = optionChoice<BandListLayout>(
        parser, "layout",
        {{"normal", BandListLayout::Normal}, {"simplified", BandListLayout::Simplified}});
    choice.kind = optionChoice<PrintKind>(parser, "kind",
                                          {{"complete", PrintKind::Complete},
                                           {"verified", PrintKind::Verified},
                                           {"to-verify", PrintKind::ToVerify}});
    return choice;
}

// Draws on the recorder or on a PDF page, then writes OUT in one go.
void printTo(CliContext& context, const QString& fileName, bool operations, const Draw& draw) {
    if (operations) {
        OperationsRecorder recorder;
        // The drawing is completed in memory first, so an exception from it leaves OUT untouched.
        draw(recorder);
        const QByteArray lines = recorder.jsonLines();
        writeOutput(context, fileName, lines.toStdString());
        return;
    }
    QtPdfPrintout pdf;
    // The bytes are taken only after drawing has ended, since they hold the whole document.
    draw(pdf.printer());
    writeOutput(context, fileName, pdf.bytes().toStdString());
}

} // namespace

// Settles the options, reads the log, then wraps either printout in a Draw function. That lets
// printTo choose the recorder or the PDF without knowing what is drawn.
int runPrintCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "print", arguments);
    const bool sheet = optionSet(parser, "sheet");
    // Equal values mean both options or neither, so one comparison enforces exactly one of them.
    if (sheet == optionSet(parser, "band"))
        throw CliUsageError(
            QStringLiteral("Polecenie print wymaga jednej z opcji --sheet i --band."));
    if (sheet &&
        (optionSet(parser, "list") || optionSet(parser, "layout") || optionSet(parser, "kind")))
        throw CliUsageError(QStringLiteral("Opcje --list, --layout i --kind idą tylko z --band."));
    const QString logFile = parser.positionalArguments().at(0);
    const QString outFile = parser.positionalArguments().at(1);
    const bool json = optionSet(parser, "json");
    // The JSON answer goes to standard output itself and would mix with the printout.
    if (json && isStandardOutput(outFile))
        throw CliUsageError(
            QStringLiteral("Z opcją --json wydruk nie może iść na standardowe wyjście."));
    const std::string stationCall = toUpperAscii(toCp1250(optionValue(parser, "call", {})));
    const std::string dateText = toCp1250(optionValue(parser, "date", todayDateText()));
    // Done before the log is read and long before OUT is written, so a refused name costs nothing.
    refuseOutputOverLog(context, logFile, outFile);
    // For a sheet this is a default value that is not read later; for a band list the options are
    // checked here, ahead of the file.
    const BandListChoice choice = sheet ? BandListChoice{} : bandListChoice(parser);
    const LogTable log = readLogForCli(context, logFile);

    Draw draw;
    if (sheet) {
        // Capturing by reference works because the log, call and date live in the function's outer
        // scope, which is still active when printTo runs the drawing.
        draw = [&](Printer& printer) {
            PrintScoreSheet(printer, log, stationCall, dateText);
        };
    } else {
        BandListPrintout printout = bandListPrintoutFor(log, choice.band, choice.list);
        printout.layout = choice.layout;
        printout.kind = choice.kind;
        printout.stationCall = stationCall;
        printout.dateText = dateText;
        // Captured by value: `printout` ends with this block, before printTo calls the function,
        // so a reference would dangle.
        draw = [printout](Printer& printer) { PrintBandList(printer, printout); };
    }
    // Chooses the output form alone; the same drawing code serves both.
    const bool operations = optionSet(parser, "ops");
    printTo(context, outFile, operations, draw);
    if (json)
        writeJson(
            context.out,
            {{"log", logFile}, {"output", outFile}, {"format", operations ? "operations" : "pdf"}});
    else
        reportWritten(context, outFile,
                      QStringLiteral("Wydruk zapisano do pliku ") +
                          QDir::toNativeSeparators(outFile));
    return 0;
}
