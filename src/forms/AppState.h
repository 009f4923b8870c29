// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogSession.h"
#include "core/ProgramPaths.h"
#include "core/Score.h"
#include "core/Settings.h"

#include <QString>
#include <string>

inline constexpr const char* kModifiedMark = "Modyfikacja";

// The state the windows share. One instance is owned by the application and handed to
// each window; core routines never reach for it themselves.
struct AppState {
    ProgramPaths paths; // template, settings, help and error list
    LogSession log;     // the log now open: its table, file, lock, mark and undo point
    Settings settings;  // band list font and size, read at start
    ScoreFilter scoreFilter = ScoreFilter::All;
    std::string stationCall; // asked once per run, upper case, never saved

    // The main window's status text for the modified state: kModifiedMark or nothing.
    QString modifiedMark() const {
        return log.isModified() ? QString::fromLatin1(kModifiedMark) : QString();
    }
    QString templatePath() const { return paths.templatePath(); }
    QString settingsPath() const { return paths.settingsPath(); }
};
