/*
 * Moves whole byte strings to and from disk without text translation, so line ends and non-ASCII
 * bytes stay exact; a file that cannot be opened throws on writing but reads as empty.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

// Small helpers for tests that write and read real files.
inline void writeBytes(const QString& fileName, const std::string& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write test file");
    file.write(bytes.data(), qint64(bytes.size()));
}

inline std::string readBytes(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return {bytes.constData(), size_t(bytes.size())};
}
