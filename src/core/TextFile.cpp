// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TextFile.h"

#include "core/FileSystemIdentity.h"
#include "core/QuorvelError.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

QString notRegularFileReason() {
    return QStringLiteral("to nie jest zwykły plik");
}

// The reason of a failed write as the system gave it; Qt's text for some failures is only
// "Unknown error".
QString writeFailureReason(const QFileDevice& file, int errorNumber) {
    return errorNumber != 0 ? systemReason(errorNumber) : file.errorString();
}

} // namespace

void openForReading(QFile& file) {
    const QFileInfo info(file.fileName());
    if (!info.exists())
        throw QuorvelError::missingFile(file.fileName());
    // A FIFO or a device would block or never end; checked before opening, which could block.
    if (!info.isFile())
        throw QuorvelError::cannotRead(file.fileName(), notRegularFileReason());
    if (!file.open(QIODevice::ReadOnly))
        throw QuorvelError::cannotRead(file.fileName(), file.errorString());
    if (file.isSequential()) {
        file.close();
        throw QuorvelError::cannotRead(file.fileName(), notRegularFileReason());
    }
}

void checkReadSucceeded(const QFile& file) {
    if (file.error() != QFileDevice::NoError)
        throw QuorvelError::cannotRead(file.fileName(), file.errorString());
}

void checkFileSize(const QFile& file, qint64 maxSize) {
    if (file.size() > maxSize)
        throw QuorvelError::badFormat(
            file.fileName(),
            QStringLiteral("plik ma %1 bajtów, a program czyta takie pliki tylko do %2 bajtów")
                .arg(file.size())
                .arg(maxSize));
}

bool readTextLine(QIODevice& device, std::string& line, bool* wasCut) {
    line.clear();
    // Small pieces into a stack buffer: no allocation sized for the longest possible line.
    char piece[4096];
    bool readAny = false;
    bool complete = false;
    bool cut = false;
    while (!complete) {
        const qint64 count = device.readLine(piece, qint64(sizeof piece));
        if (count <= 0)
            break;
        readAny = true;
        complete = piece[count - 1] == '\n';
        const size_t room = size_t(kMaxLineLength) - std::min(line.size(), size_t(kMaxLineLength));
        const size_t content = size_t(count) - (complete ? 1 : 0);
        cut = cut || content > room;
        line.append(piece, std::min(size_t(count), room));
    }
    if (complete && !line.empty() && line.back() == '\n')
        line.pop_back();
    if (complete && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (wasCut != nullptr)
        *wasCut = cut;
    return readAny;
}

std::vector<std::string> readTextLines(QIODevice& device) {
    std::vector<std::string> lines;
    std::string line;
    while (readTextLine(device, line))
        lines.push_back(line);
    return lines;
}

std::vector<std::string> readTextFileLines(const QString& fileName) {
    QFile file(fileName);
    openForReading(file);
    std::vector<std::string> lines = readTextLines(file);
    checkReadSucceeded(file);
    return lines;
}

namespace {

// Every atomic write of the program: a temporary file beside the target, renamed over it only
// when `writeBody` put everything there. Unbuffered: a write error must reach us before
// commit(), which would otherwise rename a short temporary file over the old one when the final
// flush fails.
// Windows cannot replace a file another program holds open (a reading quorvel-cli, an
// editor): the rename fails and the old file stays whole. A reader of ours lets go within
// moments, so the write is tried again for a while before the user is told.
#ifdef Q_OS_WIN
constexpr int kReplaceAttempts = 20;
#else
constexpr int kReplaceAttempts = 1;
#endif
constexpr int kReplacePauseMs = 100;

QString heldOpenReason() {
    return QStringLiteral("plik jest otwarty w innym programie, który nie pozwala go zastąpić "
                          "(zamknij go tam i zapisz ponownie)");
}

enum class SaveResult { Written, HeldOpen };

template <typename WriteBody>
SaveResult writeThroughSaveFileOnce(const QString& fileName,
                                    std::optional<QFileDevice::Permissions> permissions,
                                    WriteBody& writeBody) {
    QSaveFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw QuorvelError::cannotWrite(fileName, writeFailureReason(file, errno));
    keepOwnership(file, fileName);
    if (permissions)
        (void)file.setPermissions(*permissions);
    try {
        errno = 0;
        if (!writeBody(file)) {
            const QString reason = writeFailureReason(file, errno);
            file.cancelWriting();
            throw QuorvelError::cannotWrite(fileName, reason);
        }
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    errno = 0;
    if (file.commit())
        return SaveResult::Written;
    if (kReplaceAttempts > 1 && file.error() == QFileDevice::RenameError)
        return SaveResult::HeldOpen;
    throw QuorvelError::cannotWrite(fileName, writeFailureReason(file, errno));
}

template <typename WriteBody>
void writeThroughSaveFile(const QString& fileName,
                          std::optional<QFileDevice::Permissions> permissions,
                          WriteBody&& writeBody) {
    for (int attempt = 1; attempt <= kReplaceAttempts; ++attempt) {
        if (attempt > 1)
            QThread::msleep(kReplacePauseMs);
        if (writeThroughSaveFileOnce(fileName, permissions, writeBody) == SaveResult::Written)
            return;
    }
    throw QuorvelError::cannotWrite(fileName, heldOpenReason());
}

constexpr qint64 kCopyBlockSize = qint64(1) << 16;

} // namespace

void writeFileAtomically(const QString& fileName, const std::string& bytes,
                         std::optional<QFileDevice::Permissions> permissions) {
    writeThroughSaveFile(fileName, permissions, [&](QSaveFile& file) {
        return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    });
}

void copyFileAtomically(const QString& from, const QString& to, qint64 maxSize) {
    QFile source(from);
    openForReading(source);
    checkFileSize(source, maxSize);
    // QSaveFile writes through a link to its target; the copy replaces the link instead.
    if (QFileInfo(to).isSymLink() && !QFile::remove(to))
        throw QuorvelError::cannotWrite(to, systemReason(errno));
    // Block by block: a download of any size never has to be held in memory.
    writeThroughSaveFile(to, source.permissions(), [&](QSaveFile& target) {
        if (!source.seek(0)) // a second attempt reads the source again
            throw QuorvelError::cannotRead(from, source.errorString());
        QByteArray block(kCopyBlockSize, Qt::Uninitialized);
        for (;;) {
            const qint64 count = source.read(block.data(), kCopyBlockSize);
            if (count < 0)
                throw QuorvelError::cannotRead(from, source.errorString());
            if (count == 0)
                return true;
            errno = 0;
            if (target.write(block.constData(), count) != count)
                return false;
        }
    });
}

bool isSameFile(const QString& a, const QString& b) {
    if (a == b)
        return true;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    if (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath())
        return true;
    const auto identityA = fileSystemIdentity(a);
    return identityA && identityA == fileSystemIdentity(b);
}

QString systemReason(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}
