// SPDX-License-Identifier: GPL-3.0-or-later
// Times what a burst of cluster spots costs — lines cut from the bytes, spots parsed, placed
// by the country file and judged against a log, kept in the spot store — against a plain cut
// of the same bytes into lines with memchr, in the same run, and measures the memory the
// store keeps. See ../README.md.
//
//   cluster_spots_bench [--spots N] [--repeats R] [--cty FILE]

#include "../BenchTiming.h"
#include "../ProcessMemory.h"
#include "cluster/ClusterLineReader.h"
#include "cluster/SpotJudge.h"
#include "cluster/SpotStore.h"
#include "core/LogFile.h"

#include <QFile>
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

// Spot lines as DXSpider writes them (the columns of its "DX de" lines), with calls of many
// entities, portable, mobile and maritime suffixes and call areas, frequencies on the five bands
// and beyond them, and now and then an announcement or a WWV line between them.
std::string makeBurst(int spots, unsigned seed) {
    static constexpr std::array<const char*, 22> kPrefixes{
        "DL1", "K1",  "W6",  "VE3", "JA1", "VK2", "SP3", "F5", "KL7", "KH6", "G4",
        "UA9", "PY2", "ZS6", "VP8", "LU1", "OH2", "9A1", "I2", "EA8", "DL2", "SV1"};
    static constexpr std::array<const char*, 8> kSuffixes{"", "", "", "", "/P", "/0", "/M", "/MM"};
    static constexpr std::array<double, 12> kFrequencies{3525.0,  3790.5,  7012.3,  7150.0,
                                                         14025.0, 14195.5, 21025.1, 21300.0,
                                                         28025.0, 28470.0, 18100.0, 10136.0};
    static constexpr std::array<const char*, 6> kComments{
        "CW 599", "FT8 -12 dB", "rtty, ufb sig", "up 2 QSX 14027", "CQ CQ TEST", "tnx qso 73"};
    std::mt19937 random(seed);
    std::string burst;
    burst.reserve(size_t(spots) * 80);
    std::array<char, 160> line{};
    for (int i = 0; i < spots; ++i) {
        if (i % 50 == 49)
            burst += "WWV de W0MU <18>:   SFI=68, A=4, K=1, No Storms -> No Storms\r\n";
        const int length = std::snprintf(
            line.data(), line.size(), "DX de SP%dABC:%*s%8.1f  %s%c%c%c%-6s %-30s %02d%02dZ\r\n",
            int(random() % 10), 4, "", kFrequencies[random() % kFrequencies.size()],
            kPrefixes[random() % kPrefixes.size()], char('A' + random() % 26),
            char('A' + random() % 26), char('A' + random() % 26),
            kSuffixes[random() % kSuffixes.size()], kComments[random() % kComments.size()],
            int(random() % 24), int(random() % 60));
        burst.append(line.data(), size_t(length));
    }
    return burst;
}

long long countLines(const std::string& bytes) {
    long long lines = 0;
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    while (const void* found = std::memchr(at, '\n', size_t(end - at))) {
        ++lines;
        at = static_cast<const char*>(found) + 1;
    }
    return lines;
}

struct Figures {
    long long spots = 0;
    long long addingPoints = 0;
    size_t stored = 0;
};

Figures judgeBurst(const std::string& bytes, const SpotJudge& judge, const LogTable& log,
                   SpotStore& store) {
    Figures figures;
    ClusterLineReader reader;
    constexpr size_t kPiece = 64 * 1024; // what the connection reads at a time
    for (size_t at = 0; at < bytes.size(); at += kPiece)
        reader.feed(std::string_view(bytes).substr(at, kPiece), [&](std::string_view line) {
            std::optional<ClusterSpot> spot = parseSpotLine(line);
            if (!spot)
                return;
            ++figures.spots;
            const SpotPlace place = judge.place(*spot);
            if (judge.value(place, log).addsPoints())
                ++figures.addingPoints;
            store.add(sightingFromSpot(*spot), place, figures.spots);
        });
    figures.stored = store.size();
    return figures;
}

} // namespace

int main(int argc, char* argv[]) {
    const int spots = std::stoi(option(argc, argv, "--spots", "100000"));
    const int repeats = std::stoi(option(argc, argv, "--repeats", "9"));
    const QString cty =
        QString::fromStdString(option(argc, argv, "--cty", "/usr/share/hamradio-files/cty.csv"));
    const QString templatePath = QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv");
    LogTable log = LoadLog(templatePath, templatePath).table;
    // A log well on its way: every entity and zone of 20 m worked, none on 10 m.
    for (int row = 1; row <= LogTable::kRowCount; ++row)
        log.row(row).call(3) = "XX1XX";
    SpotJudge judge(CountryFile::load(cty), LoadEntityKeys(templatePath));
    judge.readLog(log);

    const std::string burst = makeBurst(spots, 1);
    std::vector<double> baseline, measured;
    Figures figures;
    long long lines = 0;
    const long long beforeKiB = residentKiB();
    long long storeKiB = 0;
    for (int i = 0; i < repeats; ++i) {
        BenchClock::time_point start = BenchClock::now();
        lines = countLines(burst);
        baseline.push_back(millisecondsSince(start));
        SpotStore store;
        start = BenchClock::now();
        figures = judgeBurst(burst, judge, log, store);
        measured.push_back(millisecondsSince(start));
        storeKiB = std::max(storeKiB, residentKiB() - beforeKiB);
    }
    const double baselineMs = median(baseline);
    const double measuredMs = median(measured);
    const double rate = figures.spots / (measuredMs / 1000);
    // The busiest public feeds (the skimmer network in a contest weekend) peak at a few
    // hundred spots a second; 1,000 a second is taken as the line to beat by far.
    constexpr double kBusiestCluster = 1000;
    std::printf("bytes: %zu in %lld lines; spots: %lld, adding points: %lld, kept: %zu\n",
                burst.size(), lines, figures.spots, figures.addingPoints, figures.stored);
    std::printf("baseline (memchr line split): %.2f ms\n", baselineMs);
    std::printf("lines + parse + judge + store: %.2f ms  (%.1fx the baseline)\n", measuredMs,
                measuredMs / baselineMs);
    std::printf("rate: %.0f spots/s  (%.0fx a cluster of %.0f spots/s)\n", rate,
                rate / kBusiestCluster, kBusiestCluster);
    std::printf("memory: burst %zu KiB in memory; kept spots add %lld KiB resident "
                "(%.2fx the burst); peak resident %lld KiB\n",
                burst.size() / 1024, storeKiB, double(storeKiB) / double(burst.size() / 1024),
                peakResidentKiB());
    return rate > 10 * kBusiestCluster ? 0 : 3;
}
