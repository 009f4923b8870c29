#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "core/Cp1250.h"
#include "core/FixedText.h"
#include "core/LogFile.h"
#include "core/TextFile.h"
#include "printing/BandListPrintout.h"
#include "printing/OperationsRecorder.h"
#include "printing/QtPdfPrintout.h"
#include "printing/ScoreSheet.h"

#include <QDir>
#include <functional>

namespace {

struct PrintOptions {
    QCommandLineOption sheet{QStringLiteral("sheet")};
    QCommandLineOption band{QStringLiteral("band"), {}, QStringLiteral("band")};
    QCommandLineOption list{QStringLiteral("list"), {}, QStringLiteral("list")};
    QCommandLineOption layout{QStringLiteral("layout"), {}, QStringLiteral("layout")};
    QCommandLineOption kind{QStringLiteral("kind"), {}, QStringLiteral("kind")};
    QCommandLineOption call{QStringLiteral("call"), {}, QStringLiteral("call")};
    QCommandLineOption date{QStringLiteral("date"), {}, QStringLiteral("text"), todayShortDate()};
    QCommandLineOption ops{QStringLiteral("ops")};

    void addTo(QCommandLineParser& parser) const {
        parser.addOptions({sheet, band, list, layout, kind, call, date, ops});
    }
};

template <typename T>
T choice(const QCommandLineParser& parser, const QCommandLineOption& option,
         std::initializer_list<std::pair<const char*, T>> choices) {
    const QString value = parser.value(option);
    QStringList names;
    for (const auto& [name, result] : choices) {
        if (value == QLatin1String(name))
            return result;
        names << QLatin1String(name);
    }
    throw CliUsageError(QStringLiteral("--%1 takes %2")
                            .arg(option.names().first(), names.join(QLatin1String(", "))));
}

using Draw = std::function<void(Printer&)>;

// The band list printout the options name, read from the log as the band list shows it.
BandListPrintout bandListPrintout(const QCommandLineParser& parser, const PrintOptions& options,
                                  const LogTable& table) {
    for (const QCommandLineOption* option : {&options.list, &options.layout, &options.kind})
        if (!parser.isSet(*option))
            throw CliUsageError(QStringLiteral("--band needs --%1").arg(option->names().first()));
    const Band band = bandFromName(toCp1250(parser.value(options.band)));
    if (band == 0)
        throw CliUsageError(QStringLiteral("--band takes 80m, 40m, 20m, 15m or 10m"));
    const BandListKind list = choice<BandListKind>(
        parser, options.list,
        {{"entities", BandListKind::Entities}, {"zones", BandListKind::Zones}});
    BandListPrintout printout = bandListPrintoutFor(table, band, list);
    printout.layout = choice<BandListLayout>(
        parser, options.layout,
        {{"normal", BandListLayout::Normal}, {"simplified", BandListLayout::Simplified}});
    printout.kind = choice<PrintKind>(parser, options.kind,
                                      {{"complete", PrintKind::Complete},
                                       {"verified", PrintKind::Verified},
                                       {"to-verify", PrintKind::ToVerify}});
    return printout;
}

// Draws on the recorder or on a PDF page, then writes OUT in one go.
void printTo(const QString& fileName, bool operations, const Draw& draw) {
    if (operations) {
        OperationsRecorder recorder;
        draw(recorder);
        const QByteArray lines = recorder.jsonLines();
        writeFileAtomically(fileName, std::string(lines.constData(), size_t(lines.size())));
        return;
    }
    QtPdfPrintout pdf;
    draw(pdf.printer());
    writeFileAtomically(fileName, std::string(pdf.bytes().constData(), size_t(pdf.bytes().size())));
}

} // namespace

int runPrintCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    const PrintOptions options;
    options.addTo(parser);
    parseCommandArguments(parser, arguments, 2);
    const bool sheet = parser.isSet(options.sheet);
    if (sheet == parser.isSet(options.band))
        throw CliUsageError(QStringLiteral("print takes either --sheet or --band"));
    if (sheet &&
        (parser.isSet(options.list) || parser.isSet(options.layout) || parser.isSet(options.kind)))
        throw CliUsageError(QStringLiteral("--list, --layout and --kind go with --band"));
    const QString logFile = parser.positionalArguments().at(0);
    const QString outFile = parser.positionalArguments().at(1);
    const std::string stationCall = toUpperAscii(toCp1250(parser.value(options.call)));
    const std::string dateText = toCp1250(parser.value(options.date));
    refuseOutputOverLog(context, logFile, outFile);
    const LoadedLog log = loadLogForCli(context, logFile);

    Draw draw;
    if (sheet) {
        draw = [&](Printer& printer) {
            PrintScoreSheet(printer, log.table, stationCall, dateText);
        };
    } else {
        BandListPrintout printout = bandListPrintout(parser, options, log.table);
        printout.stationCall = stationCall;
        printout.dateText = dateText;
        draw = [printout](Printer& printer) { PrintBandList(printer, printout); };
    }
    printTo(outFile, parser.isSet(options.ops), draw);
    context.out << "Wydruk zapisano do pliku " << QDir::toNativeSeparators(outFile) << "\n";
    return 0;
}
