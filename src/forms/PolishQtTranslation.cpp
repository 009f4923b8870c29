// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PolishQtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installPolishQtTranslation(QObject* owner) {
    auto* translator = new QTranslator(owner);
    // Tries the more specific qtbase_pl_PL before qtbase_pl, in the folder where Qt keeps its
    // translations.
    const bool loaded =
        translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded) {
        // Otherwise the owner would keep an empty translator for as long as it lives.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
