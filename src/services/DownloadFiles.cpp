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
    const QString stem = QStringLiteral("%1-%2-%3")
                             .arg(serviceName(service), fileNamePart(user),
                                  time.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QDir folder(downloadFolder(paths));
    // A second download within the same second must not replace the first.
    QString name = folder.filePath(stem + QStringLiteral(".adi"));
    for (int copy = 2; QFileInfo::exists(name); ++copy)
        name = folder.filePath(QStringLiteral("%1-%2.adi").arg(stem).arg(copy));
    return name;
}

QString latestDownload(const ProgramPaths& paths) {
    const QFileInfoList files =
        QDir(downloadFolder(paths))
            .entryInfoList({QStringLiteral("*.adi")}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}
