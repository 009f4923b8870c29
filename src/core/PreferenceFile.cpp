// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PreferenceFile.h"

#include <QDir>

// Puts an optional INI-format QSettings behind plain calls: it is created only when pathFor gives
// a path, and value, setValue and commit test it first, so without a folder reads give the
// fallback and commit reports success.
PreferenceFile::PreferenceFile(const ProgramPaths& paths, const char* fileName)
    : m_path(pathFor(paths, fileName)) {
    if (!m_path.isEmpty())
        m_settings.emplace(m_path, QSettings::IniFormat);
}

QString PreferenceFile::pathFor(const ProgramPaths& paths, const char* fileName) {
    if (paths.configDir.isEmpty())
        return {};
    return QDir(paths.configDir).filePath(QLatin1String(fileName));
}

QVariant PreferenceFile::value(const QString& key, const QVariant& fallback) const {
    return m_settings ? m_settings->value(key, fallback) : fallback;
}

void PreferenceFile::setValue(const QString& key, const QVariant& value) {
    if (m_settings)
        m_settings->setValue(key, value);
}

bool PreferenceFile::commit() {
    if (!m_settings)
        return true;
    // status can tell of a failed write only after sync has tried it.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
