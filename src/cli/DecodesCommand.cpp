// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "cluster/client/SpotWatch.h"
#include "core/Cp1250.h"
#include "core/QuorvelError.h"
#include "wsjtx/DecodeHighlighter.h"
#include "wsjtx/WsjtxSource.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <optional>

namespace {

// Listens for WSJT-X or JTDX decodes over UDP and prints the stations that would add points to a
// log, until a limit, a closing client or a timer ends the run. The options are checked first,
// then the log is read and given to a SpotWatch. A WsjtxSource feeds decodes into that watch,
// whose signals drive the printing inside a local event loop. The highlighter shares the same
// listener and watch, so its marks are cleared before the listener closes.
struct DecodesOptions {
    QHostAddress address{QHostAddress::LocalHost};
    quint16 port = WsjtxListener::kDefaultPort;
    // When set, it takes the place of `address`; the port serves both cases.
    std::optional<QHostAddress> group;
    // Empty means no time limit.
    std::optional<int> seconds;
    std::optional<int> maxStations;
};

// "[ADDR:]PORT": "2237", "127.0.0.1:2237", "[::1]:2237".
void readUdpOption(const QString& text, DecodesOptions& options) {
    // Builds the exception without throwing it, so a bad port and a bad address share one message.
    const auto bad = [] {
        return CliUsageError(QStringLiteral("Opcja --udp przyjmuje [ADRES:]PORT z portem od 1 do "
                                            "65535, np. 127.0.0.1:2237."));
    };
    // The last colon separates the port, because an IPv6 address has colons of its own:
    // "[::1]:2237" splits into "[::1]" and "2237".
    const qsizetype colon = text.lastIndexOf(u':');
    bool isNumber = false;
    // Without a colon the index is -1, so mid(0) takes the whole text as the port.
    const uint port = text.mid(colon + 1).toUInt(&isNumber);
    // Checked while still a wide integer: 65537 cast to quint16 first would become 1 and pass.
    if (!isNumber || port == 0 || port > 65535)
        throw bad();
    options.port = quint16(port);
    if (colon < 0)
        return;
    QString host = text.left(colon);
    // QHostAddress takes IPv6 without brackets, so "[::1]" (5 characters) is cut to "::1".
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    if (!options.address.setAddress(host))
        throw bad();
}

DecodesOptions decodesOptionsFrom(const QCommandLineParser& parser) {
    DecodesOptions options;
    if (optionSet(parser, "udp"))
        readUdpOption(parser.value(QStringLiteral("udp")).trimmed(), options);
    if (optionSet(parser, "multicast")) {
        // Text that is no address gives a null QHostAddress, which is not multicast either, so one
        // test refuses both.
        const QHostAddress group(parser.value(QStringLiteral("multicast")).trimmed());
        if (!group.isMulticast())
            throw CliUsageError(QStringLiteral("Opcja --multicast przyjmuje adres grupy "
                                               "multicast, np. 239.255.0.1."));
        options.group = group;
    }
    options.seconds = positiveNumber(parser, "for");
    options.maxStations = positiveNumber(parser, "max");
    return options;
}

// An entity slot has one "dxcc" number and definite points. A zone slot has a "numbers" array,
// because the zone may be known only as a set of candidates.
QJsonObject slotJson(const SpotSlot& slot, const LogTable& table) {
    QJsonObject object{{"kind", QString::fromLatin1(slotKindName(slot.kind))},
                       {"label", toUnicode(spotSlotLabel(slot, table))}};
    if (slot.kind == SlotKind::Entity) {
        object.insert(QStringLiteral("dxcc"), slot.number);
        object.insert(QStringLiteral("points"), slot.points);
        return object;
    }
    QJsonArray numbers;
    // A sure slot gives one number, such as [14]; an unsure one lists its choices, such as [14,
    // 15], and its points become null below.
    if (slot.isSure())
        numbers.append(slot.number);
    else
        for (const int zone : slot.zoneChoices)
            numbers.append(zone);
    object.insert(QStringLiteral("numbers"), numbers);
    // Points that are not sure are not given as a number.
    object.insert(QStringLiteral("points"), slot.isSure() ? QJsonValue(slot.points) : QJsonValue());
    return object;
}

// The dial frequency and the audio offset stay separate here, unlike in the text line, which
// prints one frequency. A dial of 14074500 Hz gives "dial_khz" 14074.5.
QJsonObject decodeJson(const WsjtxDecode& decode, const SpotValue& value, const LogTable& table) {
    QJsonArray found;
    for (const SpotSlot& slot : value.slotList())
        found.append(slotJson(slot, table));
    return {{"time", decode.timeText()},
            {"source", decode.program == WsjtxProgram::Jtdx ? QStringLiteral("jtdx")
                                                            : QStringLiteral("wsjtx")},
            {"client", QString::fromUtf8(decode.clientId)},
            {"mode", decodeModeName(decode.fields.mode)},
            {"band", nameText(bandName(value.band))},
            {"dial_khz", double(decode.dialFrequencyHz) / 1000},
            {"offset_hz", qint64(decode.fields.deltaFrequencyHz)},
            {"snr", decode.fields.snr},
            {"call", QString::fromStdString(decode.call)},
            {"grid", QString::fromStdString(decode.grid)},
            {"message", decode.message()},
            {"off_air", decode.fields.offAir},
            {"slots", found},
            {"points", value.points()}};
}

// "123415  20m  14075.523 FT8  -12  VK9XY        QG62  16 pkt  strefa 30, VK9X ...  (CQ DX VK9XY
// QG62)"
QString decodeLine(const WsjtxDecode& decode, const SpotValue& value, const LogTable& table) {
    // The slots and the message go into one arg() call, which fills both places at once; a "%1"
    // inside the slots text is then not taken for a placeholder. Qt reads %10 as the tenth place,
    // not as %1 and a zero.
    return QStringLiteral("%1  %2 %3 %4 %5  %6 %7 %8 pkt  %9  (%10)")
        .arg(decode.timeText())
        .arg(nameText(bandName(value.band)))
        .arg(decode.frequencyKhz(), 10, 'f', 3)
        .arg(decodeModeName(decode.fields.mode).leftJustified(4))
        .arg(decode.fields.snr, 3)
        .arg(QString::fromStdString(decode.call).leftJustified(12))
        .arg(QString::fromStdString(decode.grid).leftJustified(4))
        .arg(value.points(), 2)
        .arg(toUnicode(spotSlotsText(value, table)), decode.message());
}

// The single outer key "logged" lets a reader of the stream tell a logged contact from a decode.
// An empty end time becomes null.
QJsonObject workedJson(const WorkedContact& contact) {
    return {{"logged",
             QJsonObject{{"call", QString::fromStdString(contact.call)},
                         {"band", nameText(bandName(contact.band))},
                         {"time_off",
                          contact.timeOff.isEmpty() ? QJsonValue() : QJsonValue(contact.timeOff)},
                         {"mode", contact.mode},
                         {"client", contact.source}}}};
}

QString workedLine(const WorkedContact& contact) {
    return QStringLiteral("%1  %2  %3  %4")
        .arg(contact.timeOff, nameText(bandName(contact.band)),
             QString::fromStdString(contact.call), workedContactMark());
}

} // namespace

int runDecodesCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "decodes", arguments);
    const DecodesOptions options = decodesOptionsFrom(parser);
    const bool json = optionSet(parser, "json");
    // Reads only: neither the lock nor a log it may write is needed (as score).
    const LogTable log = readLogForCli(context, parser.positionalArguments().at(0));
    // The watch judges against the log as read here; the command does not read the file again
    // during the run.
    SpotWatch watch(log);
    watch.prepare(optionValue(parser, "cty", {}), context.paths);
    WsjtxSource source;
    source.loadGridZones(context.paths);
    // Joined before listening starts, so the first datagram already finds its way to the watch.
    source.attachTo(watch);
    WsjtxListener& listener = source.listener();
    DecodeHighlighter highlighter(listener, watch);
    // The highlighter exists in either case; without --highlight it is merely disabled, which
    // keeps the cleanup at the end unconditional.
    highlighter.setEnabled(optionSet(parser, "highlight"));

    // A multicast group wins over the address from --udp, but the port from --udp still applies.
    const bool listening = options.group ? listener.listenMulticast(*options.group, options.port)
                                         : listener.listen(options.address, options.port);
    if (!listening)
        throw QuorvelError(QuorvelError::Kind::Io, listener.errorString());

    QEventLoop loop;
    int printed = 0;
    const auto show = [&](const QJsonObject& object, const QString& line) {
        if (json)
            writeJson(context.out, object);
        else
            context.out << line << "\n";
        // Each line shows as it comes, also through a pipe.
        context.out.flush();
    };
    // The loop is the context object of these connections, so they end with it and cannot outlive
    // the locals captured by reference.
    QObject::connect(&watch, &SpotWatch::judged, &loop,
                     [&](const Sighting& sighting, const SpotValue& value, bool isNew) {
                         // Empty for a sighting that carries no WSJT-X decode; such a sighting is
                         // skipped.
                         const std::optional<WsjtxDecode> decode = decodeOf(sighting);
                         // A station is printed once a band: a CQ repeated each period adds no
                         // line.
                         if (!decode || !value.addsPoints() || !isNew ||
                             (options.maxStations && printed >= *options.maxStations))
                             return;
                         show(decodeJson(*decode, value, log), decodeLine(*decode, value, log));
                         // The counter moves only when --max is set. With --max 3 the third line
                         // calls quit(), and the test above drops signals that still arrive before
                         // exec() returns.
                         if (options.maxStations && ++printed >= *options.maxStations)
                             loop.quit();
                     });
    // Logged contacts are printed regardless of --max and do not count towards it.
    QObject::connect(&watch, &SpotWatch::worked, &loop, [&](const WorkedContact& contact) {
        show(workedJson(contact), workedLine(contact));
    });
    // One closing client ends the run, even if others still send.
    QObject::connect(&listener, &WsjtxListener::clientClosed, &loop, &QEventLoop::quit);
    if (options.seconds)
        QTimer::singleShot(std::chrono::seconds(*options.seconds), &loop, &QEventLoop::quit);
    // Blocks here; without --for or --max the run lasts until a client closes or the process is
    // stopped.
    loop.exec();
    // Marks left behind would stay in WSJT-X with nobody to take them back.
    highlighter.clearAll();
    listener.close();
    return 0;
}
