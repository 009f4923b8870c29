// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgramPaths.h"
#include "services/ConfirmationService.h"

#include <QDateTime>
#include <QString>

// Downloads are kept in a folder of their own in the user's data folder, one file each, named
// by service, user and time: "lotw-SP3XYZ-20261217-081500.adi", and "…-081500-2.adi" when a
// download of that second is there already.
QString downloadFolder(const ProgramPaths& paths);
QString downloadFileName(const ProgramPaths& paths, ConfirmationService service,
                         const QString& user, const QDateTime& time);

// The newest download of any service, or empty when there is none.
QString latestDownload(const ProgramPaths& paths);
