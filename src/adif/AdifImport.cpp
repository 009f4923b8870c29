// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImport.h"

#include "adif/AdifErrorList.h"
#include "adif/AdifReader.h"
#include "adif/AdifRecordImport.h"
#include "adif/CountryFile.h"
#include "adif/EntityKeys.h"
#include "core/ProgramPaths.h"
#include "core/QuorvelError.h"

#include <QFile>
#include <bitset>
#include <optional>

namespace {

// Which call cells hold a call sign, for counting what another choice of options would fill.
class FilledCells {
public:
    explicit FilledCells(const LogTable& table) {
        for (const Band band : kAllBands)
            for (int row = 1; row <= LogTable::kRowCount; ++row)
                m_filled[size_t(band)][size_t(row)] = !table.row(row).call(band).empty();
    }

    // Marks the cells of a placement; the points of those that were empty.
    long long mark(const AdifPlacement& placement, long long& cells) {
        if (placement.kind != AdifPlacement::Kind::Placed)
            return 0;
        long long points = 0;
        for (const auto& [row, worth] : {std::pair{placement.entityRow, kEntityPoints},
                                         std::pair{placement.zoneRow, kZonePoints}}) {
            if (row == 0)
                continue;
            auto cell = m_filled[size_t(placement.band)][size_t(row)];
            if (!cell) {
                cell = true;
                ++cells;
                points += worth;
            }
        }
        return points;
    }

private:
    std::array<std::bitset<LogTable::kRowCount + 1>, kBandCount + 1> m_filled{};
};

// One choice of options beside the user's: the same sources with LoTW or eQSL added, or the
// call-sign lookup turned on. Everything the user's choice places it places too, so what it
// fills beyond that is what the option would add.
struct WhatIfRun {
    WhatIfOption option;
    std::array<bool, 3> sources;
    bool lookup;
    FilledCells cells;
    long long cellCount = 0;
    long long points = 0;
};

std::optional<CountryFile> countryFileFor(const AdifImportOptions& options,
                                          const ProgramPaths& paths) {
    const QString fileName = findCountryFile(options.ctyFile, paths);
    if (fileName.isEmpty()) {
        if (options.callLookup)
            throw QuorvelError(QuorvelError::Kind::MissingFile, countryFileMissingText());
        return std::nullopt;
    }
    if (options.callLookup || !options.ctyFile.isEmpty())
        return CountryFile::load(fileName);
    // Only for telling what the lookup would add: a damaged file then says nothing.
    try {
        return CountryFile::load(fileName);
    } catch (const QuorvelError&) {
        return std::nullopt;
    }
}

std::vector<WhatIfRun> whatIfRuns(const AdifImportOptions& options, const LogTable& table,
                                  bool haveCountries) {
    std::vector<WhatIfRun> runs;
    for (const auto& [option, source] : {std::pair{WhatIfOption::Lotw, ConfirmationSource::Lotw},
                                         std::pair{WhatIfOption::Eqsl, ConfirmationSource::Eqsl}})
        if (!options.counts(source)) {
            std::array<bool, 3> sources = options.confirmedBy;
            sources[size_t(source)] = true;
            runs.push_back({option, sources, options.callLookup, FilledCells(table)});
        }
    if (!options.callLookup && haveCountries)
        runs.push_back({WhatIfOption::CallLookup, options.confirmedBy, true, FilledCells(table)});
    return runs;
}

// Whether a choice of options could place this contact otherwise than the user's choice.
bool mayDiffer(const WhatIfRun& run, const AdifContact& contact, const AdifPlacement& actual) {
    if (run.option == WhatIfOption::CallLookup)
        return actual.kind == AdifPlacement::Kind::Placed &&
               (contact.dxccMissing || contact.zoneMissing);
    const auto source =
        run.option == WhatIfOption::Lotw ? ConfirmationSource::Lotw : ConfirmationSource::Eqsl;
    return actual.kind == AdifPlacement::Kind::NotConfirmed && contact.confirmedBy[size_t(source)];
}

void countPlacement(AdifImportResult& result, const AdifContact& contact,
                    const AdifRecordOutcome& outcome) {
    result.anyDxccField = result.anyDxccField || contact.hasDxccField;
    result.anyZoneField = result.anyZoneField || contact.hasZoneField;
    for (size_t source = 0; source < contact.confirmedBy.size(); ++source)
        result.confirmed[source] += contact.confirmedBy[source];
    switch (outcome.placement.kind) {
    case AdifPlacement::Kind::NotConfirmed:
        ++result.notConfirmed;
        break;
    case AdifPlacement::Kind::OtherBand:
        ++result.otherBand;
        break;
    case AdifPlacement::Kind::Placed:
    case AdifPlacement::Kind::Error:
        break;
    }
    result.filledEntities += outcome.entityFilled;
    result.filledZones += outcome.zoneFilled;
    result.alreadyFilled += outcome.entityAlreadyFilled + outcome.zoneAlreadyFilled;
    result.entitiesFromLookup += outcome.entityFilled && outcome.placement.entityByLookup;
    result.zonesFromLookup += outcome.zoneFilled && outcome.placement.zoneByLookup;
}

} // namespace

QString adifFileNotFoundText(const QString& fileName) {
    return QStringLiteral("Plik \"%1\" nie został znaleziony!").arg(fileName);
}

void openAdifFile(QFile& file) {
    if (!file.exists())
        throw QuorvelError(QuorvelError::Kind::MissingFile, adifFileNotFoundText(file.fileName()),
                           file.fileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw QuorvelError::cannotRead(file.fileName(), file.errorString());
}

void ImportAdifFile(LogTable& logTable, const QString& fileName, const ProgramPaths& paths,
                    AdifImportResult& result, const AdifProgress& progress,
                    const AdifImportOptions& options) {
    result = {};
    if (fileName.isEmpty())
        throw QuorvelError(QuorvelError::Kind::Usage, QStringLiteral("Wybierz plik z danymi!"));
    const EntityKeyTable keys = LoadEntityKeys(paths.templatePath());
    QFile file(fileName);
    openAdifFile(file);
    const std::optional<CountryFile> countries = countryFileFor(options, paths);

    // A preview works on a copy: the caller's log stays as it is.
    std::optional<LogTable> preview;
    if (options.dryRun)
        preview.emplace(logTable);
    LogTable& table = preview ? *preview : logTable;

    const qint64 totalBytes = file.size();
    const auto report = [&](qint64 bytesRead) {
        if (progress)
            progress(bytesRead, totalBytes);
    };
    report(0);
    const EntityRowTable rows = entityRows(keys, table);
    std::vector<WhatIfRun> runs = whatIfRuns(options, table, countries.has_value());
    AdifErrorList errorList(paths.errorListPath());
    // Opened with the first record: a file that turns out to hold no ADIF data leaves none.
    bool errorListOpen = false;
    const auto openErrorList = [&] {
        errorList.open();
        result.errorListSizeBefore = errorList.sizeBefore();
        errorListOpen = true;
    };
    AdifReader reader(file);
    AdifRecord record;
    qint64 reported = 0;
    const CountryFile* countryFile = countries ? &*countries : nullptr;
    ContactLookup lookup(countryFile);
    while (reader.next(record)) {
        if (!options.dryRun && !errorListOpen)
            openErrorList();
        ++result.records;
        const AdifContact contact = readAdifContact(record);
        lookup.reset();
        const AdifPlacement placement = placeAdifContact(
            contact, options.confirmedBy, options.callLookup ? &lookup : nullptr, rows);
        const AdifRecordOutcome outcome = applyAdifPlacement(placement, contact.call.call, table);
        countPlacement(result, contact, outcome);
        for (WhatIfRun& run : runs) {
            run.points += run.cells.mark(placement, run.cellCount);
            if (mayDiffer(run, contact, placement))
                run.points += run.cells.mark(
                    placeAdifContact(contact, run.sources, run.lookup ? &lookup : nullptr, rows),
                    run.cellCount);
        }
        for (const std::string_view prefix : outcome.errorPrefixes()) {
            if (!options.dryRun) {
                if (record.encoding == AdifTextEncoding::Utf8)
                    errorList.append(prefix, valueInCp1250(record.text, record.encoding));
                else
                    errorList.append(prefix, record.text);
            }
            ++result.errorEntries;
        }
        if (reader.bytesRead() != reported)
            report(reported = reader.bytesRead());
    }
    if (!reader.foundField())
        throw QuorvelError(QuorvelError::Kind::Format,
                           QStringLiteral("Plik nie zawiera danych w formacie ADIF!"), fileName);
    for (const WhatIfRun& run : runs) {
        const long long actualCells = result.filledEntities + result.filledZones;
        result.whatIf[size_t(run.option)] = {true, run.cellCount - actualCells,
                                             run.points - result.pointsAdded()};
    }
    if (!options.dryRun) {
        if (!errorListOpen)
            openErrorList(); // a file with a header and no records still gets its error list
        errorList.close();
    }
    report(reader.bytesRead());
}
