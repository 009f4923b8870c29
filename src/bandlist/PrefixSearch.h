// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListLine.h"
#include "bandlist/ListJump.h"

#include <QString>
#include <string>
#include <vector>

// Typing a prefix straight into the entity list. The prefix typed so far, `TypedPrefix`,
// is at most five characters and in upper case; the caller keeps it.
inline constexpr size_t kTypedPrefixMaxLength = 5;

// The band list's prompt (Windows-1250) for the prefix typed so far.
QString prefixSearchPrompt(const std::string& typedPrefix);

// Adds a typed character (codes 32..122) to the prefix and finds the first line whose
// prefix field is not below it, or the last line when none is. A fifth character still
// searches and then starts a new prefix.
ListJump typePrefixCharacter(std::string& typedPrefix, char character,
                             const std::vector<BandListLine>& lines);

// Whether a typed character takes part in the prefix search.
constexpr bool isPrefixSearchCharacter(int code) {
    return code >= 32 && code <= 122;
}

// The first line of a deleted entity: the first whose status is not below "D".
ListJump jumpToDeletedEntities(const std::vector<BandListLine>& lines);
