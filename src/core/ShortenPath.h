// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QDir>
#include <QString>

// Shortens a path for a status bar by replacing inner directories, two at a time, with
// "..." and a separator, until it fits in maxLength or only two separators are left.
QString ShortenPath(const QString& path, int maxLength, QChar separator = QDir::separator());
