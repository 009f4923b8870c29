// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include "chase/ChaseList.h"
#include "chase/ChaseTexts.h"
#include "cli/CliAdifOptions.h"
#include "cli/CliArguments.h"
#include "cli/CliLog.h"
#include "cli/CliOutput.h"
#include "core/Cp1250.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The names of the sources whose flag is set, in their order.
QJsonArray sourceNames(const std::array<bool, 3>& flags) {
    // Runs the chase command: it reads the log, builds a list from it and the second positional
    // argument, and writes that list to context.out as one JSON object or as a Polish text table.
    // The JSON path nests contacts in slots and slots in the list. The text path sends the header
    // and each slot through the same printRow, so their columns line up. Both paths only read the
    // list.
    QJsonArray names;
    for (const ConfirmationSource source : kAllConfirmationSources)
        if (flags[size_t(source)])
            names.append(nameText(confirmationSourceName(source)));
    return names;
}

QJsonObject contactJson(const ChaseContact& contact) {
    return {{"call", toUnicode(contact.call)},
            {"date", toUnicode(contact.date)},
            {"time", toUnicode(contact.time)},
            {"mode", toUnicode(contact.mode)},
            {"confirmed_by", sourceNames(contact.confirmedBy)},
            {"sent", sourceNames(contact.sent)},
            {"requested", sourceNames(contact.requested)}};
}

// contact_count is written beside the contacts array because it can be larger: the array has just
// the listed contacts, while the count also covers those left out.
QJsonObject slotJson(const ChaseSlot& slot) {
    QJsonArray contacts;
    for (const ChaseContact& contact : slot.contacts)
        contacts.append(contactJson(contact));
    return {{"band", nameText(bandName(slot.band))},
            {"kind", nameText(slotKindName(slot.kind))},
            {"row", slot.row},
            {"label", toUnicode(slot.label)},
            {"points", slot.points},
            {"state", nameText(chaseStateName(slot.state))},
            {"current_call", toUnicode(slot.currentCall)},
            {"contacts", contacts},
            {"contact_count", slot.contactCount}};
}

// Each state in kAllChaseStates gets its key under "points", even when no slot is in that state,
// so a reader of the JSON finds the same keys each time.
QJsonObject listJson(const ChaseList& list) {
    QJsonArray found;
    for (const ChaseSlot& slot : list.slotList)
        found.append(slotJson(slot));
    QJsonObject points;
    for (const ChaseState state : kAllChaseStates)
        points.insert(nameText(chaseStateName(state)), list.pointsIn(state));
    return {{"slots", found},
            {"points", points},
            {"records", list.records},
            {"usable_contacts", list.usableContacts}};
}

// An Upgrade slot also names the call it would replace: "DL1AA" with the current call "F5AB" gives
// "DL1AA zamiast F5AB". Both texts go into one arg call, so a percent sign in the first cannot be
// taken for a place marker.
QString callsText(const ChaseSlot& slot) {
    const QString calls = chaseCallsText(slot);
    return slot.state == ChaseState::Upgrade
               ? QStringLiteral("%1 zamiast %2").arg(calls, toUnicode(slot.currentCall))
               : calls;
}

// Widths in characters. The justifying calls pad but do not cut, so a text longer than its column
// pushes the rest of its row to the right.
constexpr int kBandWidth = 6;
constexpr int kKindWidth = 8;
constexpr int kLabelWidth = 32;
constexpr int kPointsWidth = 5;
constexpr int kStateWidth = 17;

// With texts that fit, the label starts at column 6 + 8 = 14, the state at 14 + 32 + 5 + 2 = 53
// and the calls at 53 + 17 = 70, counted from 0. The calls come last because their length varies.
void printRow(QTextStream& out, const QString& band, const QString& kind, const QString& label,
              const QString& points, const QString& state, const QString& calls) {
    out << band.leftJustified(kBandWidth) << kind.leftJustified(kKindWidth)
        << label.leftJustified(kLabelWidth) << points.rightJustified(kPointsWidth) << "  "
        << state.leftJustified(kStateWidth) << calls << "\n";
}

void printList(QTextStream& out, const ChaseList& list) {
    // This test comes first, since a list without usable contacts may have no slots either and
    // would then get the sentence of the next branch.
    if (!list.hasUsableContact()) {
        out << chaseNoUsableContactText(list.records) << "\n";
        return;
    }
    if (list.slotList.empty()) {
        out << "Żadne pole dziennika nie czeka na punkty z tego pliku; łączności do "
               "wykorzystania: "
            << list.usableContacts << ", przeczytano rekordów: " << list.records << ".\n";
        return;
    }
    printRow(out, QStringLiteral("Pasmo"), QStringLiteral("Rodzaj"), QStringLiteral("Pole"),
             QStringLiteral("Pkt"), QStringLiteral("Stan"), QStringLiteral("Znaki"));
    for (const ChaseSlot& slot : list.slotList) {
        printRow(out, nameText(bandName(slot.band)), chaseSlotKindTitle(slot.kind),
                 toUnicode(slot.label), QString::number(slot.points), chaseStateTitle(slot.state),
                 callsText(slot));
        // Whom to ask: each listed contact on a line of its own under the slot.
        if (slot.state == ChaseState::Ask)
            for (const ChaseContact& contact : slot.contacts)
                out << QString(kBandWidth + kKindWidth, ' ') << chaseContactText(contact) << "\n";
    }
    out << "\nPunkty:";
    // The separator depends on the state and not on the position, so the line reads well only
    // while Ready is the first of kAllChaseStates.
    for (const ChaseState state : kAllChaseStates)
        out << (state == ChaseState::Ready ? " " : ", ") << chaseStateTitle(state) << " "
            << list.pointsIn(state);
    out << ".\nPól: " << list.slotList.size()
        << ", łączności do wykorzystania: " << list.usableContacts
        << ", przeczytano rekordów: " << list.records << ".\n";
}

} // namespace

// parseCommandArguments must run first: it throws unless the number of positional arguments
// matches the command's description, which at(0) and at(1) count on. The options are read before
// the log, so a wrong --confirmed-by list ends the command before the log is opened.
int runChaseCommand(CliContext& context, const QStringList& arguments) {
    QCommandLineParser parser;
    parseCommandArguments(parser, "chase", arguments);
    const AdifImportOptions options = adifOptionsFrom(parser);
    // Writes nothing, so it needs neither the lock nor a log it may write (as score).
    const LogTable log = readLogForCli(context, parser.positionalArguments().at(0));
    const ChaseList list =
        buildChaseList(log, parser.positionalArguments().at(1), context.paths, options);
    if (optionSet(parser, "json"))
        writeJson(context.out, listJson(list));
    else
        printList(context.out, list);
    return 0;
}
