// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Settings.h"

#include <QFont>
#include <string>

// The band list's font as the settings file names it. The list's lines are 60 fixed-width
// characters, so a name the system lacks, or one that is not fixed-pitch ("Fixedsys" comes
// from another system), is shown in the desktop's fixed-width font, or where the system counts
// that one as proportional (Noto Sans Mono, for a few wide signs), in an installed fixed-pitch
// family: the font dialog, which offers fixed-pitch fonts only, can then open on it.
QFont bandListFontFromSettings(const Settings& settings);

// The monospaced family used in place of one that is missing here: the desktop's, as above.
QString substituteFixedFamily();

// The font the system really draws for `font`: the family found, its size and its style by
// name. The font dialog opens on it as shown.
QFont fontReallyShown(const QFont& font);
// Whether two fonts draw the same: family, style, size, underline and strike-out.
bool showSameFont(const QFont& one, const QFont& other);

// The style text the settings file stores: "bold", "italic" or empty.
std::string bandListFontStyleText(const QFont& font);
