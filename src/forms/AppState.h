// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"
#include "core/Score.h"
#include "core/Settings.h"
#include "forms/LogDocument.h"

#include <QString>
#include <string>

inline constexpr const char* kModifiedMark = "Modyfikacja";

// The state the windows share. One instance is owned by the application and handed to
// each window; core routines never reach for it themselves. It holds a QObject: it stays
// where it was made.
struct AppState {
    ProgramPaths paths;      // template, settings, help and error list
    LogDocument log{paths};  // the log now open, the document every window shows and changes
    Settings settings;       // band list font and size, read at start
    std::string stationCall; // asked once per run, upper case, never saved

    // The main window's status text for the modified state: kModifiedMark or nothing.
    QString modifiedMark() const {
        return log.isModified() ? QString::fromLatin1(kModifiedMark) : QString();
    }
    QString templatePath() const { return paths.templatePath(); }
    QString settingsPath() const { return paths.settingsPath(); }
};
