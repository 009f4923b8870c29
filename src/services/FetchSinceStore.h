// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"
#include "services/ConfirmationService.h"

#include <QDate>
#include <optional>

// The day to fetch from next time, by service and user, in a small key file of its own beside
// the settings ("quorvel-fetch.ini"). Only dates are kept there: never a password.
inline constexpr const char* kFetchSinceFileName = "quorvel-fetch.ini";

QString fetchSincePath(const ProgramPaths& paths);
std::optional<QDate> readFetchSince(const ProgramPaths& paths, ConfirmationService service,
                                    const QString& user);
// Throws QuorvelError when the file cannot be written.
void writeFetchSince(const ProgramPaths& paths, ConfirmationService service, const QString& user,
                     QDate since);

// The user the window last fetched for from the service, so that it need not be typed again.
QString readLastFetchUser(const ProgramPaths& paths, ConfirmationService service);
// False when the file could not be written; the download itself is not affected.
[[nodiscard]] bool writeLastFetchUser(const ProgramPaths& paths, ConfirmationService service,
                                      const QString& user);
