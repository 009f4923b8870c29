// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ConfirmationService.h"

// Maps each service to its stored name, its label and its address, and a stored name back to its
// service. The reverse lookup compares with serviceName itself, so both directions share one
// spelling.
QString serviceName(ConfirmationService service) {
    return service == ConfirmationService::Lotw ? QStringLiteral("lotw") : QStringLiteral("eqsl");
}

QString serviceLabel(ConfirmationService service) {
    return service == ConfirmationService::Lotw ? QStringLiteral("LoTW") : QStringLiteral("eQSL");
}

std::optional<ConfirmationService> serviceFromName(const QString& name) {
    // A service added to the enum must be listed here too, or its name is not recognised.
    for (const ConfirmationService service : {ConfirmationService::Lotw, ConfirmationService::Eqsl})
        if (name == serviceName(service))
            return service;
    // The comparison is case-sensitive, so "LoTW" ends here.
    return std::nullopt;
}

QUrl defaultServiceUrl(ConfirmationService service) {
    return service == ConfirmationService::Lotw
               ? QUrl(QStringLiteral("https://lotw.arrl.org/lotwuser/lotwreport.adi"))
               : QUrl(QStringLiteral("https://www.eqsl.cc/qslcard/DownloadInBox.cfm"));
}
