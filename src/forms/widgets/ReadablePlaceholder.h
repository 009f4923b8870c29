// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// The style's placeholder colour can all but vanish on a dark palette. The field's hint is
// shown in a mix of its text and background colours instead, which reads as a hint on a
// light palette and a dark one alike, and follows the palette when the desktop's changes.
void showPlaceholderReadably(QLineEdit& edit);
