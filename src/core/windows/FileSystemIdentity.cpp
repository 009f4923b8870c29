// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileSystemIdentity.h"

#include <QDir>
#include <QSaveFile>
#include <windows.h>

std::optional<FileSystemIdentity> fileSystemIdentity(const QString& fileName) {
    // Only the attributes are asked for, with every sharing mode, so that a file another
    // program holds open is still recognised; the backup flag lets folders be asked too.
    const std::wstring name = QDir::toNativeSeparators(fileName).toStdWString();
    const HANDLE handle = ::CreateFileW(
        name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
    ::CloseHandle(handle);
    if (!known)
        return std::nullopt;
    return FileSystemIdentity{quint64(info.dwVolumeSerialNumber),
                              (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

void keepOwnership(const QSaveFile&, const QString&) {
    // A file made in the log's folder takes that folder's access rights, as the old one did.
}
