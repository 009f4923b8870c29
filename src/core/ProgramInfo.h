// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "major.minor.release", set once in the build.
QString programVersion();
