// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QuorvelError.h"

#include <QDir>

namespace {

// One sentence: the message without its full stop, a colon, the reason.
QString composeUserText(const QString& message, const QString& reason) {
    if (reason.isEmpty())
        return message;
    // "Nie można odczytać pliku "a"." with the reason "Permission denied" becomes "Nie można
    // odczytać pliku "a": Permission denied."
    QString text = message;
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    text += QStringLiteral(": ") + reason;
    // A reason that brings its own full stop or exclamation mark gets no second one.
    if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')))
        text += QLatin1Char('.');
    return text;
}

} // namespace

// The base class is built first, while reason still holds its text; after the move only m_reason
// has it. m_userText therefore reads m_reason and must stay declared after it, as members are
// initialised in declaration order.
QuorvelError::QuorvelError(Kind kind, QString message, QString fileName, QString reason)
    : std::runtime_error(composeUserText(message, reason).toStdString()), m_kind(kind),
      m_fileName(std::move(fileName)), m_reason(std::move(reason)),
      m_userText(composeUserText(message, m_reason)) {}

// Native separators are for the message only; fileName() returns the path as it was given.
QuorvelError QuorvelError::missingFile(const QString& fileName) {
    return {Kind::MissingFile,
            QStringLiteral("Brak pliku \"%1\".").arg(QDir::toNativeSeparators(fileName)), fileName};
}

QuorvelError QuorvelError::cannotRead(const QString& fileName, const QString& reason) {
    return {
        Kind::Io,
        QStringLiteral("Nie można odczytać pliku \"%1\".").arg(QDir::toNativeSeparators(fileName)),
        fileName, reason};
}

QuorvelError QuorvelError::cannotWrite(const QString& fileName, const QString& reason) {
    return {
        Kind::Io,
        QStringLiteral("Nie można zapisać pliku \"%1\".").arg(QDir::toNativeSeparators(fileName)),
        fileName, reason};
}

QuorvelError QuorvelError::badFormat(const QString& fileName, const QString& what) {
    return {Kind::Format,
            QStringLiteral("Nieprawidłowa zawartość pliku \"%1\".")
                .arg(QDir::toNativeSeparators(fileName)),
            fileName, what};
}
