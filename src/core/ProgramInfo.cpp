#include "core/ProgramInfo.h"

#include <QCoreApplication>
#include <QDir>

QString programVersion() {
    return QStringLiteral(QUORVEL_VERSION);
}

QString resolveProgramDir(const QString& homeOption) {
    if (!homeOption.isEmpty())
        return QDir(homeOption).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString programFilePath(const QString& programDir, const char* fileName) {
    return QDir(programDir).filePath(QString::fromLatin1(fileName));
}
