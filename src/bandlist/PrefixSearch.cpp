// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/PrefixSearch.h"

#include "core/FixedText.h"

#include <algorithm>

namespace {

// Compared by their codes in the code page, so bytes above 127 sort after ASCII.
bool isBelow(std::string_view text, std::string_view other) {
    return std::lexicographical_compare(
        text.begin(), text.end(), other.begin(), other.end(), [](char a, char b) {
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
}

} // namespace

QString prefixSearchPrompt(const std::string& typedPrefix) {
    if (typedPrefix.empty())
        return QStringLiteral("Wprowadź prefiks szukanego podmiotu");
    // What the keys do while a prefix is typed: Esc closes the list, it does not search on.
    return QStringLiteral("Enter - wpisanie znaku, ESC - zamknięcie listy");
}

ListJump typePrefixCharacter(std::string& typedPrefix, char character,
                             const std::vector<BandListLine>& lines) {
    typedPrefix = toUpperAscii(typedPrefix + character);

    ListJump jump;
    if (!lines.empty()) {
        const auto stop =
            std::find_if(lines.begin(), lines.end() - 1, [&](const BandListLine& line) {
                const std::string prefix = band_list_line::field(
                    line, band_list_line::kPrefixPosition, typedPrefix.size());
                return !isBelow(prefix, typedPrefix);
            });
        jump = jumpTo(int(stop - lines.begin()), int(lines.size()));
    }

    if (typedPrefix.size() >= kTypedPrefixMaxLength)
        typedPrefix.clear();
    return jump;
}

ListJump jumpToDeletedEntities(const std::vector<BandListLine>& lines) {
    const auto found = std::find_if(lines.begin(), lines.end(), [](const BandListLine& line) {
        return !line.empty() && static_cast<unsigned char>(line[0]) >= 'D';
    });
    if (found == lines.end())
        return {};
    return jumpTo(int(found - lines.begin()), int(lines.size()));
}
