// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListLine.h"
#include "core/Band.h"

#include <QString>
#include <optional>
#include <string>

// The list a press on the score grid opens: column 1 (zones) or 3 (entities); none else.
std::optional<SlotKind> bandListKindForColumn(int selectedColumn);

// "Aktualizacja stref - pasmo 20m" or "Aktualizacja podmiotów DXCC - pasmo 20m".
QString bandListTitle(SlotKind kind, Band band);
