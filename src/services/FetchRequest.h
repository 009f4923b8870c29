// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/ConfirmationService.h"

#include <QDate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

// One download of confirmations.
struct FetchRequest {
    ConfirmationService service = ConfirmationService::Lotw;
    QString user;
    QString password;           // emptied as soon as the query is built
    std::optional<QDate> since; // nullopt: everything the service holds
    QUrl serviceUrl;            // empty: the service's own address
    QString caFile;             // a certificate authority trusted for this download only
    QString targetFile;         // where a complete download is kept
    // The download is given up when no data came for this long.
    std::chrono::milliseconds idleTimeout{std::chrono::minutes(1)};
};

// A complete download.
struct FetchOutcome {
    bool noEntries = false; // the service had nothing new: no file was written
    long long records = 0;
    qint64 bytes = 0;
    QString file;                   // the download as kept
    std::optional<QDate> nextSince; // the day to fetch from next time
};
