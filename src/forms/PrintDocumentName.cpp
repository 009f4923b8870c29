// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PrintDocumentName.h"

#include "forms/AppState.h"

#include <QFileInfo>

QString printDocumentName(const AppState& state, const QString& detail) {
    // Only the last suffix is cut: "contest.2m.csv" with detail "list" gives "contest.2m_list".
    // Without a named log it is "quorvel_list".
    QString name = state.log.fileName().isEmpty()
                       ? QStringLiteral("quorvel")
                       : QFileInfo(state.log.fileName()).completeBaseName();
    if (!detail.isEmpty())
        name += QLatin1Char('_') + detail;
    return name;
}
