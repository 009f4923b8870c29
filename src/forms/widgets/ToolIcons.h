// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The small pictures of the main window's tool buttons, drawn rather than shipped.
namespace ToolIcons {

QIcon newFile();
QIcon openFile();
QIcon saveFile();
QIcon importData();
QIcon verifyData();
QIcon chaseList();
QIcon fetchConfirmations();
QIcon printSheet();
QIcon exitProgram();
QIcon help();

} // namespace ToolIcons
