// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chase/ChaseList.h"

#include <QString>

// How the window and the printout show a chase slot's contacts and points, in Polish: the
// same words in both places, so the printed list reads as the window shows it. The states
// and kinds are named by ChaseTexts.h.

// "2024-01-05" from the file's 20240105; anything else as the file has it.
QString chaseContactDate(const ChaseContact& contact);
// "12:34" from 1234; anything else as the file has it.
QString chaseContactTime(const ChaseContact& contact);
// What the file says of the confirmations, in the words of the command line's list:
// "potwierdzenie: LoTW; wysłano: karta QSL; prośba: eQSL", or "brak".
QString chaseConfirmationText(const ChaseContact& contact);
// "P pkt" with the points of a state, as the totals show them.
QString chasePointsText(long long points);
