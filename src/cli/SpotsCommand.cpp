// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "adif/EntityKeys.h"
#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "cluster/ClusterLogin.h"
#include "cluster/client/SpotWatch.h"
#include "core/Cp1250.h"
#include "core/QuorvelError.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <optional>

namespace {

// Runs the spots command: logs in to a cluster, has a SpotWatch judge incoming spots against a
// log, and prints those that add points, as text or as JSON. The options are checked before the
// log is read, and signals are connected before the client starts. A local event loop then runs
// until the spot limit, the time limit or the client's finished signal ends it. The run succeeds
// once a connection was made, even if it was lost later.
struct SpotsOptions {
    ClusterAddress address;
    QString call;
    // Empty means no time limit.
    std::optional<int> seconds;
    // Empty means no limit on the spots printed.
    std::optional<int> maxSpots;
};

// Checks the options in a fixed order and throws CliUsageError at the first bad one, which run()
// turns into exit status 2 with the command's usage.
SpotsOptions spotsOptionsFrom(const QCommandLineParser& parser) {
    if (!optionSet(parser, "cluster"))
        throw CliUsageError(QStringLiteral("Polecenie spots wymaga opcji --cluster HOST:PORT."));
    if (!optionSet(parser, "call"))
        throw CliUsageError(QStringLiteral("Polecenie spots wymaga opcji --call CALL."));
    const std::optional<ClusterAddress> address =
        parseClusterAddress(parser.value(QStringLiteral("cluster")));
    if (!address)
        throw CliUsageError(
            QStringLiteral("Opcja --cluster przyjmuje adres HOST:PORT z portem od 1 do 65535."));
    const QString call = parser.value(QStringLiteral("call"));
    // The call is sent to the cluster as a line: nothing that could end it may pass.
    if (!isAcceptableLoginCall(call))
        throw CliUsageError(QStringLiteral("Opcja --call przyjmuje znak z liter, cyfr, / i - "
                                           "(najwyżej 20 znaków)."));
    // Upper-casing comes after the check, so it only ever meets ASCII: "sp3abc" becomes "SP3ABC"
    // and the length stays within the limit.
    return {*address, call.toUpper(), positiveNumber(parser, "for"), positiveNumber(parser, "max")};
}

QJsonObject slotJson(const SpotSlot& slot, const LogTable& table) {
    QJsonObject object{{"kind", QString::fromLatin1(slotKindName(slot.kind))},
                       {"points", slot.points},
                       {"label", toUnicode(spotSlotLabel(slot, table))}};
    // The key says what the number counts: a zone slot has "number", every other kind has "dxcc".
    object.insert(slot.kind == SlotKind::Zone ? QStringLiteral("number") : QStringLiteral("dxcc"),
                  slot.number);
    return object;
}

QJsonObject spotJson(const Sighting& spot, const SpotValue& value, const LogTable& table) {
    QJsonArray found;
    for (const SpotSlot& slot : value.slotList())
        found.append(slotJson(slot, table));
    return {{"time", QString::fromLatin1(spot.time)},
            {"frequency_khz", spot.frequencyKhz},
            {"band", nameText(bandName(value.band))},
            {"call", QString::fromLatin1(spot.call)},
            {"spotter", spotText(spot.spotter)},
            {"comment", spotText(spot.comment)},
            {"slots", found},
            {"points", value.points()}};
}

// "0302Z    7064.6  40m  KL7SB        16 pkt  strefa 1, KL Alaska  (S53M: rtty, ufb sig)"
QString spotLine(const Sighting& spot, const SpotValue& value, const LogTable& table) {
    const QString note = spot.comment.empty() ? spotText(spot.spotter)
                                              : spotText(spot.spotter) + QStringLiteral(": ") +
                                                    spotText(spot.comment);
    // The last two texts go in with one arg() call, so a "%7" within the slot labels is not taken
    // for a place marker. The note holds what a stranger typed and goes in last for the same
    // reason. The frequency is padded to 9 characters: 7064.6 gets three blanks before it.
    return QStringLiteral("%1 %2  %3  %4 %5 pkt  %6  (%7)")
        .arg(QString::fromLatin1(spot.time))
        .arg(spot.frequencyKhz, 9, 'f', 1)
        .arg(nameText(bandName(value.band)))
        .arg(QString::fromLatin1(spot.call).leftJustified(12))
        .arg(value.points(), 2)
        .arg(toUnicode(spotSlotsText(value, table)), note);
}

} // namespace

int runSpotsCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "spots", arguments);
    const SpotsOptions options = spotsOptionsFrom(parser);
    const bool json = optionSet(parser, "json");
    // Reads only: neither the lock nor a log it may write is needed (as score).
    const LogTable log = readLogForCli(context, parser.positionalArguments().at(0));
    SpotWatch watch(log);
    watch.prepare(optionValue(parser, "cty", {}), context.paths);

    ClusterClient& client = watch.cluster();
    client.setReconnecting(false);
    // Declared after the watch and so destroyed before it. The loop is the context of the lambdas
    // below, so their connections are gone by the time the watch is torn down.
    QEventLoop loop;
    // Stays true once set, so a later disconnection does not look like a failure to connect.
    bool connected = false;
    int printed = 0;
    QObject::connect(&client, &ClusterClient::statusChanged, &loop, [&] {
        connected = connected || client.state() == ClusterClient::State::Connected;
    });
    QObject::connect(&client, &ClusterClient::finished, &loop, &QEventLoop::quit);
    QObject::connect(
        &watch, &SpotWatch::judged, &loop, [&](const Sighting& spot, const SpotValue& value) {
            // quit() does not stop signals already being delivered, so spots beyond the limit can
            // still arrive here and must be skipped.
            if (!value.addsPoints() || (options.maxSpots && printed >= *options.maxSpots))
                return;
            if (json)
                writeJson(context.out, spotJson(spot, value, log));
            else
                context.out << spotLine(spot, value, log) << "\n";
            // Each line shows as it comes, also through a pipe.
            context.out.flush();
            // Spots are counted only when there is a limit; otherwise printed stays 0.
            if (options.maxSpots && ++printed >= *options.maxSpots)
                loop.quit();
        });
    // The time starts before the connection is made, so connecting uses up part of it.
    if (options.seconds)
        QTimer::singleShot(std::chrono::seconds(*options.seconds), &loop, &QEventLoop::quit);
    client.start(options.address, options.call);
    // A start that fails at once may have emitted finished already, and quit() has no effect on a
    // loop not yet running: exec() would then wait for a signal that has passed.
    if (client.state() != ClusterClient::State::Stopped)
        loop.exec();
    const QString error = client.lastError();
    client.stop();
    // Also reached when the time ran out before a connection was made.
    if (!connected)
        throw QuorvelError(QuorvelError::Kind::Io,
                           QStringLiteral("Nie można połączyć się z klastrem %1: %2.")
                               .arg(options.address.text(), error));
    return 0;
}
