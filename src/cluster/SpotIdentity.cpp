// SPDX-License-Identifier: GPL-3.0-or-later
#include "cluster/SpotIdentity.h"

std::string spotIdentity(std::string_view call, Band band) {
    // A call never holds a blank: the band after one cannot run into it.
    std::string identity(call);
    identity += ' ';
    identity += char('0' + band);
    return identity;
}
