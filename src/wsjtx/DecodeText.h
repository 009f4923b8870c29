// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The station that transmitted a decoded message, and its 4-character grid where the message
// has one.
struct DecodeStation {
    std::string call; // upper case, without the brackets of a hashed call
    std::string grid; // "FN42", or empty

    bool operator==(const DecodeStation&) const = default;
};

// From the text of a decode (FT8, FT4, JT65, ...): a CQ or QRZ names its caller, possibly
// after a directive ("CQ DX", "CQ POTA", "CQ 290"); every other exchange is "TO FROM [EXTRA]"
// and names its sender second. A grid is 2 letters A..R and 2 digits ("RR73" is no grid).
// Nothing for free text, for a hashed call the program could not resolve ("<...>") and for
// anything that is not a call sign where the sender stands.
std::optional<DecodeStation> transmittingStation(std::string_view message);

// Letters, digits and "/", at least one of each kind of the first two, 3 to 13 characters,
// and not two letters and two digits (a grid, RR73).
bool looksLikeCallSign(std::string_view token);
bool isFourCharacterGrid(std::string_view token);
