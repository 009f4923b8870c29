// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the program: core routines throw it, each command catches it at its
// boundary and shows (window) or prints (command line) its Polish message.
class QuorvelError : public std::runtime_error {
public:
    enum class Kind {
        MissingFile, // a file that must exist does not
        Io,          // a file could not be opened, read or written
        Format,      // a file's content is not what the program reads
        Usage,       // a value given by the caller is not acceptable
        Refused,     // a write that would lose data: another owner, a changed file, not a log
    };

    QuorvelError(Kind kind, QString message, QString fileName = {}, QString reason = {});

    Kind kind() const { return m_kind; }
    const QString& fileName() const { return m_fileName; }
    const QString& reason() const { return m_reason; }
    // The whole text for the user in one sentence: the message, then the system's reason
    // where there is one.
    const QString& userText() const { return m_userText; }

    static QuorvelError missingFile(const QString& fileName);
    static QuorvelError cannotRead(const QString& fileName, const QString& reason);
    static QuorvelError cannotWrite(const QString& fileName, const QString& reason);
    static QuorvelError badFormat(const QString& fileName, const QString& what);

private:
    Kind m_kind;
    QString m_fileName;
    QString m_reason;
    QString m_userText;
};
