// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileFingerprint.h"
#include "core/LogLock.h"
#include "core/LogTable.h"
#include "core/ProgramPaths.h"
#include "core/Score.h"
#include "core/Settings.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>

inline constexpr const char* kModifiedMark = "Modyfikacja";

// The state the windows share. One instance is owned by the application and handed to
// each window; core routines never reach for it themselves.
struct AppState {
    ProgramPaths paths;      // template, settings, help and error list
    LogTable table;          // the log now open
    QString currentFileName; // empty: the log came from the template or none is open
    bool modified = false;   // the table holds changes not yet saved
    Settings settings;       // band list font and size, read at start
    ScoreFilter scoreFilter = ScoreFilter::All;
    std::string stationCall; // asked once per run, upper case, never saved

    // The open log's file as this program knows it.
    std::unique_ptr<LogLock> logLock; // held while the log is open here (none: read-only)
    bool readOnly = false;            // another program holds the log: never written back
    bool fileWasLog = true;           // false: writing over it needs the user's yes
    FileFingerprint fileFingerprint;  // the file as loaded or last saved

    // The log as it was before the last import or verification marking.
    struct UndoPoint {
        LogTable table;
        bool modified = false;
    };
    std::optional<UndoPoint> undoPoint;
    UndoPoint currentPoint() const { return {table, modified}; }
    // Forgets everything that belonged to the log's file: its lock, its state, the undo point.
    void forgetLogFile();

    bool isModified() const { return modified; }
    void markModified() { modified = true; }
    // The main window's status text for the modified state: kModifiedMark or nothing.
    QString modifiedMark() const {
        return modified ? QString::fromLatin1(kModifiedMark) : QString();
    }
    QString templatePath() const { return paths.templatePath(); }
    QString settingsPath() const { return paths.settingsPath(); }
};
