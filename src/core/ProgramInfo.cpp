// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramInfo.h"

#include <QDir>

QString programVersion() {
    return QStringLiteral(QUORVEL_VERSION);
}

QString programFilePath(const QString& programDir, const char* fileName) {
    return QDir(programDir).filePath(QString::fromLatin1(fileName));
}
