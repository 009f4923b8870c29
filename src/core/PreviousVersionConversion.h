// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The previous program version kept a date beside every call and verification mark and
// listed 393 entities in another order. Its logs are converted in place on opening.

// Logs of the previous program version carry "date-80m" in their header, in any case.
bool isPreviousVersionHeader(std::string_view header);

// Whether the file is a log of the previous program version; throws QuorvelError when it
// is missing or unreadable.
bool isPreviousVersionLog(const QString& fileName);

inline constexpr int kPreviousVersionEntityRows = 393;
inline constexpr int kConvertedEntityRows = 395;

// For each of the first 395 rows of the current entity list, the previous version's row
// whose data it takes (1-based), or 0 for an entity the previous version did not have.
const std::array<int, kConvertedEntityRows>& PreviousVersionRowMap();

// The band fields of a previous-version row without its label: the date fields dropped,
// the rest kept with their ";".
std::string reshapePreviousVersionRow(std::string_view fields);

// The converted log's bytes from the lines of a previous-version log and of the template.
// Throws QuorvelError when either has too few named entity rows.
std::string convertPreviousVersionLines(const std::vector<std::string>& oldLines,
                                        const std::vector<std::string>& templateLines,
                                        const QString& fileName, const QString& templatePath);

// Where the conversion keeps the log as the previous version wrote it.
QString conversionBackupFileName(const QString& logFileName);

// Writes the backup `fileName~` (a byte copy with the log's permissions, never through a
// link), then rewrites `fileName` atomically in the current layout with the entity rows
// moved to the template's order. Throws QuorvelError; when it throws after the backup, the
// log itself is unchanged. A line longer than the reader keeps, or a file larger than
// kMaxLogFileSize, is refused before anything is written.
void ConvertPreviousVersionLog(const QString& fileName, const QString& templatePath);
