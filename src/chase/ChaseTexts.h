// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chase/ChaseList.h"

#include <QString>

// The Polish texts of the list, as the window, the printout and the command line show them.
QString chaseStateTitle(ChaseState state); // "gotowe", "do potwierdzenia", "do zamiany"
QString chaseSlotKindTitle(SlotKind kind); // "podmiot", "strefa"

// "DL1AA, OK1ABC i 3 innych": the calls of a slot's listed contacts and how many more.
QString chaseCallsText(const ChaseSlot& slot);

// "2024-01-05" from the file's 20240105; anything else as the file has it.
QString chaseContactDate(const ChaseContact& contact);
// "12:34" from 1234; anything else as the file has it.
QString chaseContactTime(const ChaseContact& contact);
// What the file says of the confirmations: "potwierdzenie: LoTW; wysłano: karta QSL;
// prośba: eQSL", or "brak".
QString chaseConfirmationText(const ChaseContact& contact);

// "F5AB 2024-03-02 23:59 FT8; potwierdzenie: eQSL; wysłano: karta QSL; prośba: karta QSL":
// one contact for whom to ask; the parts the contact lacks are left out.
QString chaseContactText(const ChaseContact& contact);

// "P pkt" with the points of a state, as the totals show them.
QString chasePointsText(long long points);

// What the list says of a file without any usable contact (two lines, no final line break).
QString chaseNoUsableContactText(long long records);
