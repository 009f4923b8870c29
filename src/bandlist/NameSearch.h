// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListLine.h"
#include "bandlist/ListJump.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The search dialog's walk through the list: each step finds the next line whose name
// field holds the text, whatever the case of A..Z, and the walk ends at the last line.
class NameSearch {
public:
    enum class End {
        None,     // the step stopped at a match before the last line
        Finished, // reached the end after at least one match: "Szukanie zakończone!"
        NotFound, // reached the end without any match: "Nie znaleziono podmiotu!"
    };

    struct Step {
        ListJump jump; // the match of this step, if any
        End end = End::None;
    };

    // The message (Windows-1250) shown when a step reaches the end; its caption is
    // "Informacja".
    static QString endMessage(End end);

    // Opening the dialog starts a new walk from the top.
    void restart();
    // A changed text starts the next step at the top, yet earlier matches still count.
    void textChanged() { m_searchFromTop = true; }

    // One "Znajdź": an empty text does nothing.
    Step step(const std::vector<BandListLine>& lines, std::string_view text);

    std::optional<int> lastFoundIndex() const { return m_lastFoundIndex; }
    bool searchFromTop() const { return m_searchFromTop; }

private:
    std::optional<int> m_lastFoundIndex;
    bool m_searchFromTop = true;
};
