// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileFingerprint.h"

#include "core/TextFile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <cstring>

// Reads an open file once to gather its size, modification time, SHA-256 and whether it holds a
// NUL byte. The path variant gives the default value when there is no such file.
FileFingerprint fingerprintOf(QFile& file) {
    FileFingerprint fingerprint;
    fingerprint.size = file.size();
    fingerprint.modified = QFileInfo(file).lastModified();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char piece[64 * 1024];
    (void)file.seek(0);
    for (qint64 count; (count = file.read(piece, qint64(sizeof piece))) > 0;) {
        hash.addData(QByteArrayView(piece, count));
        fingerprint.holdsNul = fingerprint.holdsNul || std::memchr(piece, 0, size_t(count));
    }
    // The loop ends alike at the end of the file (0) and on a read error (-1), so the error is
    // looked for here, before the hash is used.
    checkReadSucceeded(file);
    (void)file.seek(0);
    fingerprint.hash = hash.result();
    return fingerprint;
}

FileFingerprint fingerprintOfFile(const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return {};
    QFile file(fileName);
    openForReading(file);
    return fingerprintOf(file);
}
