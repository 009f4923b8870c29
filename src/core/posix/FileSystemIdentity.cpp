// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileSystemIdentity.h"

#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses stat() to tell which file a name leads to and who owns it. Device and inode together form
// the identity, so two hard links compare equal. keepOwnership gives the old file's owner and
// group to its replacement, and must run while the new file is still open.
std::optional<struct stat> statOf(const QString& fileName) {
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

} // namespace

std::optional<FileSystemIdentity> fileSystemIdentity(const QString& fileName) {
    const auto info = statOf(fileName);
    if (!info)
        return std::nullopt;
    return FileSystemIdentity{quint64(info->st_dev), quint64(info->st_ino)};
}

void keepOwnership(const QSaveFile& newFile, const QString& fileName) {
    const auto old = statOf(fileName);
    const int handle = newFile.handle();
    // Nothing to carry over without an old file or an open descriptor, or when the old owner and
    // group are already the process's effective ones.
    if (!old || handle < 0 || (old->st_uid == ::geteuid() && old->st_gid == ::getegid()))
        return;
    if (::fchown(handle, old->st_uid, old->st_gid) != 0)
        return; // not allowed: the file stays the writer's, as it would have been anyway
}
