// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutput.h"

#include "core/ProgramInfo.h"
#include "core/QuorvelError.h"
#include "core/TextFile.h"

#include <QIODevice>

// Writes what commands produce: JSON with the program's version added, raw bytes to a file or to
// standard output, and short notices. The file name "-" means standard output; reportWritten is
// then silent, so that its line does not mix with the output.
void writeJson(QTextStream& out, QJsonObject object, QJsonDocument::JsonFormat format) {
    object.insert(QStringLiteral("version"), programVersion());
    out << QJsonDocument(object).toJson(format);
    // Qt ends indented JSON with a line break but not compact JSON.
    if (format == QJsonDocument::Compact)
        out << "\n";
}

bool isStandardOutput(const QString& fileName) {
    return fileName == QLatin1String("-");
}

void writeOutput(CliContext& context, const QString& fileName, const std::string& bytes) {
    if (!isStandardOutput(fileName)) {
        writeFileAtomically(fileName, bytes);
        return;
    }
    // Text still in the stream's buffer must reach the device first, or the bytes written directly
    // would overtake it.
    context.out.flush();
    QIODevice* device = context.out.device();
    if (device == nullptr ||
        device->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw QuorvelError(QuorvelError::Kind::Io,
                           QStringLiteral("Nie można pisać na standardowe wyjście."));
}

void reportWritten(CliContext& context, const QString& fileName, const QString& line) {
    if (!isStandardOutput(fileName))
        context.out << line << "\n";
}

// A string_view need not end in a zero byte, so its length is passed along.
QString nameText(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
