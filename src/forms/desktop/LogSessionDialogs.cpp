// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/LogSessionDialogs.h"

#include "core/LogLock.h"

#include <QDir>

namespace {

// Turns each question of an open log into a message box and maps the button pressed to the answer
// the log session expects. The boxes go through the UserDialogs reference given at construction,
// which must outlive this object. Questions that could lose data or open a log held elsewhere
// default to the answer that changes nothing.
const QString kCaptionWarning = QStringLiteral("Ostrzeżenie");

QString shown(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

} // namespace

bool LogSessionDialogs::openReadOnly(const QString& fileName, const LogLock& heldLock) {
    // Both texts go into one arg call, so a "%2" occurring in the file name is not mistaken for
    // the holder's place.
    return m_dialogs.ask(kCaptionWarning,
                         QStringLiteral("Dziennik \"%1\" jest otwarty gdzie indziej (trzyma go "
                                        "%2), czy otworzyć go tylko do odczytu?")
                             .arg(shown(fileName), heldLock.holderText()),
                         false, UserDialogs::Answer::No) == UserDialogs::Answer::Yes;
}

bool LogSessionDialogs::goOnWithoutLock(const LogLock&) {
    // A folder without the right to create files: a save there fails and says why.
    return true;
}

void LogSessionDialogs::conversionStarts(const QString&) {
    // This only informs: it returns nothing, so the user cannot refuse the conversion here.
    m_dialogs.showMessage(
        UserDialogs::Icon::Information, QStringLiteral("Informacja"),
        QStringLiteral("Wczytywany plik pochodzi z poprzedniej wersji programu.\n"
                       "Zostanie on automatycznie przekonwertowany do nowego formatu,\n"
                       "a poprzednie dane zostaną zapisane w pliku z dodatkowym "
                       "rozszerzeniem \"~\"."));
}

bool LogSessionDialogs::overwriteNotALog(const QString& fileName, NotALog which) {
    // Both wordings have a single place for the file name, filled in by the shared call below.
    const QString text =
        which == NotALog::WhenLoaded
            ? QStringLiteral("Plik \"%1\" nie był dziennikiem, gdy go wczytano; czy na pewno "
                             "zastąpić go dziennikiem?")
            : QStringLiteral("Plik \"%1\" nie jest dziennikiem; czy na pewno zastąpić go "
                             "dziennikiem?");
    return m_dialogs.ask(kCaptionWarning, text.arg(shown(fileName)), false,
                         UserDialogs::Answer::No) == UserDialogs::Answer::Yes;
}

LogSessionQuestions::DiskChange LogSessionDialogs::changedOnDisk(const QString& fileName) {
    switch (m_dialogs.ask(kCaptionWarning,
                          QStringLiteral("Plik \"%1\" zmienił się na dysku od chwili wczytania: "
                                         "Tak zastępuje go dziennikiem z okna, Nie wczytuje plik "
                                         "z dysku, Anuluj nie robi nic.")
                              .arg(shown(fileName)),
                          true, UserDialogs::Answer::Cancel)) {
    // Yes keeps the window's log and No keeps the disk's, so either one discards the other side's
    // changes; that is why Cancel is the default.
    case UserDialogs::Answer::Yes:
        return DiskChange::Replace;
    case UserDialogs::Answer::No:
        return DiskChange::Reload;
    // Cancel leaves the switch for the common return, which also gives the function a result for
    // any value not listed.
    case UserDialogs::Answer::Cancel:
        break;
    }
    return DiskChange::Cancel;
}
