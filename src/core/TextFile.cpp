#include "core/TextFile.h"

#include "core/QuorvelError.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

void openForReading(QFile& file) {
    if (!file.exists())
        throw QuorvelError::missingFile(file.fileName());
    if (!file.open(QIODevice::ReadOnly))
        throw QuorvelError::cannotRead(file.fileName(), file.errorString());
}

void checkReadSucceeded(const QFile& file) {
    if (file.error() != QFileDevice::NoError)
        throw QuorvelError::cannotRead(file.fileName(), file.errorString());
}

bool readTextLine(QIODevice& device, std::string& line) {
    line.clear();
    // Small pieces into a stack buffer: no allocation sized for the longest possible line.
    char piece[4096];
    bool readAny = false;
    bool complete = false;
    while (!complete) {
        const qint64 count = device.readLine(piece, qint64(sizeof piece));
        if (count <= 0)
            break;
        readAny = true;
        complete = piece[count - 1] == '\n';
        const size_t room = size_t(kMaxLineLength) - std::min(line.size(), size_t(kMaxLineLength));
        line.append(piece, std::min(size_t(count), room));
    }
    if (complete && !line.empty() && line.back() == '\n')
        line.pop_back();
    if (complete && !line.empty() && line.back() == '\r')
        line.pop_back();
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

void writeFileAtomically(const QString& fileName, const std::string& bytes) {
    QSaveFile file(fileName);
    // Unbuffered: a write error must reach us before commit(), which would otherwise rename
    // a short temporary file over the old one when the final flush fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw QuorvelError::cannotWrite(fileName, file.errorString());
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw QuorvelError::cannotWrite(fileName, reason);
    }
    if (!file.commit())
        throw QuorvelError::cannotWrite(fileName, file.errorString());
}

bool isSameFile(const QString& a, const QString& b) {
    if (a == b)
        return true;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}
