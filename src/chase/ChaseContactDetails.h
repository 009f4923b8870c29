// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifReader.h"
#include "adif/AdifRecordImport.h"
#include "chase/ChaseContact.h"

// The longest date or mode the list keeps of a record.
inline constexpr size_t kShownFieldWidth = 16;

// What the chase list shows of one record's contact, read only for the contacts it lists.
ChaseContact chaseContactOf(const AdifRecord& record, const AdifContact& contact);
