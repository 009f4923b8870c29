// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PrivateSecretService.h"

#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

// The credential store is the system's; tests under Wine get a prefix of their own.
PrivateSecretService::PrivateSecretService() = default;

PrivateSecretService::~PrivateSecretService() = default;

QProcessEnvironment PrivateSecretService::environment() const {
    return QProcessEnvironment::systemEnvironment();
}

void PrivateSecretService::useInThisProcess() const {}

QStringList PrivateSecretService::storeFiles() const {
    // Wine keeps the credentials in the prefix's registry file; Windows in the user's
    // Credentials folders.
    const QString winePrefix = qEnvironmentVariable("WINEPREFIX");
    if (!winePrefix.isEmpty())
        return {QDir(winePrefix).filePath(QStringLiteral("user.reg"))};
    QStringList files;
    for (const auto location :
         {QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation}) {
        QDirIterator found(QDir(QStandardPaths::writableLocation(location))
                               .filePath(QStringLiteral("Microsoft/Credentials")),
                           QDir::Files | QDir::Hidden | QDir::System);
        while (found.hasNext())
            files << found.next();
    }
    return files;
}
