// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Text files as the program reads and writes them: lines ended by CR LF or LF, read in
// bounded pieces; whole files written atomically.

// No line of the program's text files is anywhere near this long; what a damaged file has
// beyond it is passed over, so junk never makes the program hold more than this per line.
inline constexpr qint64 kMaxLineLength = 64 * 1024;

// Opens a file for reading; a missing or unreadable file, or one that is not a regular file
// (a directory, a FIFO, a device), throws QuorvelError without blocking on it.
void openForReading(QFile& file);
// Throws QuorvelError when a read from the file failed.
void checkReadSucceeded(const QFile& file);
// Throws QuorvelError when the file's size is above `maxSize`.
void checkFileSize(const QFile& file, qint64 maxSize);

// Reads one line without its line end (CR LF or LF), cut to kMaxLineLength; false at the
// end of the device. `wasCut`, when given, tells whether the line was longer than that.
[[nodiscard]] bool readTextLine(QIODevice& device, std::string& line, bool* wasCut = nullptr);

// Every line of a device, each as readTextLine reads it.
std::vector<std::string> readTextLines(QIODevice& device);
// Every line of a file; a missing or unreadable file throws QuorvelError.
std::vector<std::string> readTextFileLines(const QString& fileName);

// Writes bytes atomically to a file, throwing QuorvelError on failure. An existing file keeps
// its owner and group where the system allows; `permissions`, when given, are the new file's.
void writeFileAtomically(const QString& fileName, const std::string& bytes,
                         std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// Copies a file byte for byte, block by block, atomically, with the original's permissions; an
// existing link at `to` is replaced, never written through. Files above `maxSize` are refused.
void copyFileAtomically(const QString& from, const QString& to,
                        qint64 maxSize = std::numeric_limits<qint64>::max());

// Same file, as far as the file system can tell: exact name, the same canonical path, or
// the same file to the file system (a hard link, another drive letter or share for it).
bool isSameFile(const QString& a, const QString& b);

// The system's reason for the last failed call, as one clean phrase.
QString systemReason(int errorNumber);
