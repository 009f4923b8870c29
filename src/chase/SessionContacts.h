// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chase/ChaseContact.h"
#include "chase/ChaseList.h"
#include "core/Band.h"
#include "core/LogTable.h"

#include <span>

// A contact the operator's own program logged in this session, with the slot it would fill:
// unconfirmed, so it can only wait for a confirmation.
struct SessionContact {
    Band band = 0;
    int row = 0; // log row 1..440
    ChaseContact contact;
};

// The list with the session's contacts among the slots waiting for a confirmation: a contact
// joins its slot's "ask" contacts, or makes that slot "ask" when the file had nothing for it.
// A slot the log has filled or the file can fill with a confirmed contact is left as it is,
// and a contact the file already lists for the slot is not listed twice.
ChaseList withSessionContacts(ChaseList list, const LogTable& table,
                              std::span<const SessionContact> contacts);
