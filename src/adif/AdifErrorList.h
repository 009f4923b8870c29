// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

// The record as the error list shows it: a blank, then the record's text with each line
// break (CR LF, LF or CR) turned into one blank and the ASCII letters in lower case.
std::string errorListRecordText(std::string_view recordText);

// The import error list "bledy.txt": Windows-1250 text with CR LF line ends, created with two
// header lines when missing and after that only appended to. Each entry is a line made of a
// prefix and the record's text, then an empty line.
// One import's entries are appended whole or not at all: when a write fails, the list is cut
// back to its size before the import.
// One import opens it once and writes its entries through a buffer; close() (or the
// destructor, on the way out of a failed import) writes what is pending.
class AdifErrorList {
public:
    explicit AdifErrorList(QString fileName);
    ~AdifErrorList();
    AdifErrorList(const AdifErrorList&) = delete;
    AdifErrorList& operator=(const AdifErrorList&) = delete;

    // Creates the file with its header when missing and opens it for appending.
    void open();
    bool isOpen() const { return m_file.isOpen(); }
    void append(std::string_view prefix, std::string_view recordText);
    void close();

    long long entryCount() const { return m_entryCount; }
    // The list's size before this import wrote to it; -1 when the import created it.
    qint64 sizeBefore() const { return m_sizeBefore; }

private:
    void writePending();
    // A failed write leaves no half entry: the list goes back to what it was before.
    void truncateToSizeBefore();

    QFile m_file;
    qint64 m_sizeBefore = -1;
    std::string m_pending;
    long long m_entryCount = 0;
};

// Takes back everything one import appended: the list is cut to `sizeBefore`, or removed
// when the import created it (-1).
void takeBackErrorListEntries(const QString& fileName, qint64 sizeBefore);
