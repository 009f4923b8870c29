// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifImportOptions.h"
#include "adif/AdifReader.h"
#include "adif/AdifValues.h"
#include "adif/EntityKeys.h"
#include "adif/LotwReport.h"
#include "core/LogTable.h"
#include "core/Score.h"
#include "countryfile/CountryFile.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Prefixes of the error list entries, each followed by the record's text.
inline constexpr std::string_view kBandErrorPrefix = "Pasmo: ";
inline constexpr std::string_view kEntityErrorPrefix = "DXCC  : ";
inline constexpr std::string_view kZoneErrorPrefix = "Strefa: ";
inline constexpr std::string_view kCallErrorPrefix = "Znak: ";

// What one record says about its contact, read once and placed under any options.
struct AdifContact {
    // Y or V in the field of each source; in a LoTW report its QSL_RCVD is LoTW's.
    ConfirmationSources confirmedBy;
    // The chosen sources under which it counts: its own, and the paper card besides for the
    // QSL_RCVD of a LoTW report, which that source always counted.
    ConfirmationSources countedUnder;
    bool bandGiven = false; // a BAND field, or a FREQ field where BAND is missing
    AdifBand band;
    LogCallSign call;
    std::optional<long long> dxcc; // nullopt: missing, empty or not a number
    std::optional<long long> zone;
    bool dxccMissing = false; // no DXCC field, or an empty one: the call-sign lookup may help
    bool zoneMissing = false;
    bool hasDxccField = false;
    bool hasZoneField = false;

    // Whether it counts when `chosen` are the sources the user counts.
    bool countsFor(ConfirmationSources chosen) const { return countedUnder.shares(chosen); }
};

// The import needs band, call, entity and zone only of a contact some source confirms; the
// chase list reads them for every contact, to find the slot an unconfirmed one would fill.
enum class AdifContactReading { ConfirmedOnly, Every };

AdifContact readAdifContact(const AdifRecord& record,
                            AdifContactReading reading = AdifContactReading::ConfirmedOnly,
                            QslRcvdMeaning qslRcvd = QslRcvdMeaning::PaperCard);

// Where a contact goes, whether or not it counts; rows 0 where it goes nowhere.
struct AdifPlacement {
    enum class Kind {
        OtherBand, // no band, or not one of the five: passed over
        Placed,    // on one of the five bands: entity and zone rows, or error entries
        Error,     // a band or call sign that cannot be read: one error entry
    };
    Kind kind = Kind::OtherBand;
    Band band = 0;
    int entityRow = 0;
    int zoneRow = 0;
    bool entityByLookup = false;
    bool zoneByLookup = false;
    // The error entries the record makes, in order: a band or call sign entry alone, or an
    // entity entry and then a zone entry.
    std::array<std::string_view, 2> errors{};
    size_t errorCount = 0;

    std::span<const std::string_view> errorPrefixes() const { return {errors.data(), errorCount}; }
    void addError(std::string_view prefix) { errors.at(errorCount++) = prefix; }
    bool reachesRow() const { return kind == Kind::Placed && (entityRow != 0 || zoneRow != 0); }
};

// The call-sign lookup for one record: done at most once, whichever placements ask for it.
class ContactLookup {
public:
    explicit ContactLookup(const CountryFile* countries) : m_countries(countries) {}
    bool available() const { return m_countries != nullptr; }
    const std::optional<CallLocation>& locate(const AdifContact& contact);
    void reset() { m_done = false; }

private:
    const CountryFile* m_countries;
    bool m_done = false;
    std::optional<CallLocation> m_location;
};

// Where the contact goes. `lookup` null: entity and zone only from the record.
AdifPlacement placeAdifContact(const AdifContact& contact, ContactLookup* lookup,
                               const EntityRowTable& entityRows);

struct AdifRecordOutcome {
    AdifPlacement placement;
    bool entityFilled = false;
    bool zoneFilled = false;
    bool entityAlreadyFilled = false; // its entity cell held a call sign already
    bool zoneAlreadyFilled = false;

    std::span<const std::string_view> errorPrefixes() const { return placement.errorPrefixes(); }
};

// Fills the empty call cells a placement names with the contact's call sign.
AdifRecordOutcome applyAdifPlacement(const AdifPlacement& placement, const std::string& call,
                                     LogTable& table);

// Places one record's contact in the log: a confirmed contact on one of the five bands fills
// the empty call cell of its entity and of its zone on that band. Nothing already in the log
// is replaced and verification cells are never touched. Without options: confirmed by a paper
// card (QSL_RCVD), entity and zone only from the record.
AdifRecordOutcome ImportAdifRecord(const AdifRecord& record, const EntityRowTable& entityRows,
                                   LogTable& table);
