// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

// Small helpers for tests that write and read real files.

// The whole file, or nothing when it cannot be read.
inline QByteArray readFile(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether every byte reached the file; callers assert on it in their own framework.
[[nodiscard]] inline bool writeFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The same for the program's own text, which is kept in std::string.
inline std::string readBytes(const QString& fileName) {
    return readFile(fileName).toStdString();
}

inline void writeBytes(const QString& fileName, const std::string& bytes) {
    if (!writeFile(fileName, QByteArray::fromStdString(bytes)))
        throw std::runtime_error("cannot write test file");
}

// Junk that is the same in every run: `size` bytes from a generator seeded with `seed`.
inline std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = char(random() & 0xFF);
    return bytes;
}

// A log as the previous program version wrote it: 393 entity rows with a date beside each
// call, then the zones.
inline QByteArray previousVersionLogBytes() {
    QByteArray old = "Znak;Call-80m;Date-80m;Weryf-80m\r\n";
    for (int row = 1; row <= 393; ++row)
        old += " |OLD|Old;C" + QByteArray::number(row) + ";2001-01-01;V;;;;;;;;;;;;\r\n";
    for (int row = 1; row <= 7; ++row)
        old += ";;;;;;;;;;;;;;;\r\n";
    for (int zone = 1; zone <= 40; ++zone)
        old += " |" + QByteArray::number(zone) + "|zone;;;;;;;;;;;;;;;\r\n";
    return old;
}

// A second name for the same file on the same volume (a hard link).
inline bool makeHardLink(const QString& target, const QString& link) {
#ifdef _WIN32
    return ::CreateHardLinkW(
               reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(link).utf16()),
               reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()),
               nullptr) != 0;
#else
    return ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
#endif
}

// A symbolic link at `link` to `target`. Windows makes one only for a user allowed to (developer
// mode), and Wine 8 answers yes without making any; a shortcut (.lnk, what QFile::link makes
// there) is a file of its own, no link. So the link is looked for after it was made.
inline bool makeSymbolicLink(const QString& target, const QString& link) {
#ifdef _WIN32
    ::CreateSymbolicLinkW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(link).utf16()),
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()),
        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    return QFileInfo(link).isSymLink();
#else
    return QFile::link(target, link);
#endif
}

// Whether this system lets a test make symbolic links; a test of links is skipped without.
inline bool systemMakesSymbolicLinks() {
    static const bool makes = [] {
        const QTemporaryDir dir;
        return writeFile(dir.filePath(QStringLiteral("target")), "x") &&
               makeSymbolicLink(dir.filePath(QStringLiteral("target")),
                                dir.filePath(QStringLiteral("link")));
    }();
    return makes;
}
inline constexpr const char* kNoSymbolicLinks = "this system makes no symbolic links for a test";

// Something at `path` that is there but is no regular file: a FIFO, which would block a
// reader, where the system has them; a folder on Windows, which has none.
inline bool makeSpecialFile(const QString& path) {
#ifdef _WIN32
    return QDir().mkdir(path);
#else
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}

// Special files the system always has, beside the ones a test makes. Windows' device names
// (NUL, CON) are no files to Qt at all: they read as missing, never as an empty file.
inline std::vector<QString> systemSpecialFiles() {
#ifdef _WIN32
    return {};
#else
    return {QStringLiteral("/dev/zero")};
#endif
}
