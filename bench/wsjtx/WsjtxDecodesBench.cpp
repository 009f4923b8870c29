// SPDX-License-Identifier: GPL-3.0-or-later
// Times what a burst of WSJT-X decode datagrams costs — each datagram read, its station,
// grid, band and grid zones found, and the decode taken by the live list (SpotWatch) as the
// window and the command line take it: judged against a log by the country file and kept when
// it adds points — against a plain copy of the same datagrams, in the same run, and checks that
// the memory stays flat. See ../README.md.
//
//   wsjtx_decodes_bench [--decodes N] [--repeats R] [--cty FILE]

#include "../BenchTiming.h"
#include "../ProcessMemory.h"
#include "cluster/client/SpotWatch.h"
#include "core/LogFile.h"
#include "wsjtx/GridZones.h"
#include "wsjtx/WsjtxDecode.h"
#include "wsjtx/WsjtxMessageReader.h"
#include "wsjtx/WsjtxSource.h"

#include <QByteArray>
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::string option(int argc, char* argv[], const char* name, const char* fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    return fallback;
}

// A Decode datagram in the published layout (schema 3).
class DecodeWriter {
public:
    QByteArray write(const std::string& id, uint32_t timeMs, int32_t snr, uint32_t offsetHz,
                     const std::string& message) {
        m_bytes.clear();
        u32(0xadbccbda);
        u32(3);
        u32(2);
        text(id);
        m_bytes.append('\1');
        u32(timeMs);
        u32(uint32_t(snr));
        m_bytes.append(8, '\0'); // delta time 0.0
        u32(offsetHz);
        text("~");
        text(message);
        m_bytes.append(2, '\0');
        return m_bytes;
    }

private:
    void u32(uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            m_bytes.append(char(value >> shift));
    }
    void text(const std::string& value) {
        u32(uint32_t(value.size()));
        m_bytes.append(value.data(), qsizetype(value.size()));
    }
    QByteArray m_bytes;
};

// Decodes as a busy FT8 band shows them: CQs with and without grids and directives, answers,
// reports, RR73s, hashed calls and free text, from calls of many entities (the United States,
// Canada, Australia and Asiatic Russia with grids in several zones).
std::vector<QByteArray> makeBurst(int decodes, unsigned seed) {
    struct Station {
        const char* call;
        const char* grid;
    };
    static constexpr std::array<Station, 16> kStations{{{"K1ABC", "FN42"},
                                                        {"W9XYZ", "EN37"},
                                                        {"N7QT", "DN41"},
                                                        {"KH6LC", "BL11"},
                                                        {"VE3KP", "FN25"},
                                                        {"VE7CC", "CN89"},
                                                        {"VK2ABC", "QF56"},
                                                        {"VK6DX", "OF78"},
                                                        {"JA1XYZ", "PM95"},
                                                        {"SP3ABC", "JO82"},
                                                        {"DL1XX", "JO62"},
                                                        {"UA9AB", "MO05"},
                                                        {"PY2XX", "GG66"},
                                                        {"ZS6AA", "KG44"},
                                                        {"VP8PJ", "GD18"},
                                                        {"9A1A", "JN75"}}};
    static constexpr std::array<const char*, 5> kDirectives{"DX", "POTA", "NA", "EU", "TEST"};
    static constexpr std::array<const char*, 3> kClients{"WSJT-X", "WSJT-X - rig 2", "JTDX"};
    std::mt19937 random(seed);
    DecodeWriter writer;
    std::vector<QByteArray> burst;
    burst.reserve(size_t(decodes));
    for (int i = 0; i < decodes; ++i) {
        const Station& from = kStations[random() % kStations.size()];
        const Station& to = kStations[random() % kStations.size()];
        std::string message;
        switch (random() % 8) {
        case 0:
        case 1:
            message = std::string("CQ ") + from.call + " " + from.grid;
            break;
        case 2:
            message = std::string("CQ ") + kDirectives[random() % kDirectives.size()] + " " +
                      from.call + " " + from.grid;
            break;
        case 3:
            message = std::string(to.call) + " " + from.call + " " + from.grid;
            break;
        case 4:
            message = std::string(to.call) + " " + from.call + " -" + std::to_string(random() % 24);
            break;
        case 5:
            message = std::string(to.call) + " " + from.call + " RR73";
            break;
        case 6:
            message = std::string("<...> ") + from.call + " " + from.grid;
            break;
        default:
            message = "TNX BOB 73 GL";
            break;
        }
        burst.push_back(writer.write(kClients[i % kClients.size()], uint32_t(i % 86400) * 1000,
                                     int32_t(random() % 40) - 24, 200 + uint32_t(random() % 2800),
                                     message));
    }
    return burst;
}

struct Figures {
    long long decodes = 0;
    long long withStation = 0;
    long long withZones = 0;
    long long addingPoints = 0;
};

Figures judgeBurst(const std::vector<QByteArray>& burst, const std::vector<WsjtxClient>& clients,
                   const GridZones& zones, SpotWatch& watch) {
    Figures figures;
    long long adding = 0;
    const QMetaObject::Connection counting = QObject::connect(
        &watch, &SpotWatch::judged, [&adding](const Sighting&, const SpotValue& value) {
            adding += value.addsPoints() ? 1 : 0;
        });
    for (size_t i = 0; i < burst.size(); ++i) {
        const WsjtxReadResult result = readWsjtxMessage(burst[i]);
        const auto* message = std::get_if<WsjtxMessage>(&result);
        if (message == nullptr)
            continue;
        ++figures.decodes;
        const WsjtxDecode decode = describeDecode(
            clients[i % clients.size()], std::get<WsjtxDecodeFields>(message->payload), &zones);
        const std::optional<Sighting> sighting = sightingFromDecode(decode);
        if (!sighting)
            continue;
        ++figures.withStation;
        if (!decode.gridZones.empty())
            ++figures.withZones;
        watch.take(*sighting);
    }
    QObject::disconnect(counting);
    figures.addingPoints = adding;
    return figures;
}

long long copyBurst(const std::vector<QByteArray>& burst, std::vector<char>& buffer) {
    long long bytes = 0;
    for (const QByteArray& datagram : burst) {
        std::memcpy(buffer.data(), datagram.constData(), size_t(datagram.size()));
        bytes += datagram.size() + buffer[size_t(datagram.size()) / 2];
    }
    return bytes;
}

WsjtxClient clientOn(const char* id, quint64 dialHz) {
    WsjtxClient client;
    client.id = id;
    client.program = WsjtxProgram::WsjtX;
    client.lastStatus = WsjtxStatus{};
    client.lastStatus->dialFrequencyHz = dialHz;
    return client;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int decodes = std::stoi(option(argc, argv, "--decodes", "100000"));
    const int repeats = std::stoi(option(argc, argv, "--repeats", "9"));
    const QString cty =
        QString::fromStdString(option(argc, argv, "--cty", "/usr/share/hamradio-files/cty.csv"));
    const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
    LogTable log = LoadLog(templatePath, templatePath).table;
    // A log well on its way: every entity and zone of 20 m worked, none on 40 m.
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        log.row(row).call(3) = "XX1XX";
    SpotWatch watch(log);
    watch.prepare(cty, ProgramPaths::portable(QStringLiteral(QUORVEL_DATA_DIR)));
    const GridZones zones = GridZones::load(QStringLiteral(QUORVEL_DATA_DIR "/cq-zones.geojson"));
    // Three clients: on 20 m, on 40 m and on 17 m (none of the five bands).
    const std::vector<WsjtxClient> clients{clientOn("WSJT-X", 14074000),
                                           clientOn("WSJT-X - rig 2", 7074000),
                                           clientOn("JTDX", 18100000)};

    const std::vector<QByteArray> burst = makeBurst(decodes, 1);
    std::vector<char> buffer(static_cast<size_t>(kWsjtxMaxDatagramSize));
    std::vector<double> baseline, measured;
    Figures figures;
    long long copied = 0;
    // One round first: the live list fills its store (at most its capacity of stations) once;
    // what must stay flat is everything after that.
    figures = judgeBurst(burst, clients, zones, watch);
    const long long beforeKiB = residentKiB();
    long long grownKiB = 0;
    for (int i = 0; i < repeats; ++i) {
        BenchClock::time_point start = BenchClock::now();
        copied += copyBurst(burst, buffer);
        baseline.push_back(millisecondsSince(start));
        start = BenchClock::now();
        figures = judgeBurst(burst, clients, zones, watch);
        measured.push_back(millisecondsSince(start));
        grownKiB = std::max(grownKiB, residentKiB() - beforeKiB);
    }
    const double baselineMs = median(baseline);
    const double measuredMs = median(measured);
    const double rate = figures.decodes / (measuredMs / 1000);
    // The busiest FT8 band shows under a hundred decodes every 15 seconds.
    constexpr double kBusiestBand = 100.0 / 15.0;
    std::printf("datagrams: %zu (%lld bytes copied); decodes: %lld, naming a station: %lld, "
                "with grid zones: %lld, adding points: %lld\n",
                burst.size(), copied, figures.decodes, figures.withStation, figures.withZones,
                figures.addingPoints);
    std::printf("baseline (plain copy of each datagram): %.2f ms\n", baselineMs);
    std::printf("read + station + band + grid zones + live list: %.2f ms  (%.1fx the baseline)\n",
                measuredMs, measuredMs / baselineMs);
    std::printf("rate: %.0f decodes/s  (%.0fx the busiest FT8 band, %.1f decodes/s)\n", rate,
                rate / kBusiestBand, kBusiestBand);
    std::printf("memory: the live list keeps %zu stations; resident grew by %lld KiB over %d "
                "rounds of %d decodes after the first; peak resident %lld KiB\n",
                watch.store().size(), grownKiB, repeats, decodes, peakResidentKiB());
    // Flat memory: nothing is kept per decode.
    const bool flat = grownKiB < 4096;
    return rate > 1000 * kBusiestBand && flat ? 0 : 3;
}
