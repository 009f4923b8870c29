// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/AdifFileChoice.h"

#include "forms/desktop/UserDialogs.h"

#include <QStringList>

// Lists the endings in both letter cases, for file systems that tell them apart, preselects the
// ADIF filter and returns the dialog's answer unchanged.
QString chooseAdifFile(UserDialogs& dialogs, const QString& fileName) {
    const QStringList filters{QStringLiteral("Pliki ADIF (*.ADI *.adi *.ADIF *.adif)"),
                              QStringLiteral("Wszystkie pliki (*)")};
    return dialogs.openFileName(QStringLiteral("Otwórz"), fileName, filters, filters.at(0));
}
