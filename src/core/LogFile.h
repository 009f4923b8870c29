// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileFingerprint.h"
#include "core/LogTable.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QIODevice>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

// The log file: a header line, then one line of 11 ";"-separated fields per row, in
// Windows-1250 with CR LF line ends. The template has the same layout with 4 extra
// characters (entity number and a separator) in front of each data line.

// Whether a first line is a log's header (this version's or the previous one's), regardless
// of case and trailing blanks.
bool isLogHeader(std::string_view header);

// One data line into cells 0..10 of a row; `templateLine` drops the 4 leading characters.
LogRow parseLogLine(std::string_view line, bool templateLine);

// The rows of a log whose header has already been read: a missing line reads as empty,
// lines after the 440th are not read.
[[nodiscard]] LogTable readLogRows(QIODevice& device, bool templateLines);

// The bytes SaveLog writes for a table.
std::string formatLog(const LogTable& table);

struct LoadedLog {
    LogTable table;
    bool isTemplate = false; // the file was the template: the caller forgets its name
    bool converted = false;  // a previous-version log was converted before loading
    // The file started with a log header and held no NUL byte. Anything else is loaded too,
    // but writing a log over it needs the user's explicit consent.
    bool isLog = false;
    FileFingerprint fingerprint; // the file as it was read, to tell later changes
};

// Reads the log file `fileName` whole, or throws QuorvelError and changes nothing.
// A previous-version log is first converted in place (announceConversion is called before);
// the template itself loads as a new log from the template does.
[[nodiscard]] LoadedLog LoadLog(const QString& fileName, const QString& templatePath,
                                const std::function<void()>& announceConversion = {});

// Whether an existing file is a log by the test LoadLog applies (header, no NUL byte);
// a missing file is not. Throws QuorvelError when it cannot be read.
bool fileHoldsLog(const QString& fileName);

// Throws QuorvelError (Refused) when the file on disk is no longer the one loaded.
QuorvelError changedOnDiskRefusal(const QString& fileName);
void checkUnchangedOnDisk(const QString& fileName, const FileFingerprint& loaded);

// Writes the log atomically: a failed write leaves the old file as it was.
void SaveLog(const LogTable& table, const QString& fileName);
