// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"

#include <QString>
#include <QStringList>

// The logs last opened or saved, newest first, for the "Plik" menu. They live in a store of
// their own beside the settings file, so the settings file keeps its nine lines for every
// reader of it.
class RecentLogs {
public:
    static constexpr int kMaxCount = 5;
    static constexpr const char* kStoreFileName = "quorvel_ostatnie.ini";

    // Without a config folder (no program paths yet) nothing is remembered.
    explicit RecentLogs(const ProgramPaths& paths);

    QStringList files() const;
    // Puts the log first, by its absolute path, dropping the oldest beyond kMaxCount.
    void remember(const QString& fileName);
    void forget(const QString& fileName);

private:
    void store(const QStringList& files) const;

    ProgramPaths m_paths;
};
