// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/printing/PrintDocumentName.h"

#include "forms/AppState.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

QString printDocumentName(const AppState& state, const QString& detail) {
    QString name = state.log.fileName().isEmpty()
                       ? QStringLiteral("quorvel")
                       : QFileInfo(state.log.fileName()).completeBaseName();
    if (!detail.isEmpty())
        name += QLatin1Char('_') + detail;
    return name;
}

void namePrintout(QPrinter& printer, const QString& name) {
    // The print dialog takes everything after a name's last full stop for an extension and
    // drops it: "sp3xyz.2026_20m_..." would be proposed as "sp3xyz.pdf".
    QString fileName = name;
    fileName.replace(QLatin1Char('.'), QLatin1Char('_'));
    printer.setDocName(fileName);
    const QString lastFile = printer.outputFileName();
    if (!lastFile.isEmpty())
        printer.setOutputFileName(
            QFileInfo(lastFile).dir().filePath(fileName + QLatin1String(".pdf")));
}
