// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/CallSignLookup.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Suffixes that say how or where within the home country the station works.
bool keepsHomeEntity(std::string_view part) {
    // Compared exactly, so the call has to be in upper case.
    static constexpr std::array<std::string_view, 13> kSuffixes{
        "P", "M", "QRP", "QRPP", "A", "B", "J", "R", "LH", "LGT", "FF", "YL", "YOTA"};
    return std::find(kSuffixes.begin(), kSuffixes.end(), part) != kSuffixes.end();
}

bool isMaritimeOrAeronautical(std::string_view part) {
    return part == "MM" || part == "AM";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::vector<std::string_view> parts(std::string_view call) {
    std::vector<std::string_view> result;
    size_t start = 0;
    for (;;) {
        const size_t slash = call.find('/', start);
        // Without a further slash the count is huge and substr cuts it to the end of the call. The
        // pieces are views into the call, which must outlive them.
        const std::string_view part = call.substr(start, slash - start);
        if (!part.empty())
            result.push_back(part);
        if (slash == std::string_view::npos)
            return result;
        start = slash + 1;
    }
}

std::optional<CallLocation> found(const CallLocation* location) {
    return location ? std::optional<CallLocation>(*location) : std::nullopt;
}

std::optional<CallLocation> homeLocation(const CountryFile& countries, std::string_view home,
                                         char callArea) {
    // Zero means no call area was given; it is not the digit '0', which is a valid area.
    if (callArea == 0) {
        if (const CallLocation* exact = countries.exactCall(home))
            return *exact;
        return found(countries.longestPrefix(home));
    }
    // The first digit gives way to the new area: "W1AW" with '4' is looked up as "W4AW". The exact
    // entry is not consulted, as it describes the call without the move.
    std::string moved(home);
    const auto digit = std::find_if(moved.begin(), moved.end(), isDigit);
    if (digit != moved.end())
        *digit = callArea;
    return found(countries.longestPrefix(moved));
}

} // namespace

std::optional<CallLocation> locateCallSign(const CountryFile& countries, std::string_view call) {
    std::vector<std::string_view> pieces = parts(call);
    // Tested before the exact lookup, so a call with an MM or AM piece gets no location even if
    // the country file lists it.
    if (pieces.empty() || std::any_of(pieces.begin(), pieces.end(), isMaritimeOrAeronautical))
        return std::nullopt;
    // The whole call, slashes included, takes precedence over anything worked out from its pieces.
    if (const CallLocation* exact = countries.exactCall(call))
        return *exact;
    char callArea = 0;
    // Leaves only pieces that can name a call or an entity: "SP1ABC/5/P" keeps "SP1ABC" and sets
    // callArea to '5'.
    std::erase_if(pieces, [&](std::string_view part) {
        if (part.size() == 1 && isDigit(part.front())) {
            callArea = part.front();
            return true;
        }
        return keepsHomeEntity(part);
    });
    // A call such as "P/5" has nothing left, and max_element would return an end iterator that
    // must not be dereferenced.
    if (pieces.empty())
        return std::nullopt;
    // The longest piece is the station's own call; the shortest of the others, when it names
    // an entity, is where the station works from.
    const auto home = std::max_element(pieces.begin(), pieces.end(),
                                       [](auto a, auto b) { return a.size() < b.size(); });
    std::string_view designator;
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece)
        if (piece != home && (designator.empty() || piece->size() < designator.size()))
            designator = *piece;
    // "DL/SP1ABC" is looked up by "DL". A designator that matches no prefix is ignored and the
    // home call decides; one that matches makes callArea irrelevant.
    if (!designator.empty())
        if (const CallLocation* elsewhere = countries.longestPrefix(designator))
            return *elsewhere;
    return homeLocation(countries, *home, callArea);
}
