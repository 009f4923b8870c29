// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "major.minor.release", set once in the build.
QString programVersion();

// A file of the program's own (template, settings, help, error list) in the program directory.
QString programFilePath(const QString& programDir, const char* fileName);
