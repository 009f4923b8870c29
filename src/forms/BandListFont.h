// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Settings.h"

#include <QFont>
#include <string>

// The band list's font as the settings file names it. The list's lines are 60 fixed-width
// characters, so a name the system lacks, or one that is not fixed-pitch ("Fixedsys" comes
// from another system), is shown in a monospaced font that exists here.
QFont bandListFontFromSettings(const Settings& settings);

// The monospaced family used in place of one that is missing here.
QString substituteFixedFamily();

// The style text the settings file stores: "bold", "italic" or empty.
std::string bandListFontStyleText(const QFont& font);
