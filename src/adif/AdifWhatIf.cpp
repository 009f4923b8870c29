// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifWhatIf.h"

#include "core/Score.h"

// Replays an import once for each option that is off, to find what that option would add. Each run
// starts from its own copy of which cells the table has filled, and take() marks in it the cells a
// contact would fill under that run's choice. figures() then subtracts what the real import
// filled. The counter must therefore be built before the import changes the table, and must be
// given the same contacts.
AdifWhatIfCounter::FilledCells::FilledCells(const LogTable& table) {
    for (const Band band : kAllBands)
        for (int row = 1; row <= LogTable::kRowCount; ++row)
            m_filled[size_t(band)][size_t(row)] = !table.row(row).call(band).empty();
}

long long AdifWhatIfCounter::FilledCells::mark(const AdifPlacement& placement, long long& cells) {
    if (placement.kind != AdifPlacement::Kind::Placed)
        return 0;
    long long points = 0;
    for (const auto& [row, worth] : {std::pair{placement.entityRow, pointsFor(SlotKind::Entity)},
                                     std::pair{placement.zoneRow, pointsFor(SlotKind::Zone)}}) {
        // Row 0 means no row for this half of the placement; the other half may still count.
        if (row == 0)
            continue;
        // Indexing a bitset yields a proxy, not a bool, so the assignment below writes into
        // m_filled. A bool here would leave the cell empty and count it again for the next
        // contact.
        auto cell = m_filled[size_t(placement.band)][size_t(row)];
        if (!cell) {
            cell = true;
            ++cells;
            points += worth;
        }
    }
    return points;
}

AdifWhatIfCounter::AdifWhatIfCounter(const AdifImportOptions& options, const LogTable& table,
                                     bool lookupAvailable) {
    for (const auto& [option, source] : {std::pair{WhatIfOption::Lotw, ConfirmationSource::Lotw},
                                         std::pair{WhatIfOption::Eqsl, ConfirmationSource::Eqsl}})
        if (!options.counts(source))
            m_runs.push_back({option, options.confirmedBy.with(source), FilledCells(table)});
    if (!options.callLookup && lookupAvailable)
        m_runs.push_back({WhatIfOption::CallLookup, options.confirmedBy, FilledCells(table)});
}

void AdifWhatIfCounter::take(AdifPassContact& passed) {
    const AdifContact& contact = passed.contact();
    const bool counts = passed.counts();
    for (Run& run : m_runs) {
        // A contact the user's choice counts goes into every run, or the subtraction in figures()
        // would not leave just the option's share.
        if (counts) {
            const AdifPlacement& placement = passed.placement();
            run.mark(placement);
            // Only a contact placed without a value of its own may go elsewhere by its call.
            if (run.option == WhatIfOption::CallLookup &&
                placement.kind == AdifPlacement::Kind::Placed &&
                (contact.dxccMissing || contact.zoneMissing))
                run.mark(passed.placementWithLookup());
        } else if (run.option != WhatIfOption::CallLookup && contact.countsFor(run.sources)) {
            run.mark(passed.placement());
        }
    }
}

std::array<AdifWhatIf, 3> AdifWhatIfCounter::figures(long long filledCells,
                                                     long long pointsAdded) const {
    std::array<AdifWhatIf, 3> figures{};
    // Options without a run keep known = false. A run with 12 cells against 9 filled by the import
    // reports 3.
    for (const Run& run : m_runs)
        figures[size_t(run.option)] = {true, run.cellCount - filledCells, run.points - pointsAdded};
    return figures;
}
