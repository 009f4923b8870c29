// SPDX-License-Identifier: GPL-3.0-or-later
#include "countryfile/CallSignLookup.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Suffixes that say how or where within the home country the station works.
bool keepsHomeEntity(std::string_view part) {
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

// Calls `visit` with each non-empty piece between the "/" of a call, in order. Pieces are
// visited, not collected: the import looks up a call per confirmed record.
template <typename Visit> void forEachPiece(std::string_view call, Visit visit) {
    size_t start = 0;
    for (;;) {
        const size_t slash = call.find('/', start);
        const std::string_view piece = call.substr(start, slash - start);
        if (!piece.empty())
            visit(piece);
        if (slash == std::string_view::npos)
            return;
        start = slash + 1;
    }
}

std::optional<CallLocation> found(const CallLocation* location) {
    return location ? std::optional<CallLocation>(*location) : std::nullopt;
}

std::optional<CallLocation> homeLocation(const CountryFile& countries, std::string_view home,
                                         char callArea) {
    if (callArea == 0)
        return found(countries.longestPrefix(home));
    std::string moved(home);
    const auto digit = std::find_if(moved.begin(), moved.end(), isDigit);
    if (digit != moved.end())
        *digit = callArea;
    return found(countries.longestPrefix(moved));
}

} // namespace

std::optional<CallLocation> locateCallSign(const CountryFile& countries, std::string_view call) {
    bool anyPiece = false;
    bool noEntity = false;
    forEachPiece(call, [&](std::string_view piece) {
        anyPiece = true;
        noEntity = noEntity || isMaritimeOrAeronautical(piece);
    });
    if (!anyPiece || noEntity)
        return std::nullopt;
    if (const CallLocation* exact = countries.exactCall(call))
        return *exact;
    // A single digit names the call area; the modifiers keep the home entity. Of the pieces
    // left, the longest is the station's own call; the shortest of the others, when it names
    // an entity, is where the station works from.
    char callArea = 0;
    const auto named = [&](std::string_view piece) {
        if (piece.size() == 1 && isDigit(piece.front())) {
            callArea = piece.front();
            return false;
        }
        return !keepsHomeEntity(piece);
    };
    std::string_view home;
    forEachPiece(call, [&](std::string_view piece) {
        if (named(piece) && piece.size() > home.size())
            home = piece;
    });
    if (home.empty())
        return std::nullopt;
    std::string_view designator;
    forEachPiece(call, [&](std::string_view piece) {
        if (named(piece) && piece.data() != home.data() &&
            (designator.empty() || piece.size() < designator.size()))
            designator = piece;
    });
    if (!designator.empty())
        if (const CallLocation* elsewhere = countries.longestPrefix(designator))
            return *elsewhere;
    // A call without any "/" was looked up whole above already.
    if (callArea == 0 && home.size() != call.size())
        if (const CallLocation* exact = countries.exactCall(home))
            return *exact;
    return homeLocation(countries, home, callArea);
}
