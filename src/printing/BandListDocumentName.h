// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Band.h"
#include "printing/BandListPrintout.h"

#include <QString>

// What a band list printout adds to the log's name in its document name, which the print
// dialog proposes as the PDF file's name: band, list, kind and layout
// ("20m_podmioty_zweryfikowane_uproszczony"), so that each of the six printouts of a list
// gets a file of its own instead of one name for all of them.
QString bandListDocumentDetail(Band band, SlotKind list, PrintKind kind, BandListLayout layout);
