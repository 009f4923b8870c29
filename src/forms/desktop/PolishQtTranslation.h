// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

// Loads Qt's own Polish texts (qtbase_pl), so the file, print, page and font dialogs speak
// the program's language whatever the desktop's locale, then the program's own Polish texts
// for what Qt's translation leaves in English (parts of the print dialog). False when either
// is missing: those texts then stay in Qt's English.
bool installPolishQtTranslation(QObject* owner);
