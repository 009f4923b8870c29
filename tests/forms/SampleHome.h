// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Settings.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Lays out `dir` as the program finds its directory at start: the delivered template, the
// sample log and settings naming that log (the rest as given). Returns the log's path, or
// an empty one when a file could not be copied.
inline QString makeSampleHome(const QTemporaryDir& dir, Settings settings = {}) {
    const QString log = dir.filePath(QStringLiteral("sample.csv"));
    if (!QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/quorvel.csv"),
                     dir.filePath(QStringLiteral("quorvel.csv"))) ||
        !QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/sample.csv"), log))
        return {};
    settings.logFileName = log;
    WriteSettings(dir.filePath(QStringLiteral("quorvel.ini")), settings);
    return log;
}
