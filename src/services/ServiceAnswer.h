// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adif/AdifStreamScanner.h"
#include "services/ConfirmationService.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>
#include <optional>

// LoTW's report is taken only when it is one and it is whole: an ADIF header, no web page, the
// closing <APP_LoTW_EOF> and exactly the APP_LoTW_NUMREC records it announces. Anything else
// throws QuorvelError (kind Format) with the user's sentence; a page that is no report is
// called a refused login only when `pageHead`, the start of the answer, says so in LoTW's words.
void checkLotwReport(const AdifStreamFacts& facts, const QByteArray& pageHead = {});
// What the user is told when a service does not accept the login.
QString loginRefusedText(ConfirmationService service);
// Whether a page is LoTW's answer to a login it does not accept.
bool isLotwLoginRefusal(const QByteArray& page);

// The day to ask for next time: that of the newest confirmation the report names, or nothing
// when it names none (an empty report).
std::optional<QDate> lotwNextSince(const AdifStreamFacts& facts);

// What eQSL's inbox page says: the ADIF file to fetch next, or that there is nothing new.
// Its error texts (a wrong user or password among them) and a page of neither kind throw
// QuorvelError.
struct EqslInboxAnswer {
    bool noEntries = false;
    QUrl adifFile; // resolved against the inbox address
};
EqslInboxAnswer readEqslInboxPage(const QByteArray& page, const QUrl& inboxUrl);

// eQSL's ADIF file is whole when it has its header and nothing but blanks after its last record.
void checkEqslFile(const AdifStreamFacts& facts);
