// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"
#include "adif/AdifPass.h"
#include "core/LogTable.h"

#include <array>
#include <bitset>
#include <vector>

// What the options that are off would add, by the option's name.
enum class WhatIfOption { Lotw, Eqsl, CallLookup };
inline constexpr std::array<WhatIfOption, 3> kAllWhatIfOptions{
    WhatIfOption::Lotw, WhatIfOption::Eqsl, WhatIfOption::CallLookup};

struct AdifWhatIf {
    bool known = false; // false: the option is on already, or no country file for the lookup
    long long cells = 0;
    long long points = 0;
};

// Counts, beside an import, what it would fill with LoTW or eQSL counted too, or with the
// call-sign lookup on. Each such choice places everything the user's choice places, so what
// it fills beyond that is what the option would add.
class AdifWhatIfCounter {
public:
    static constexpr AdifContactReading kReading = AdifContactReading::ConfirmedOnly;

    // `table` as it is before the import; `lookupAvailable`: a country file is at hand.
    AdifWhatIfCounter(const AdifImportOptions& options, const LogTable& table,
                      bool lookupAvailable);
    void take(AdifPassContact& contact);
    // By WhatIfOption, against what the user's choice filled.
    std::array<AdifWhatIf, 3> figures(long long filledCells, long long pointsAdded) const;

private:
    // Which call cells hold a call sign under one choice.
    class FilledCells {
    public:
        explicit FilledCells(const LogTable& table);
        // Marks the cells of a placement; the points of those that were empty.
        long long mark(const AdifPlacement& placement, long long& cells);

    private:
        std::array<std::bitset<LogTable::kRowCount + 1>, kBandCount + 1> m_filled{};
    };
    struct Run {
        WhatIfOption option;
        ConfirmationSources sources; // for LoTW and eQSL: the user's and the option's
        FilledCells cells;
        long long cellCount = 0;
        long long points = 0;

        void mark(const AdifPlacement& placement) { points += cells.mark(placement, cellCount); }
    };
    std::vector<Run> m_runs;
};
