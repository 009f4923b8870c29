// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSslError>
#include <QString>

// Why a server's certificate was not trusted, as a short Polish phrase (Qt's own texts are
// English): "certyfikat wygasł", "nazwa serwera nie zgadza się z certyfikatem", …
QString sslErrorReason(QSslError::SslError error);
