// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The two services that hand out confirmations for a login and password.
enum class ConfirmationService { Lotw, Eqsl };

// "lotw", "eqsl": the names on the command line, in JSON and in the stores.
QString serviceName(ConfirmationService service);
// "LoTW", "eQSL": as the user reads them.
QString serviceLabel(ConfirmationService service);
std::optional<ConfirmationService> serviceFromName(const QString& name);

// The one address each service documents for logging programs: LoTW's report, eQSL's inbox.
QUrl defaultServiceUrl(ConfirmationService service);
