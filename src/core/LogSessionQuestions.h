// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class LogLock;

// What the open log asks of whoever drives it. The window answers with dialogs; the
// command line answers from its options or refuses by throwing QuorvelError.
class LogSessionQuestions {
public:
    virtual ~LogSessionQuestions() = default;

    // Another program holds the log: true opens it read-only, false leaves it unloaded.
    virtual bool openReadOnly(const QString& fileName, const LogLock& heldLock) = 0;
    // The lock file could not be made (a folder without the right to create files): true
    // goes on without the lock.
    virtual bool goOnWithoutLock(const LogLock& failedLock) = 0;
    // A log of the previous version is about to be converted in place.
    virtual void conversionStarts(const QString& fileName) = 0;

    enum class NotALog {
        WhenLoaded, // the file open now was not a log when it was loaded
        OnDisk,     // Save As names an existing file that is not a log
    };
    // True writes a log over the file all the same.
    virtual bool overwriteNotALog(const QString& fileName, NotALog which) = 0;

    enum class DiskChange {
        Replace, // write the log over the file as it is now
        Reload,  // give up the log in memory and load the file from disk
        Cancel,
    };
    // The file is no longer the one loaded or last saved.
    virtual DiskChange changedOnDisk(const QString& fileName) = 0;
};
