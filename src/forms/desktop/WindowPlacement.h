// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"

#include <QString>

class QWidget;

// Where a window opens: over the window it belongs to, or where the user last put it.
// The places are kept per window in "quorvel-windows.ini" beside the settings, never in the
// settings file itself, whose lines are fixed.

// Centres `window` over `owner`, or on its screen without one.
void centreWindow(QWidget& window, const QWidget* owner = nullptr);

// Puts `window` beside `owner` where the screen has room, else over it.
void placeBesideWindow(QWidget& window, const QWidget* owner);

class WindowPlacement {
public:
    explicit WindowPlacement(const ProgramPaths& paths) : m_paths(paths) {}

    // Puts `window` where it was last left, when that place is still on a screen;
    // beside `owner` otherwise.
    void restore(QWidget& window, const QString& key, const QWidget* owner) const;
    // Keeps the window's place for the next opening; a failed write only loses the place.
    void remember(const QWidget& window, const QString& key) const;

private:
    ProgramPaths m_paths;
};
