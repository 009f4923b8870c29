// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/InstalledProgramPaths.h"

#include "core/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The install's files into the user's folder: the template only when the user has none (it
// is the user's now), the read-only ones (help, samples, country file) also when the install
// brought a newer copy.
void seedFrom(const QString& installed, const QString& user) {
    const QDir source(installed);
    for (const QFileInfo& file : source.entryInfoList(QDir::Files)) {
        const QFileInfo copy(QDir(user).filePath(file.fileName()));
        const bool isTemplate = file.fileName() == QLatin1String(kTemplateFileName);
        if (copy.exists() && (isTemplate || copy.lastModified() >= file.lastModified()))
            continue;
        QFile::remove(copy.filePath());
        // A failed copy shows up where the file is needed, with its reason.
        QFile::copy(file.filePath(), copy.filePath());
    }
}

} // namespace

ProgramPaths installedProgramPaths(const QString& installedDataDir) {
    const QString user = userProgramFolder(QStandardPaths::GenericDataLocation);
    seedFrom(installedDataDir, user);
    return ProgramPaths::portable(user);
}
