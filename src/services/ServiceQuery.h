// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QUrl>
#include <optional>

// LoTW's report of confirmations only, with the QSL details (DXCC, CQZ) and the own station's
// details, received on or after `since` (everything without it).
QUrl lotwReportUrl(const QUrl& reportUrl, const QString& login, const QString& password,
                   std::optional<QDate> since);

// eQSL's inbox page for the cards received on or after `since` (everything without it).
QUrl eqslInboxUrl(const QUrl& inboxUrl, const QString& userName, const QString& password,
                  std::optional<QDate> since);
