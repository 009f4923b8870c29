#pragma once

#include <QString>

// "major.minor.release", set once in the build.
QString programVersion();

// The directory of the program's own files: `homeOption` when given, else the directory
// of the running executable.
QString resolveProgramDir(const QString& homeOption);

// A file of the program's own (template, settings, help, error list) in the program directory.
QString programFilePath(const QString& programDir, const char* fileName);
