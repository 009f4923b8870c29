// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chase/SessionContacts.h"
#include "cluster/client/SpotWatch.h"

#include <vector>

// The contacts the operator's program logged while the live list ran, each with the empty
// slots it would fill once confirmed. A zone that is not sure (a grid on a zone line) is left
// out: the list cannot tell which of the two slots waits for it.
std::vector<SessionContact> workedSessionContacts(const SpotWatch& watch);
