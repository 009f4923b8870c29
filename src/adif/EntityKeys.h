// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogTable.h"

#include <QIODevice>
#include <QString>
#include <array>
#include <string>

inline constexpr int kMaxDxccNumber = 550;
// What an entity number that the template does not name maps to; never equals a prefix field.
inline constexpr const char* kNoEntityKey = "brak danych";

// The key (the 5-character prefix field of a row label) of every DXCC entity number 0..550.
using EntityKeyTable = std::array<std::string, kMaxDxccNumber + 1>;
// The log row of every DXCC entity number; 0 where no row has the entity's key.
using EntityRowTable = std::array<int, kMaxDxccNumber + 1>;

// Reads the keys from a template: its header line, then 400 entity slot lines, each starting
// with the entity number in three characters and a separator before the row label.
EntityKeyTable LoadEntityKeys(QIODevice& templateFile);
// The same from the template file; a missing or unreadable file throws QuorvelError.
EntityKeyTable LoadEntityKeys(const QString& templatePath);

// For each number the first of rows 1..400 whose prefix field equals its key exactly.
EntityRowTable entityRows(const EntityKeyTable& keys, const LogTable& table);
