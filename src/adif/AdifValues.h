// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Band.h"

#include <optional>
#include <string_view>

// How the import reads the values of the fields it uses. Values come trimmed of white space.

// Inline: the import trims several values of every record.
inline std::string_view trimAdifValue(std::string_view value) {
    const auto isWhiteSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!value.empty() && isWhiteSpace(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && isWhiteSpace(value.back()))
        value.remove_suffix(1);
    return value;
}

// An optional sign and decimal digits, nothing else; nullopt otherwise. Values too large
// for the type come back as nullopt as well: no entity number or zone is that large.
std::optional<long long> parseAdifInteger(std::string_view text);

// QSL_RCVD, LOTW_QSL_RCVD, EQSL_QSL_RCVD: the contact is confirmed when the value is Y, or V,
// which the ADIF standard defines as an import-only alias of Y; either letter in any case.
bool isConfirmedQsl(std::string_view value);

struct AdifBand {
    enum class Kind {
        Contest, // one of the five bands: `band` is 1..5
        Other,   // another band given by a number (160m, 1.25m, 70cm): passed over
        Invalid, // no number at all: an error entry
    };
    Kind kind = Kind::Invalid;
    Band band = 0;
};

// BAND: lower-cased, the first "cm" deleted (else the first "m"), then read as a number.
AdifBand readAdifBand(std::string_view value);

// FREQ, in MHz, for a record without BAND: a contest band when the frequency lies within that
// band's ADIF limits, Other for any other number, Invalid when it is no number.
AdifBand bandFromFrequency(std::string_view megahertz);
