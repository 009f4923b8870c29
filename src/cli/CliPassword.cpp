// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliPassword.h"

#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "core/QuorvelError.h"
#include "services/PasswordStore.h"

#include <QFile>

namespace {

// Finds the password for a download in one of three places: standard input, a file, or the store
// of saved passwords. The two options exclude each other, and the store is asked only when neither
// is set, so an option wins over a saved password. Both options go through the same line reader,
// and whichever source was used, an empty password is refused at the end.
QString firstLine(QFile& file) {
    QByteArray line = file.readLine();
    // Strips trailing CR and LF, so "abc\r\n" gives "abc"; spaces stay, as they may belong to the
    // password.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    const QString text = QString::fromUtf8(line);
    // The decoded text is a separate copy by now, so the raw bytes can be overwritten before their
    // buffer is released.
    line.fill('\0');
    return text;
}

} // namespace

QString cliPassword(const QCommandLineParser& parser, ConfirmationService service,
                    const QString& user) {
    const bool fromStdin = optionSet(parser, "password-stdin");
    const bool fromFile = optionSet(parser, "password-file");
    if (fromStdin && fromFile)
        throw CliUsageError(
            QStringLiteral("Opcje --password-stdin i --password-file wykluczają się."));
    QString password;
    if (fromStdin) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            throw QuorvelError(
                QuorvelError::Kind::Io,
                QStringLiteral("Nie można odczytać hasła ze standardowego wejścia."));
        password = firstLine(input);
    } else if (fromFile) {
        const QString fileName = parser.value(QStringLiteral("password-file"));
        QFile input(fileName);
        if (!input.exists())
            throw QuorvelError::missingFile(fileName);
        if (!input.open(QIODevice::ReadOnly))
            throw QuorvelError::cannotRead(fileName, input.errorString());
        password = firstLine(input);
    } else {
        const SavedPassword saved = readSavedPassword(service, user);
        // An unreachable store and a store without this entry get different messages; the .arg
        // call binds to the second text alone.
        if (saved.status != SavedPassword::Status::Found)
            throw QuorvelError(
                QuorvelError::Kind::Usage,
                saved.status == SavedPassword::Status::StoreUnavailable
                    ? QStringLiteral("Brak hasła: magazyn haseł pulpitu jest niedostępny, więc "
                                     "podaj je przez --password-stdin albo --password-file.")
                    : QStringLiteral("Brak hasła: w magazynie haseł nie ma hasła %1 dla %2, więc "
                                     "podaj je przez --password-stdin albo --password-file.")
                          .arg(serviceLabel(service), user));
        password = saved.password;
    }
    // Also catches an empty file, or one whose first line is just a line break.
    if (password.isEmpty())
        throw QuorvelError(QuorvelError::Kind::Usage, QStringLiteral("Hasło jest puste."));
    return password;
}
