// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/ConfirmationService.h"

#include <QString>

// Passwords of the services live only in the desktop's secret store (Secret Service or KWallet,
// through QtKeychain), under the program's name and "lotw:USER" / "eqsl:USER". Never in a file
// of the program's own: without a secret store nothing is saved and the user is asked each time.
struct SavedPassword {
    enum class Status { Found, NotFound, StoreUnavailable };
    Status status = Status::NotFound;
    QString password;
};

SavedPassword readSavedPassword(ConfirmationService service, const QString& user);
// Throws QuorvelError when the store cannot keep it (none available, or it refused).
void savePassword(ConfirmationService service, const QString& user, const QString& password);
// Forgetting a password that was never saved is not an error.
void forgetSavedPassword(ConfirmationService service, const QString& user);
