// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;

// What the user is told once a printout has gone out: "sent to the printer" for a printer,
// the file's full name for a printout saved to a PDF file.
QString printDoneMessage(const QPrinter& printer);
