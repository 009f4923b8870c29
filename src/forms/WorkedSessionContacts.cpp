// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/WorkedSessionContacts.h"

#include "core/Cp1250.h"

#include <QDateTime>

namespace {

// Turns the contacts held by the watch into chase contacts, one entry for each sure slot: a
// contact with two sure slots gives two entries, one with none is left out.
ChaseContact sessionChaseContact(const WorkedContact& worked) {
    ChaseContact contact;
    contact.call = worked.call;
    const QDateTime timeOff = QDateTime::fromString(worked.timeOff, Qt::ISODate);
    // An unreadable time leaves date and time empty. In UTC the day can shift: 00:30 at +02:00
    // becomes 2230 of the day before.
    if (timeOff.isValid()) {
        const QDateTime utc = timeOff.toUTC();
        contact.date = utc.toString(QStringLiteral("yyyyMMdd")).toStdString();
        contact.time = utc.toString(QStringLiteral("HHmm")).toStdString();
    }
    contact.mode = toCp1250(worked.mode);
    contact.loggedBy = toCp1250(worked.source);
    return contact;
}

} // namespace

std::vector<SessionContact> workedSessionContacts(const SpotWatch& watch) {
    std::vector<SessionContact> contacts;
    for (const WorkedContact& worked : watch.workedContacts()) {
        const SpotValue value = watch.valueNow(worked);
        for (const SpotSlot& slot : value.slotList())
            if (slot.isSure())
                contacts.push_back({value.band, slot.row, sessionChaseContact(worked)});
    }
    return contacts;
}
