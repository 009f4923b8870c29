// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

inline constexpr const char* kTemplateFileName = "quorvel.csv";
inline constexpr const char* kHelpFileName = "quorvel.html";
inline constexpr const char* kErrorListFileName = "bledy.txt";

// Where the program's own files are. In a portable program directory (a folder holding the
// template beside the executable, or the one named by --home) all three are that folder.
// An installed program reads the template, help and samples from the install's share
// directory and writes the settings and the error list to the user's own directories.
struct ProgramPaths {
    QString dataDir;     // template, help, samples: read only
    QString configDir;   // settings
    QString userDataDir; // import error list

    // Every file in one folder.
    static ProgramPaths portable(const QString& dir);

    bool isPortable() const { return dataDir == configDir && dataDir == userDataDir; }

    // A file of the program's own, in the directory that kind of file belongs to.
    QString file(const char* fileName) const;
    QString templatePath() const { return file(kTemplateFileName); }
    QString helpPath() const { return file(kHelpFileName); }
    QString settingsPath() const;
    QString errorListPath() const { return file(kErrorListFileName); }

    bool operator==(const ProgramPaths&) const = default;
};

// The share directory of an installed program, relative to its executable's directory.
inline constexpr const char* kInstalledDataDir = "../share/quorvel";

// `homeOption` when given; else the executable's directory when the template is there;
// else the install's share directory when the template is there, with the settings and the
// error list in the XDG config and data homes (created here, so that the first write finds
// them); else the executable's directory, whose missing template the program reports.
ProgramPaths resolveProgramPaths(const QString& homeOption, const QString& executableDir);

// The same for the running executable.
ProgramPaths resolveProgramPaths(const QString& homeOption);
