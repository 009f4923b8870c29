// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LogSessionQuestions.h"
#include "forms/desktop/UserDialogs.h"

// The window's answers to the open log's questions: the user's, asked in message boxes.
class LogSessionDialogs final : public LogSessionQuestions {
public:
    explicit LogSessionDialogs(UserDialogs& dialogs) : m_dialogs(dialogs) {}

    bool openReadOnly(const QString& fileName, const LogLock& heldLock) override;
    bool goOnWithoutLock(const LogLock& failedLock) override;
    void conversionStarts(const QString& fileName) override;
    bool overwriteNotALog(const QString& fileName, NotALog which) override;
    DiskChange changedOnDisk(const QString& fileName) override;

private:
    UserDialogs& m_dialogs;
};
