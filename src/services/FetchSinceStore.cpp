// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/FetchSinceStore.h"

#include "core/QuorvelError.h"

#include <QDir>
#include <QSettings>

namespace {

// User names are compared as the services compare them: without regard to case.
QString sinceKey(ConfirmationService service, const QString& user) {
    return serviceName(service) + QLatin1Char('/') +
           QString::fromLatin1(user.trimmed().toUpper().toUtf8().toPercentEncoding());
}

} // namespace

QString fetchSincePath(const ProgramPaths& paths) {
    return QDir(paths.configDir).filePath(QLatin1String(kFetchSinceFileName));
}

std::optional<QDate> readFetchSince(const ProgramPaths& paths, ConfirmationService service,
                                    const QString& user) {
    const QSettings store(fetchSincePath(paths), QSettings::IniFormat);
    const QDate since =
        QDate::fromString(store.value(sinceKey(service, user)).toString(), Qt::ISODate);
    return since.isValid() ? std::optional(since) : std::nullopt;
}

void writeFetchSince(const ProgramPaths& paths, ConfirmationService service, const QString& user,
                     QDate since) {
    QSettings store(fetchSincePath(paths), QSettings::IniFormat);
    store.setValue(sinceKey(service, user), since.toString(Qt::ISODate));
    store.sync();
    if (store.status() != QSettings::NoError)
        throw QuorvelError::cannotWrite(fetchSincePath(paths), QString());
}

QString readLastFetchUser(const ProgramPaths& paths, ConfirmationService service) {
    const QSettings store(fetchSincePath(paths), QSettings::IniFormat);
    return store.value(QStringLiteral("last_user/") + serviceName(service)).toString();
}

bool writeLastFetchUser(const ProgramPaths& paths, ConfirmationService service,
                        const QString& user) {
    QSettings store(fetchSincePath(paths), QSettings::IniFormat);
    store.setValue(QStringLiteral("last_user/") + serviceName(service), user);
    store.sync();
    return store.status() == QSettings::NoError;
}
