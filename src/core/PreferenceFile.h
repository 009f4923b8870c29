// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"

#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>

// One of the small key files the program remembers choices in (the import's options, the
// cluster's address, the day to fetch from, recent logs, window places), each beside the
// settings file, whose nine lines are fixed by position. Without a settings folder (a window
// made for a test, no program paths yet) nothing is read or kept.
class PreferenceFile {
public:
    PreferenceFile(const ProgramPaths& paths, const char* fileName);

    // Where the file is; empty without a settings folder.
    static QString pathFor(const ProgramPaths& paths, const char* fileName);
    const QString& path() const { return m_path; }

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    void setValue(const QString& key, const QVariant& value);
    // Writes what was set; false when the file could not be written.
    [[nodiscard]] bool commit();

private:
    QString m_path;
    std::optional<QSettings> m_settings;
};
