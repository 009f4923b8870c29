// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/FetchSinceStore.h"

#include "core/QuorvelError.h"

#include "core/PreferenceFile.h"

namespace {

// User names are compared as the services compare them: without regard to case.
QString sinceKey(ConfirmationService service, const QString& user) {
    // Percent-encoding escapes a slash in the user name, so it cannot add a level to the key: "
    // sp3xyz/p " at LoTW becomes "lotw/SP3XYZ%2FP".
    return serviceName(service) + QLatin1Char('/') +
           QString::fromLatin1(user.trimmed().toUpper().toUtf8().toPercentEncoding());
}

} // namespace

QString fetchSincePath(const ProgramPaths& paths) {
    return PreferenceFile::pathFor(paths, kFetchSinceFileName);
}

std::optional<QDate> readFetchSince(const ProgramPaths& paths, ConfirmationService service,
                                    const QString& user) {
    const PreferenceFile store(paths, kFetchSinceFileName);
    // Empty text or text that is no ISO date parses to an invalid QDate, which is returned as
    // nullopt, the value that asks for everything.
    const QDate since =
        QDate::fromString(store.value(sinceKey(service, user)).toString(), Qt::ISODate);
    return since.isValid() ? std::optional(since) : std::nullopt;
}

void writeFetchSince(const ProgramPaths& paths, ConfirmationService service, const QString& user,
                     QDate since) {
    PreferenceFile store(paths, kFetchSinceFileName);
    store.setValue(sinceKey(service, user), since.toString(Qt::ISODate));
    if (!store.commit())
        throw QuorvelError::cannotWrite(fetchSincePath(paths), QString());
}

QString readLastFetchUser(const ProgramPaths& paths, ConfirmationService service) {
    const PreferenceFile store(paths, kFetchSinceFileName);
    // Keyed by the service alone, so each service remembers one user. The "last_user/" prefix
    // keeps these entries apart from the dates, whose keys begin with the service name.
    return store.value(QStringLiteral("last_user/") + serviceName(service)).toString();
}

bool writeLastFetchUser(const ProgramPaths& paths, ConfirmationService service,
                        const QString& user) {
    PreferenceFile store(paths, kFetchSinceFileName);
    // The name is kept as given; trimming and upper-casing happen only in sinceKey.
    store.setValue(QStringLiteral("last_user/") + serviceName(service), user);
    return store.commit();
}
