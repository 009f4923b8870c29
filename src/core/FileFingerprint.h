// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

// What a file on disk was when the program read it: enough to tell, before writing over
// it, whether another program has changed it since.
struct FileFingerprint {
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;       // SHA-256 of the whole content
    bool holdsNul = false; // text files of the program never do

    bool operator==(const FileFingerprint&) const = default;
};

// Reads the open file from its start in bounded pieces and leaves it at its start again.
FileFingerprint fingerprintOf(QFile& file);
// The file as it is now; a missing file gives an empty fingerprint (size -1).
FileFingerprint fingerprintOfFile(const QString& fileName);
