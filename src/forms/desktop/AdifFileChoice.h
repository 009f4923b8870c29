// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class UserDialogs;

// The file dialog the import and the chase list open an ADIF file with: "Otwórz", ADIF files
// first, starting at `fileName`. Empty when the user cancels.
QString chooseAdifFile(UserDialogs& dialogs, const QString& fileName);
