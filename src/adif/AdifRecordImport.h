#pragma once

#include "adif/AdifReader.h"
#include "adif/EntityKeys.h"
#include "core/LogTable.h"

#include <array>
#include <span>
#include <string_view>

// Prefixes of the error list entries, each followed by the record's text.
inline constexpr std::string_view kBandErrorPrefix = "Pasmo: ";
inline constexpr std::string_view kEntityErrorPrefix = "DXCC  : ";
inline constexpr std::string_view kZoneErrorPrefix = "Strefa: ";
inline constexpr std::string_view kCallErrorPrefix = "Znak: ";

struct AdifRecordOutcome {
    bool entityFilled = false;
    bool zoneFilled = false;
    // The error entries the record makes, in order: a band or call sign entry alone, or an
    // entity entry and then a zone entry.
    std::array<std::string_view, 2> errors{};
    size_t errorCount = 0;

    std::span<const std::string_view> errorPrefixes() const { return {errors.data(), errorCount}; }
    void addError(std::string_view prefix) { errors.at(errorCount++) = prefix; }
};

// Places one record's contact in the log: a confirmed contact on one of the five bands fills
// the empty call cell of its entity and of its zone on that band. Nothing already in the log
// is replaced and verification cells are never touched.
AdifRecordOutcome ImportAdifRecord(const AdifRecord& record, const EntityRowTable& entityRows,
                                   LogTable& table);
