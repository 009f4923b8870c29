// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifImportSummary.h"

#include <QStringList>

// The switch has no default, so a compiler that checks enum switches can point here when a source
// is added. The empty text after it is for a value outside the enum.
QString confirmationSourceLabel(ConfirmationSource source) {
    switch (source) {
    case ConfirmationSource::Qsl:
        return QStringLiteral("karta QSL");
    case ConfirmationSource::Lotw:
        return QStringLiteral("LoTW");
    case ConfirmationSource::Eqsl:
        return QStringLiteral("eQSL");
    }
    return {};
}

namespace {

// Each label is the start of a sentence that importSummaryText goes on with "byłoby więcej", so a
// new label has to fit in front of those words.
QString whatIfLabel(WhatIfOption option) {
    switch (option) {
    case WhatIfOption::Lotw:
        return QStringLiteral("Z potwierdzeniami LoTW");
    case WhatIfOption::Eqsl:
        return QStringLiteral("Z potwierdzeniami eQSL");
    case WhatIfOption::CallLookup:
        return QStringLiteral("Z podmiotem i strefą ustalanymi ze znaku");
    }
    return {};
}

// With the lookup on, the share is shown even when it is zero: 12 filled and none by the lookup
// gives "12 (w tym ze znaku: 0)". With it off, the text is the bare number.
QString withLookup(long long filled, long long fromLookup, bool lookup) {
    QString text = QString::number(filled);
    if (lookup)
        text += QStringLiteral(" (w tym ze znaku: %1)").arg(fromLookup);
    return text;
}

} // namespace

// Builds a list of lines and joins them at the end, so optional lines can be left out without
// leaving an empty one, and the text has no line break after its last line.
QString importSummaryText(const AdifImportResult& result, const AdifImportOptions& options,
                          const QString& errorListName, const SummaryReader& reader) {
    QStringList confirmed;
    QStringList counted;
    // `confirmed` names every source with its count, chosen or not, while `counted` names only the
    // chosen ones. The user can so see confirmations that a source left out would have brought.
    for (const ConfirmationSource source : kAllConfirmationSources) {
        confirmed << QStringLiteral("%1 %2")
                         .arg(confirmationSourceLabel(source))
                         .arg(result.confirmed[size_t(source)]);
        if (options.counts(source))
            counted << confirmationSourceLabel(source);
    }
    // Both lists go into the second line through one arg() call, which fills the two places in a
    // single step and never searches the inserted text for place markers.
    QStringList lines{
        QStringLiteral("Rekordy: %1").arg(result.records),
        QStringLiteral("Potwierdzone: %1 (liczone: %2)")
            .arg(confirmed.join(QStringLiteral(", ")), counted.join(QStringLiteral(", "))),
    };
    // Its QSL_RCVD is shown as LoTW's, while the paper card still counts it.
    if (result.lotwReport)
        lines << QStringLiteral("Raport LoTW: jego QSL_RCVD to potwierdzenie LoTW, liczone "
                                "także jako karta QSL.");
    lines << QStringList{
        QStringLiteral("Niepotwierdzone: %1").arg(result.notConfirmed),
        QStringLiteral("Na innym paśmie lub bez pasma: %1").arg(result.otherBand),
        QStringLiteral("Wypełnione podmioty: %1")
            .arg(withLookup(result.filledEntities, result.entitiesFromLookup, options.callLookup)),
        QStringLiteral("Wypełnione strefy: %1")
            .arg(withLookup(result.filledZones, result.zonesFromLookup, options.callLookup)),
        QStringLiteral("Już wypełnione: %1").arg(result.alreadyFilled),
        QStringLiteral("Wpisy w pliku %1: %2").arg(errorListName).arg(result.errorEntries),
        QStringLiteral("Dodane punkty: %1").arg(result.pointsAdded()),
    };
    // The array is indexed by the option's value, so its size has to keep up with WhatIfOption.
    for (const WhatIfOption option : kAllWhatIfOptions) {
        const AdifWhatIf& whatIf = result.whatIf[size_t(option)];
        // An option whose figures are not known gets no line, and neither does one that would add
        // no cell.
        if (whatIf.known && whatIf.cells > 0)
            lines << QStringLiteral("%1 byłoby więcej: komórki +%2, punkty +%3")
                         .arg(whatIfLabel(option))
                         .arg(whatIf.cells)
                         .arg(whatIf.points);
    }
    // This advice takes the lookup switch from `result`, where ImportAdifFile copied it, while the
    // lines above take it from `options`; both must come from the same import.
    if (const QString missing = missingFieldsText(result, reader); !missing.isEmpty())
        lines << missing;
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The lookup as the reader turns it on: the window's check box, or the option as well.
QString lookupSwitch(const SummaryReader& reader) {
    // A window's user sees only the check box, so the command-line option is left out there.
    return reader.window ? QStringLiteral("„Podmiot i strefa ze znaku”")
                         : QStringLiteral("„Podmiot i strefa ze znaku” (--call-lookup)");
}

// eQSL's records never carry DXCC or CQZ: no report of it would, only the lookup places them.
QString eqslMissingFieldsText(const AdifImportResult& result, const QString& fields,
                              const SummaryReader& reader) {
    // With the lookup off, turning it on is the one thing that helps, so this is tested before the
    // entries are looked at.
    if (!result.callLookup)
        return QStringLiteral("Plik z eQSL nie ma pól %1 (eQSL ich nie podaje): włącz %2.")
            .arg(fields, lookupSwitch(reader));
    // The lookup was on and some records still gave entries for want of a field, so no further
    // switch is left to advise.
    if (result.errorsForMissingFields > 0)
        return QStringLiteral("Plik z eQSL nie ma pól %1 (eQSL ich nie podaje): znaków, których "
                              "nie ma w pliku cty.csv, nie da się umieścić.")
            .arg(fields);
    return QStringLiteral("Plik nie ma pól %1: podmiot i strefa są ustalane ze znaku.").arg(fields);
}

} // namespace

QString missingFieldsText(const AdifImportResult& result, const SummaryReader& reader) {
    // An empty file says nothing about its fields. One record with a field is enough for that
    // field to count as present, so a file with gaps in only some records gets no advice.
    if (result.records == 0 || (result.anyDxccField && result.anyZoneField))
        return {};
    // At least one field is missing by now, so the last branch needs no test: DXCC seen and CQZ
    // not gives "CQZ".
    const QString fields = !result.anyDxccField && !result.anyZoneField
                               ? QStringLiteral("DXCC i CQZ")
                           : !result.anyDxccField ? QStringLiteral("DXCC")
                                                  : QStringLiteral("CQZ");
    // Goes before the general advice, which sends the user for a more detailed report that eQSL
    // does not offer.
    if (reader.fetchedFrom == ConfirmationSource::Eqsl)
        return eqslMissingFieldsText(result, fields, reader);
    if (!result.callLookup)
        return QStringLiteral("Plik nie ma pól %1: pobierz raport ze szczegółami QSL (w LoTW: "
                              "„Include QSL details”) albo włącz %2.")
            .arg(fields, lookupSwitch(reader));
    // The lookup is on already: only a report with the fields could still place what the
    // call signs did not.
    if (result.errorsForMissingFields > 0)
        return QStringLiteral("Plik nie ma pól %1: pobierz raport ze szczegółami QSL (w LoTW: "
                              "„Include QSL details”).")
            .arg(fields);
    // Reached only with the lookup on and no entry caused by a missing field, so the line informs
    // and advises nothing.
    return QStringLiteral("Plik nie ma pól %1: podmiot i strefa są ustalane ze znaku.").arg(fields);
}
