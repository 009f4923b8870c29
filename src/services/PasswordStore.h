// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/QuorvelError.h"
#include "services/ConfirmationService.h"

#include <QString>

// Passwords of the services live only in the desktop's secret store, under the program's name
// and "lotw:USER" / "eqsl:USER": on Linux the Secret Service or KWallet through QtKeychain, on
// Windows the user's credential store (services/posix, services/windows; the build picks one).
// Never in a file of the program's own: without a secret store nothing is saved and the user
// is asked each time.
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

// "lotw:SP3XYZ": the key a password is kept under (the user's case does not matter to the
// services).
QString passwordStoreKey(ConfirmationService service, const QString& user);
// What savePassword and forgetSavedPassword throw when the store refused; `reason` is the
// store's own words.
QuorvelError passwordStoreRefusal(const QString& reason);
