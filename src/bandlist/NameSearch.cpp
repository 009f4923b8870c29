// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/NameSearch.h"

#include "core/FixedText.h"

namespace {

// The name field and the "|" after it.
constexpr size_t kSearchedPosition = 9;
constexpr size_t kSearchedWidth = 25;

// The caller must pass lowerText already in lower case, since only the line's field is lowered
// here.
bool lineMatches(const BandListLine& line, const std::string& lowerText) {
    const std::string searched =
        toLowerAscii(band_list_line::field(line, kSearchedPosition, kSearchedWidth));
    return searched.find(lowerText) != std::string::npos;
}

} // namespace

QString NameSearch::endMessage(End end) {
    switch (end) {
    case End::Finished:
        return QStringLiteral("Szukanie zakończone!");
    case End::NotFound:
        return QStringLiteral("Nie znaleziono podmiotu!");
    case End::None:
        break;
    }
    return {};
}

void NameSearch::restart() {
    m_searchFromTop = true;
    m_lastFoundIndex.reset();
}

NameSearch::Step NameSearch::step(const std::vector<BandListLine>& lines, std::string_view text) {
    Step result;
    if (text.empty())
        return result;

    const int count = int(lines.size());
    int position = m_searchFromTop || !m_lastFoundIndex ? 0 : *m_lastFoundIndex + 1;
    m_searchFromTop = false;

    const std::string lowerText = toLowerAscii(text);
    for (; position < count; ++position) {
        if (lineMatches(lines[size_t(position)], lowerText)) {
            result.jump = jumpTo(position, count);
            m_lastFoundIndex = position;
            break;
        }
    }

    const bool reachedEnd = position >= count - 1;
    if (reachedEnd) {
        // The index may come from an earlier step, so it is read before the reset.
        result.end = m_lastFoundIndex ? End::Finished : End::NotFound;
        m_lastFoundIndex.reset();
        m_searchFromTop = true;
    }
    return result;
}
