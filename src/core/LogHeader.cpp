// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LogHeader.h"

#include "core/Cp1250.h"

// Builds both header lines from one literal, so that a change to the column titles reaches the
// converted form as well.
std::string logHeader() {
    return toCp1250(
        QStringLiteral("Proszę nie poprawiac tego recznie;Call-80m;Weryf-80m;call-40m;Weryf-40m;"
                       "Call-20m;Weryf-20m;Call-15m;Weryf-15m;Call-10m;Weryf-10m"));
}

std::string convertedLogHeader() {
    return logHeader() + ';';
}
