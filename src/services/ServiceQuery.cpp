// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ServiceQuery.h"

#include <QUrlQuery>

namespace {

// Every value is percent-encoded in full, so that no character of a login or password can end
// its value or start another parameter.
QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QUrl withQuery(QUrl url, const QList<std::pair<QString, QString>>& items) {
    QUrlQuery query;
    for (const auto& [key, value] : items)
        query.addQueryItem(key, encoded(value));
    url.setQuery(query);
    return url;
}

} // namespace

QUrl lotwReportUrl(const QUrl& reportUrl, const QString& login, const QString& password,
                   std::optional<QDate> since) {
    QList<std::pair<QString, QString>> items{
        {QStringLiteral("login"), login},
        {QStringLiteral("password"), password},
        {QStringLiteral("qso_query"), QStringLiteral("1")},
        {QStringLiteral("qso_qsl"), QStringLiteral("yes")},
        {QStringLiteral("qso_qsldetail"), QStringLiteral("yes")},
        {QStringLiteral("qso_mydetail"), QStringLiteral("yes")},
    };
    // "Everything" is asked for with the earliest date rather than left to the service's
    // default.
    items.append({QStringLiteral("qso_qslsince"),
                  since ? since->toString(Qt::ISODate) : QStringLiteral("1900-01-01")});
    return withQuery(reportUrl, items);
}

QUrl eqslInboxUrl(const QUrl& inboxUrl, const QString& userName, const QString& password,
                  std::optional<QDate> since) {
    QList<std::pair<QString, QString>> items{{QStringLiteral("UserName"), userName},
                                             {QStringLiteral("Password"), password}};
    // eQSL takes YYYYMMDDHHMM: from the start of that day.
    if (since)
        items.append({QStringLiteral("RcvdSince"),
                      since->toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("0000")});
    return withQuery(inboxUrl, items);
}
