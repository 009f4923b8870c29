// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QSaveFile;

// What the file system itself says about a file, whatever name, link, mapped drive or share
// reaches it. Each system has its own way: device and inode on Linux, volume serial number and
// file index on Windows (src/core/posix, src/core/windows; the build picks one).
struct FileSystemIdentity {
    quint64 volume = 0;
    quint64 file = 0;

    bool operator==(const FileSystemIdentity&) const = default;
};

// Empty when the file is not there or cannot be asked.
std::optional<FileSystemIdentity> fileSystemIdentity(const QString& fileName);

// A file written anew in place of `fileName` keeps what the old one had that the new one
// would lose: on Linux its owner and group (root saving another user's log must not make it
// root's), where the system allows. Called on the open temporary file before it is written.
void keepOwnership(const QSaveFile& newFile, const QString& fileName);
