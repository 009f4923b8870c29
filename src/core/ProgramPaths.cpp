// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramPaths.h"

#include "core/InstalledProgramPaths.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Chooses the folders for the program's own files and builds paths in them. resolveProgramPaths
// tries its candidates in turn, taking a regular file with the template's name as the sign of a
// data folder, and file then picks one of the three folders by file name.
bool holdsTemplate(const QString& dir) {
    return QFileInfo(QDir(dir).filePath(QLatin1String(kTemplateFileName))).isFile();
}

} // namespace

QString userProgramFolder(QStandardPaths::StandardLocation location) {
    const QString dir =
        QDir(QStandardPaths::writableLocation(location)).filePath(QStringLiteral("quorvel"));
    // Creates missing parent folders too, and leaves an existing folder as it is.
    QDir().mkpath(dir);
    return dir;
}

ProgramPaths ProgramPaths::portable(const QString& dir) {
    return {dir, dir, dir};
}

QString ProgramPaths::file(const char* fileName) const {
    const QLatin1String name(fileName);
    // A name that matches neither test below belongs to the data folder.
    const QString* dir = &dataDir;
    if (name == QLatin1String(kSettingsFileName))
        dir = &configDir;
    else if (name == QLatin1String(kErrorListFileName))
        dir = &userDataDir;
    return QDir(*dir).filePath(name);
}

QString ProgramPaths::settingsPath() const {
    return file(kSettingsFileName);
}

ProgramPaths resolveProgramPaths(const QString& homeOption, const QString& executableDir) {
    // A given folder is taken without looking for the template in it.
    if (!homeOption.isEmpty())
        return ProgramPaths::portable(QDir(homeOption).absolutePath());
    const QString beside = QDir(executableDir).absolutePath();
    if (holdsTemplate(beside))
        return ProgramPaths::portable(beside);
    // From /usr/bin this gives /usr/share/quorvel.
    const QString installed =
        QDir::cleanPath(QDir(beside).filePath(QLatin1String(kInstalledDataDir)));
    if (!holdsTemplate(installed))
        return ProgramPaths::portable(beside);
    return installedProgramPaths(installed);
}

ProgramPaths resolveProgramPaths(const QString& homeOption) {
    return resolveProgramPaths(homeOption, QCoreApplication::applicationDirPath());
}
