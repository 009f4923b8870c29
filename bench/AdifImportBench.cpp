// SPDX-License-Identifier: GPL-3.0-or-later
// Times the ADIF import against a plain memchr pass over the same file, in the same run, and
// measures the import's peak memory. See README.md for the figures and how to run it.
//
//   adif_import_bench generate OUT [--records N] [--seed S] [--one-line] [--all-errors]
//                                  [--without-entity-and-zone]
//   adif_import_bench measure FILE [--repeats R] [--call-lookup]
//   adif_import_bench chase FILE [--repeats R]                   (the chase list: ChaseBench.h)
//   adif_import_bench all [--dir DIR] [--records N] [--rounds N] [--repeats R]
//                                                                      (exit 3: a line not met)

#include "AdifFileGenerator.h"
#include "BenchTiming.h"
#include "ChaseBench.h"
#include "MemchrBaseline.h"
#include "ProcessMemory.h"
#include "adif/AdifImport.h"
#include "core/LogFile.h"
#include "core/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = BenchClock;

// "--name value" options after the positional arguments.
std::string option(const std::vector<std::string>& args, const std::string& name,
                   const std::string& fallback) {
    const auto found = std::find(args.begin(), args.end(), name);
    return found != args.end() && found + 1 != args.end() ? *(found + 1) : fallback;
}

bool flag(const std::vector<std::string>& args, const std::string& name) {
    return std::find(args.begin(), args.end(), name) != args.end();
}

int generate(const std::vector<std::string>& args) {
    AdifFileOptions options;
    options.records = std::stoll(option(args, "--records", "1000000"));
    options.seed = std::stoull(option(args, "--seed", "1"));
    options.oneLine = flag(args, "--one-line");
    options.allErrors = flag(args, "--all-errors");
    options.withoutEntityAndZone = flag(args, "--without-entity-and-zone");
    std::ofstream out(args.at(0), std::ios::binary);
    const long long bytes = writeAdifFile(out, options);
    out.close();
    if (!out)
        return 1;
    std::printf("%s: %lld records, %lld bytes\n", args.at(0).c_str(), options.records, bytes);
    return 0;
}

// A program directory with the template, and the log the import starts from each time.
struct ImportSetup {
    QTemporaryDir home;
    ProgramPaths paths = ProgramPaths::portable(home.path());
    LogTable pristine;

    ImportSetup() {
        const QString templatePath = home.filePath(QStringLiteral("quorvel.csv"));
        QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), templatePath);
        pristine = LoadLog(templatePath, templatePath).table;
    }
};

struct Timing {
    double baselineMs = 0;
    double importMs = 0;
    AdifImportResult result;
};

// One baseline pass and one import of the file, from the same starting log and without an
// error list, so that every run does the same work.
Timing timeOnce(const ImportSetup& setup, const std::string& fileName,
                const AdifImportOptions& options) {
    Timing timing;
    QFile::remove(setup.paths.errorListPath());
    LogTable table = setup.pristine;
    Clock::time_point start = Clock::now();
    if (countTagOpenings(fileName) < 0)
        throw std::runtime_error("cannot read " + fileName);
    timing.baselineMs = millisecondsSince(start);
    start = Clock::now();
    ImportAdifFile(table, QString::fromStdString(fileName), setup.paths, timing.result, {},
                   options);
    timing.importMs = millisecondsSince(start);
    return timing;
}

// One line of key=value pairs, read back by "all". With --repeats 0 only the memory.
int measure(const std::vector<std::string>& args) {
    const std::string fileName = args.at(0);
    const int repeats = std::stoi(option(args, "--repeats", "5"));
    AdifImportOptions options;
    options.callLookup = flag(args, "--call-lookup");
    const ImportSetup setup;
    LogTable table = setup.pristine;
    (void)countTagOpenings(fileName); // brings the file into the cache
    const long long idleKiB = peakResidentKiB();
    AdifImportResult result;
    ImportAdifFile(table, QString::fromStdString(fileName), setup.paths, result, {}, options);
    const long long peakKiB = peakResidentKiB();

    std::vector<double> baseline{0};
    std::vector<double> import{0};
    for (int i = 0; i < repeats; ++i) {
        const Timing timing = timeOnce(setup, fileName, options);
        baseline.push_back(timing.baselineMs);
        import.push_back(timing.importMs);
    }
    if (repeats > 0) {
        baseline.erase(baseline.begin());
        import.erase(import.begin());
    }
    std::printf("bytes=%lld records=%lld error_entries=%lld baseline_ms=%.1f import_ms=%.1f "
                "idle_kib=%lld peak_kib=%lld\n",
                (long long)QFile(QString::fromStdString(fileName)).size(), result.records,
                result.errorEntries, median(baseline), median(import), idleKiB, peakKiB);
    return 0;
}

std::map<std::string, double> parseFigures(const QByteArray& line) {
    std::map<std::string, double> figures;
    std::istringstream in(line.toStdString());
    std::string pair;
    while (in >> pair) {
        const size_t equals = pair.find('=');
        if (equals != std::string::npos)
            figures[pair.substr(0, equals)] = std::stod(pair.substr(equals + 1));
    }
    return figures;
}

struct BenchFile {
    std::string name;
    long long records;
    bool oneLine;
    bool allErrors;
    bool withoutEntityAndZone = false; // and imported with the call-sign lookup
};

const char* verdict(bool met) {
    return met ? "met" : "NOT MET";
}

int all(const std::string& self, const std::vector<std::string>& args) {
    const std::string dir = option(args, "--dir", "/tmp/quorvel-bench");
    const long long records = std::stoll(option(args, "--records", "1000000"));
    const int rounds = std::stoi(option(args, "--rounds", "3"));
    const int repeats = std::stoi(option(args, "--repeats", "3"));
    QDir().mkpath(QString::fromStdString(dir));
    // Named by their content, so that a file made for another size is never taken.
    const auto name = [](const char* kind, long long count) {
        return std::string(kind) + "-" + std::to_string(count) + ".adi";
    };
    const std::vector<BenchFile> files{
        {name("normal", records / 10), records / 10, false, false},
        {name("normal", records), records, false, false},
        {name("one-line", records), records, true, false},
        {name("all-errors", records), records, false, true},
        {name("without-entity-and-zone", records), records, false, false, true},
    };

    // Each file is measured in a process of its own, as a user's import would run: its peak
    // memory is its alone. The files take turns, round after round, so that a change in the
    // machine's load falls on all of them alike; a file's figures are the medians of its rounds.
    std::map<std::string, std::map<std::string, double>> results;
    std::map<std::string, std::vector<double>> baselines;
    std::map<std::string, std::vector<double>> imports;
    for (int round = 0; round < rounds; ++round) {
        for (const BenchFile& file : files) {
            const std::string path = dir + "/" + file.name;
            if (!QFile::exists(QString::fromStdString(path))) {
                std::ofstream out(path, std::ios::binary);
                (void)writeAdifFile(out, {file.records, 1, file.oneLine, file.allErrors,
                                          file.withoutEntityAndZone});
            }
            QStringList arguments{QStringLiteral("measure"), QString::fromStdString(path),
                                  QStringLiteral("--repeats"), QString::number(repeats)};
            if (file.withoutEntityAndZone)
                arguments << QStringLiteral("--call-lookup");
            QProcess child;
            child.start(QString::fromStdString(self), arguments);
            child.waitForFinished(-1);
            auto figures = parseFigures(child.readAllStandardOutput());
            if (child.exitCode() != 0 || figures.empty()) {
                std::fprintf(stderr, "measuring %s failed\n", path.c_str());
                return 1;
            }
            baselines[file.name].push_back(figures["baseline_ms"]);
            imports[file.name].push_back(figures["import_ms"]);
            auto& r = results[file.name];
            const double peak = figures["peak_kib"] - figures["idle_kib"];
            if (r.empty() || peak > r["peak_kib"] - r["idle_kib"])
                r = figures;
        }
    }
    std::printf("| file | records | MiB | baseline ms | import ms | ratio | ns/record | "
                "peak RSS above idle MiB | error entries |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    for (const BenchFile& file : files) {
        auto& r = results[file.name];
        r["baseline_ms"] = median(baselines[file.name]);
        r["import_ms"] = median(imports[file.name]);
        std::printf("| %s | %.0f | %.1f | %.1f | %.1f | %.2f | %.0f | %.2f | %.0f |\n",
                    file.name.c_str(), r["records"], r["bytes"] / 1048576.0, r["baseline_ms"],
                    r["import_ms"], r["import_ms"] / r["baseline_ms"],
                    r["import_ms"] * 1e6 / r["records"], (r["peak_kib"] - r["idle_kib"]) / 1024.0,
                    r["error_entries"]);
    }

    auto& small = results[files[0].name];
    auto& normal = results[files[1].name];
    auto& oneLine = results[files[2].name];
    auto& errors = results[files[3].name];
    auto& lookup = results[files[4].name];
    const double ratio = normal["import_ms"] / normal["baseline_ms"];
    const double lookupRatio = lookup["import_ms"] / lookup["baseline_ms"];
    const double scaling =
        (normal["import_ms"] / normal["records"]) / (small["import_ms"] / small["records"]);
    double worstPeakMiB = 0;
    for (auto& [name, r] : results)
        worstPeakMiB = std::max(worstPeakMiB, (r["peak_kib"] - r["idle_kib"]) / 1024.0);
    const double oneLineFactor = oneLine["import_ms"] / normal["import_ms"];
    const double errorsFactor = errors["import_ms"] / normal["import_ms"];
    bool allMet = ratio <= 2 && lookupRatio <= 3 && worstPeakMiB <= 16 && scaling <= 1.25 &&
                  oneLineFactor <= 2 && errorsFactor <= 2;
    std::printf("\nimport / memchr baseline (normal file): %.2f (at most 2: %s)\n", ratio,
                verdict(ratio <= 2));
    std::printf("import with --call-lookup / memchr baseline (file without DXCC and CQZ): %.2f "
                "(at most 3: %s)\n",
                lookupRatio, verdict(lookupRatio <= 3));
    std::printf("peak RSS above idle, worst file: %.2f MiB (at most 16: %s)\n", worstPeakMiB,
                verdict(worstPeakMiB <= 16));
    std::printf("time per record, large / small file: %.2f (at most 1.25: %s)\n", scaling,
                verdict(scaling <= 1.25));
    std::printf("one-line file / normal file: %.2f (at most 2: %s)\n", oneLineFactor,
                verdict(oneLineFactor <= 2));
    std::printf("all-errors file / normal file: %.2f (at most 2: %s)\n", errorsFactor,
                verdict(errorsFactor <= 2));

#ifdef QUORVEL_CLI
    // The whole command-line program: its peak memory on the large file against a tiny one.
    QTemporaryDir home;
    QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"),
                home.filePath(QStringLiteral("quorvel.csv")));
    const std::string cli = QUORVEL_CLI;
    const std::string homeDir = home.path().toStdString();
    const std::string log = homeDir + "/log.csv";
    const std::string tiny = homeDir + "/tiny.adi";
    std::ofstream(tiny, std::ios::binary) << "<EOH><CALL:4>W1AW <QSL_RCVD:1>N <EOR>\r\n";
    runAndMeasure({cli, "--home", homeDir, "new", log});
    const ChildRun idle = runAndMeasure({cli, "--home", homeDir, "import", log, tiny});
    const ChildRun large =
        runAndMeasure({cli, "--home", homeDir, "import", log, dir + "/" + files[1].name});
    const double cliMiB = double(large.peakResidentKiB - idle.peakResidentKiB) / 1024.0;
    std::printf("quorvel-cli import peak RSS: %.1f MiB on a one-record file, %.1f MiB on "
                "%s (%.2f MiB more: %s)\n",
                idle.peakResidentKiB / 1024.0, large.peakResidentKiB / 1024.0,
                files[1].name.c_str(), cliMiB,
                verdict(idle.exitStatus == 0 && large.exitStatus == 0 && cliMiB <= 16));
    allMet = allMet && idle.exitStatus == 0 && large.exitStatus == 0 && cliMiB <= 16;
#endif
    return allMet ? 0 : 3;
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fprintf(stderr, "usage: %s generate|measure|all ...\n", argv[0]);
        return 2;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "generate" && !args.empty())
        return generate(args);
    if (command == "measure" && !args.empty())
        return measure(args);
    if (command == "chase" && !args.empty())
        return measureChase(args);
    if (command == "all")
        return all(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toStdString(), args);
    std::fprintf(stderr, "usage: %s generate|measure|all ...\n", argv[0]);
    return 2;
}
