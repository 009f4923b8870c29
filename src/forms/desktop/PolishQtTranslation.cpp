// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/PolishQtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool installTranslation(QObject* owner, const QString& name, const QString& directory) {
    auto* translator = new QTranslator(owner);
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), name, QStringLiteral("_"),
                          directory)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

bool installPolishQtTranslation(QObject* owner) {
    // Qt's own place (the system's Qt on Linux), else beside the program (a Windows program
    // brings its Qt, and its catalogues, along).
    const bool qtTexts = installTranslation(owner, QStringLiteral("qtbase"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
                         installTranslation(owner, QStringLiteral("qtbase"),
                                            QCoreApplication::applicationDirPath() +
                                                QStringLiteral("/translations"));
    // Installed after Qt's, so it is asked first; it holds only what Qt's lacks.
    const bool ownTexts =
        installTranslation(owner, QStringLiteral("qt_dialogs"), QStringLiteral(":/translations"));
    return qtTexts && ownTexts;
}
