// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/DownloadFiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kDownloadSubfolder[] = "pobrane";

// The user name is outside input: only letters, digits and "-" reach the file name, so it can
// never name another folder.
QString fileNamePart(const QString& user) {
    QString part;
    for (const QChar c : user)
        part += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-')
                    ? c
                    : QLatin1Char('_');
    return part.isEmpty() ? QStringLiteral("_") : part.left(64);
}

} // namespace

QString downloadFolder(const ProgramPaths& paths) {
    return QDir(paths.userDataDir).filePath(QLatin1String(kDownloadSubfolder));
}

QString downloadFileName(const ProgramPaths& paths, ConfirmationService service,
                         const QString& user, const QDateTime& time) {
    const QString name = QStringLiteral("%1-%2-%3.adi")
                             .arg(serviceName(service), fileNamePart(user),
                                  time.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    return QDir(downloadFolder(paths)).filePath(name);
}

QString latestDownload(const ProgramPaths& paths) {
    const QFileInfoList files =
        QDir(downloadFolder(paths))
            .entryInfoList({QStringLiteral("*.adi")}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}
