// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A failure's text as the one sentence quorvel-cli prints: the lines of a message joined
// with a colon, ending in exactly one full stop or exclamation mark.
QString failureSentence(const QString& text);
