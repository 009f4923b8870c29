// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/WorkedContact.h"

// Returns the fixed Polish mark for a contact logged but unconfirmed.
QString workedContactMark() {
    return QStringLiteral("zalogowano – czeka na potwierdzenie");
}
