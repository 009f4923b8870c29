// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ServiceAnswer.h"

#include "core/QuorvelError.h"
#include "core/RecordCount.h"

#include <QRegularExpression>

namespace {

// Being noreturn, it can stand as the last statement of readEqslInboxPage, which has no value to
// return there.
[[noreturn]] void refuse(const QString& sentence) {
    throw QuorvelError(QuorvelError::Kind::Format, sentence);
}

// The text of eQSL's "Error: …" line, without its markup.
QString eqslErrorText(const QString& page) {
    // The capture stops at the first "<" or line end: "Error: Bad date<br>" yields "Bad date".
    static const QRegularExpression error(QStringLiteral("Error:\\s*([^<\\r\\n]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = error.match(page);
    // Empty stands both for no error line and for one without text; the caller treats the two
    // alike.
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace

QString loginRefusedText(ConfirmationService service) {
    return QStringLiteral("%1 nie przyjął nazwy użytkownika lub hasła.").arg(serviceLabel(service));
}

// The page is lower-cased before the search, so the phrase looked for must itself stay in lower
// case.
bool isLotwLoginRefusal(const QByteArray& page) {
    // LoTW's own words on the page it sends for a login it does not accept; any other page (a
    // maintenance notice, a request limit) says nothing about the password.
    return page.toLower().contains("username/password incorrect");
}

void checkLotwReport(const AdifStreamFacts& facts, const QByteArray& pageHead) {
    // This comes before the marker checks: a web page has no end marker either, and would
    // otherwise be reported as an incomplete report instead of a refused login.
    if (facts.looksLikeHtml || !facts.headerEnded) {
        if (isLotwLoginRefusal(pageHead))
            refuse(loginRefusedText(ConfirmationService::Lotw));
        refuse(QStringLiteral("LoTW odesłał stronę zamiast raportu, ale nie odmowę logowania; "
                              "spróbuj ponownie później."));
    }
    if (!facts.lotwEof)
        refuse(QStringLiteral("Raport LoTW jest niepełny: brak znacznika końca <APP_LoTW_EOF>."));
    if (!facts.lotwNumrec)
        refuse(QStringLiteral("Raport LoTW nie podaje liczby rekordów (APP_LoTW_NUMREC)."));
    // The count was found present just above, so it can be dereferenced. Announcing 120 with 118
    // read means records are missing; 120 with 121 read falls to the next check, as damage.
    if (*facts.lotwNumrec > facts.records)
        refuse(QStringLiteral("Raport LoTW jest niepełny: zapowiada %1, a zawiera %2.")
                   .arg(recordCountText(*facts.lotwNumrec))
                   .arg(facts.records));
    if (*facts.lotwNumrec < facts.records)
        refuse(QStringLiteral("Raport LoTW jest uszkodzony: zapowiada %1, a zawiera %2.")
                   .arg(recordCountText(*facts.lotwNumrec))
                   .arg(facts.records));
}

std::optional<QDate> lotwNextSince(const AdifStreamFacts& facts) {
    // Only the date part is parsed: "2026-12-17 08:15:00" is cut to "2026-12-17". Empty text gives
    // an invalid date and so nullopt.
    const QDate day = QDate::fromString(facts.lotwLastQsl.left(10), Qt::ISODate);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

EqslInboxAnswer readEqslInboxPage(const QByteArray& page, const QUrl& inboxUrl) {
    const QString text = QString::fromUtf8(page);
    // The file address stays empty in this answer, so a caller has to look at noEntries before
    // using it.
    if (text.contains(QLatin1String("You have no log entries"), Qt::CaseInsensitive))
        return {true, {}};
    if (text.contains(QLatin1String("Your ADIF log file has been built"), Qt::CaseInsensitive)) {
        // Matches only a double-quoted href whose value ends in ".adi", in either case.
        static const QRegularExpression link(QStringLiteral("href\\s*=\\s*\"([^\"]*\\.adi)\""),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = link.match(text);
        // A relative link is resolved against the inbox address: "../files/a.adi" on a page in
        // "/qslcard/" becomes "/files/a.adi". Without a match the URL is empty and therefore
        // invalid, so one check covers a missing and a malformed link.
        const QUrl file = match.hasMatch() ? inboxUrl.resolved(QUrl(match.captured(1))) : QUrl();
        if (!file.isValid())
            refuse(QStringLiteral("Strona eQSL nie wskazuje pliku ADIF do pobrania."));
        return {false, file};
    }
    const QString error = eqslErrorText(text);
    // The login case is tested before the general one, which would otherwise quote the service's
    // English text to the user.
    if (error.contains(QLatin1String("No such Username/Password"), Qt::CaseInsensitive))
        refuse(loginRefusedText(ConfirmationService::Eqsl));
    // The quoted text comes from the page, so it is cut to 200 characters.
    if (!error.isEmpty())
        refuse(QStringLiteral("eQSL odrzucił zapytanie: %1.").arg(error.left(200)));
    refuse(QStringLiteral("Odpowiedź eQSL nie jest stroną z plikiem ADIF."));
}

void checkEqslFile(const AdifStreamFacts& facts) {
    if (facts.looksLikeHtml || !facts.headerEnded)
        refuse(QStringLiteral("Plik z eQSL nie jest plikiem ADIF."));
    // A transfer cut inside a record leaves text behind the last <EOR>, and that remainder is what
    // shows the loss.
    if (facts.textAfterLastRecord)
        refuse(QStringLiteral("Plik z eQSL jest niepełny: ostatni rekord nie ma końca <EOR>."));
}
