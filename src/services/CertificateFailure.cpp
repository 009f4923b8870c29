// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/CertificateFailure.h"

// Maps Qt's certificate errors to Polish phrases, grouping codes that mean the same to a user,
// such as the three for an issuer that cannot be found or checked. The phrases have no capital or
// full stop, because the download puts them in brackets inside its own sentence.
QString sslErrorReason(QSslError::SslError error) {
    switch (error) {
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
        return QStringLiteral("nie wystawił go żaden zaufany urząd certyfikacji");
    case QSslError::SelfSignedCertificate:
        return QStringLiteral("certyfikat jest podpisany sam przez siebie");
    case QSslError::SelfSignedCertificateInChain:
        return QStringLiteral("łańcuch certyfikatów kończy się niezaufanym certyfikatem");
    case QSslError::CertificateNotYetValid:
        return QStringLiteral("certyfikat nie jest jeszcze ważny");
    case QSslError::CertificateExpired:
        return QStringLiteral("certyfikat wygasł");
    case QSslError::CertificateRevoked:
        return QStringLiteral("certyfikat został unieważniony");
    case QSslError::HostNameMismatch:
        return QStringLiteral("nazwa serwera nie zgadza się z certyfikatem");
    case QSslError::CertificateSignatureFailed:
    case QSslError::CertificateUntrusted:
    case QSslError::CertificateRejected:
    case QSslError::InvalidCaCertificate:
        return QStringLiteral("certyfikat nie jest zaufany");
    case QSslError::NoPeerCertificate:
        return QStringLiteral("serwer nie przedstawił certyfikatu");
    // Covers the codes not listed above; the number keeps them distinguishable in a user's report.
    default:
        return QStringLiteral("certyfikatu nie udało się sprawdzić (błąd %1)").arg(int(error));
    }
}
