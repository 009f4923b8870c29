// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChaseBench.h"

#include "BenchTiming.h"

#include "MemchrBaseline.h"
#include "ProcessMemory.h"
#include "adif/AdifImport.h"
#include "chase/ChaseList.h"
#include "core/LogFile.h"
#include "core/ProgramPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

template <typename Work> double timed(Work&& work) {
    const BenchClock::time_point start = BenchClock::now();
    work();
    return millisecondsSince(start);
}

struct ChaseFigures {
    double baselineMs = 0;
    double importMs = 0;
    double chaseMs = 0;
    ChaseList list;
};

// Baseline, import and chase list on the same file, taking turns: a change of the machine's
// load falls on all three alike.
ChaseFigures timeChase(const LogTable& log, const QString& file, const ProgramPaths& paths,
                       int repeats) {
    std::vector<double> baseline, import, chase;
    ChaseFigures figures;
    for (int i = 0; i < repeats; ++i) {
        baseline.push_back(timed([&] {
            if (countTagOpenings(file.toStdString()) < 0)
                throw std::runtime_error("cannot read the file");
        }));
        LogTable table = log;
        AdifImportResult result;
        AdifImportOptions preview;
        preview.dryRun = true; // the same reading without the error list's writes
        import.push_back(timed([&] { ImportAdifFile(table, file, paths, result, {}, preview);
    }));
    chase.push_back(timed([&] { figures.list = buildChaseList(log, file, paths, {}); }));
}
figures.baselineMs = median(baseline);
figures.importMs = median(import);
figures.chaseMs = median(chase);
return figures;
} // namespace

void printFigures(const char* logName, const ChaseFigures& figures, long long idleKiB,
                  long long peakKiB) {
    long long listed = 0;
    for (const ChaseSlot& slot : figures.list.slotList)
        listed += (long long)slot.contacts.size();
    std::printf("log=%s records=%lld slots=%zu listed_contacts=%lld baseline_ms=%.1f "
                "import_ms=%.1f chase_ms=%.1f import_ratio=%.2f chase_ratio=%.2f "
                "chase_peak_above_idle_mib=%.2f\n",
                logName, figures.list.records, figures.list.slotList.size(), listed,
                figures.baselineMs, figures.importMs, figures.chaseMs,
                figures.importMs / figures.baselineMs, figures.chaseMs / figures.baselineMs,
                double(peakKiB - idleKiB) / 1024.0);
}

} // namespace

int measureChase(const std::vector<std::string>& args) {
    const QString file = QString::fromStdString(args.at(0));
    const auto repeatsAt = std::find(args.begin(), args.end(), std::string("--repeats"));
    const int repeats =
        repeatsAt != args.end() && repeatsAt + 1 != args.end() ? std::stoi(*(repeatsAt + 1)) : 3;
    QTemporaryDir home;
    const QString templatePath = home.filePath(QStringLiteral("quorvel.csv"));
    QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"), templatePath);
    const ProgramPaths paths = ProgramPaths::portable(home.path());
    const LogTable empty = LoadLog(templatePath, templatePath).table;

    (void)countTagOpenings(file.toStdString()); // brings the file into the cache
    const long long idleKiB = peakResidentKiB();
    (void)buildChaseList(empty, file, paths, {}); // warm-up, and the peak memory
    const long long peakKiB = peakResidentKiB();
    printFigures("empty", timeChase(empty, file, paths, repeats), idleKiB, peakKiB);

    // The log the import fills from the same file, with another call in every filled cell
    // (not verified): every confirmed contact for those slots is then an upgrade.
    LogTable filled = empty;
    AdifImportResult result;
    ImportAdifFile(filled, file, paths, result);
    for (const Band band : kAllBands)
        for (int row = 1; row <= LogTable::kRowCount; ++row)
            if (filled.row(row).isWorked(band))
                filled.row(row).call(band) = "N0CALL";
    printFigures("upgrades", timeChase(filled, file, paths, repeats), idleKiB, peakResidentKiB());
    return 0;
}
