// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

// Loads Qt's own Polish texts (qtbase_pl), so the file, print, page and font dialogs speak
// the program's language whatever the desktop's locale. False when the translation is not
// installed: those dialogs then keep Qt's English texts.
bool installPolishQtTranslation(QObject* owner);
