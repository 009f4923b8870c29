// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifValues.h"

#include "core/FixedText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace {

// Turns the text of ADIF fields into integers, a yes or no on confirmation, and bands.
// readAdifBand tries plainBand first and falls back to a lower-cased copy with the unit cut out
// only when that gives nothing; whole metres from either path go through bandOfMetres.
// bandFromFrequency compares megahertz with band limits instead. The functions share no state, and
// text that cannot be read comes back as nullopt, false or Kind::Invalid.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with an optional fractional part ("1.25", "2.", ".5") after an optional sign.
bool isDecimalNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    bool digits = false;
    bool point = false;
    for (const char c : text) {
        if (isDigit(c))
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    // At least one digit is needed, so "", "+" and "." are no numbers.
    return digits;
}

} // namespace

std::optional<long long> parseAdifInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second sign must fail here, because from_chars accepts a minus itself: "--5" would
    // otherwise come out as 5.
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

bool isConfirmedQsl(std::string_view value) {
    if (value.size() != 1)
        return false;
    // Setting bit 0x20 lower-cases an ASCII letter: 'Y' (0x59) becomes 'y' (0x79).
    const char letter = char(value.front() | 0x20);
    return letter == 'y' || letter == 'v';
}

namespace {

AdifBand bandOfMetres(long long metres) {
    // In the order of the band numbers, which start at 1: 20 m stands at index 2 and is band 3.
    static constexpr std::array<long long, kBandCount> kContestMetres{80, 40, 20, 15, 10};
    for (const Band band : kAllBands)
        if (metres == kContestMetres[size_t(band - 1)])
            return {AdifBand::Kind::Contest, band};
    return {AdifBand::Kind::Other, 0};
}

// "20m", "160M", "70cm": what nearly every file writes, read without making a copy. nullopt
// for anything else.
std::optional<AdifBand> plainBand(std::string_view value) {
    size_t digits = 0;
    long long metres = 0;
    // Stopping at nine digits keeps the sum far from overflow; a value that reaches nine is left
    // to the slower path.
    for (; digits < value.size() && digits < 9 && isDigit(value[digits]); ++digits)
        metres = metres * 10 + (value[digits] - '0');
    std::string_view unit = value.substr(digits);
    if (digits == 0 || digits == 9 || unit.empty())
        return std::nullopt;
    if (unit.size() == 2 && (unit.front() | 0x20) == 'c')
        unit.remove_prefix(1);
    if (unit.size() != 1 || (unit.front() | 0x20) != 'm')
        return std::nullopt;
    return bandOfMetres(metres);
}

} // namespace

AdifBand readAdifBand(std::string_view value) {
    if (const std::optional<AdifBand> band = plainBand(value))
        return *band;
    std::string text = toLowerAscii(value);
    // "cm" is looked for first: deleting only the "m" of "70cm" would leave "70c", which is no
    // number.
    if (const size_t cm = text.find("cm"); cm != std::string::npos)
        text.erase(cm, 2);
    else if (const size_t m = text.find('m'); m != std::string::npos)
        text.erase(m, 1);
    const std::string_view number = trimAdifValue(text);
    if (const std::optional<long long> metres = parseAdifInteger(number))
        return bandOfMetres(*metres);
    // Reached by fractions such as "1.25", and by whole numbers too large for parseAdifInteger.
    if (isDecimalNumber(number))
        return {AdifBand::Kind::Other, 0};
    return {};
}

AdifBand bandFromFrequency(std::string_view megahertz) {
    std::string_view text = trimAdifValue(megahertz);
    // Keeps out "inf", "nan" and "1e3", which from_chars would accept, and guarantees that front()
    // below has a character to read.
    if (!isDecimalNumber(text))
        return {};
    // from_chars takes a leading minus but not a plus.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    // The ADIF band limits of 80, 40, 20, 15 and 10 m, inclusive.
    static constexpr std::array<std::pair<double, double>, kBandCount> kLimits{
        {{3.5, 4.0}, {7.0, 7.3}, {14.0, 14.35}, {21.0, 21.45}, {28.0, 29.7}}};
    for (const Band band : kAllBands) {
        // 14.074 falls within the third pair, 14.0 to 14.35, and so gives band 3.
        const auto [lower, upper] = kLimits[size_t(band - 1)];
        if (value >= lower && value <= upper)
            return {AdifBand::Kind::Contest, band};
    }
    return {AdifBand::Kind::Other, 0};
}
