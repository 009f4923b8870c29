// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/ConfirmationService.h"

#include <QCommandLineParser>
#include <QString>

// The password of `fetch`: never an argument (other users see arguments), but the first line of
// the standard input (--password-stdin) or of a file (--password-file), or what the desktop
// program saved in the secret store. None of them: QuorvelError.
QString cliPassword(const QCommandLineParser& parser, ConfirmationService service,
                    const QString& user);
