// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramPaths.h"

#include "core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr char kUserSubdirectory[] = "quorvel";

bool holdsTemplate(const QString& dir) {
    return QFileInfo(QDir(dir).filePath(QLatin1String(kTemplateFileName))).isFile();
}

QString userDirectory(QStandardPaths::StandardLocation location) {
    const QString dir =
        QDir(QStandardPaths::writableLocation(location)).filePath(QLatin1String(kUserSubdirectory));
    // A failure here shows up, with its reason, at the first write to the directory.
    QDir().mkpath(dir);
    return dir;
}

} // namespace

ProgramPaths ProgramPaths::portable(const QString& dir) {
    return {dir, dir, dir};
}

QString ProgramPaths::file(const char* fileName) const {
    const QLatin1String name(fileName);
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
    if (!homeOption.isEmpty())
        return ProgramPaths::portable(QDir(homeOption).absolutePath());
    const QString beside = QDir(executableDir).absolutePath();
    if (holdsTemplate(beside))
        return ProgramPaths::portable(beside);
    const QString installed =
        QDir::cleanPath(QDir(beside).filePath(QLatin1String(kInstalledDataDir)));
    if (!holdsTemplate(installed))
        return ProgramPaths::portable(beside);
    return {installed, userDirectory(QStandardPaths::GenericConfigLocation),
            userDirectory(QStandardPaths::GenericDataLocation)};
}

ProgramPaths resolveProgramPaths(const QString& homeOption) {
    return resolveProgramPaths(homeOption, QCoreApplication::applicationDirPath());
}
