#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>
#include <string>
#include <vector>

// Text files as the program reads and writes them: lines ended by CR LF or LF, read in
// bounded pieces; whole files written atomically.

// No line of the program's text files is anywhere near this long; what a damaged file has
// beyond it is passed over, so junk never makes the program hold more than this per line.
inline constexpr qint64 kMaxLineLength = 64 * 1024;

// Opens a file for reading; a missing or unreadable file throws QuorvelError.
void openForReading(QFile& file);
// Throws QuorvelError when a read from the file failed.
void checkReadSucceeded(const QFile& file);

// Reads one line without its line end (CR LF or LF), cut to kMaxLineLength; false at the
// end of the device.
[[nodiscard]] bool readTextLine(QIODevice& device, std::string& line);

// Every line of a device, each as readTextLine reads it.
std::vector<std::string> readTextLines(QIODevice& device);
// Every line of a file; a missing or unreadable file throws QuorvelError.
std::vector<std::string> readTextFileLines(const QString& fileName);

// Writes bytes atomically to a file, throwing QuorvelError on failure.
void writeFileAtomically(const QString& fileName, const std::string& bytes);

// Same file, as far as the file system can tell (exact name, or the same canonical path).
bool isSameFile(const QString& a, const QString& b);
