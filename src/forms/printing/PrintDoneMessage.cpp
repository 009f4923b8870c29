// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/printing/PrintDoneMessage.h"

#include "printing/PrintMessages.h"

#include <QPrinter>

QString printDoneMessage(const QPrinter& printer) {
    // A printer with a file name writes to that file, whatever printer it names.
    const QString fileName = printer.outputFileName();
    return fileName.isEmpty() ? sentToPrinterMessage() : savedToFileMessage(fileName);
}
