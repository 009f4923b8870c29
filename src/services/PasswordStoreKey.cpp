// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/PasswordStore.h"

// Builds the key and the refusal error for the password store; trimming and upper-casing let "
// sp3xyz " and "SP3XYZ" share the entry "lotw:SP3XYZ".
QString passwordStoreKey(ConfirmationService service, const QString& user) {
    return serviceName(service) + QLatin1Char(':') + user.trimmed().toUpper();
}

QuorvelError passwordStoreRefusal(const QString& reason) {
    return QuorvelError(QuorvelError::Kind::Io,
                        QStringLiteral("Magazyn haseł pulpitu nie przyjął hasła."), QString(),
                        reason);
}
