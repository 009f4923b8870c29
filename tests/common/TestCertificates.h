// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// A certificate authority made for one test run with openssl, the server certificate it signed
// for 127.0.0.1 and localhost, and a second authority that signed nothing the server uses (a
// client trusting only it must refuse the server).
class TestCertificates {
public:
    TestCertificates();

    bool isValid() const { return m_valid; }
    QString problem() const { return m_problem; }
    QString caFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString otherCaFile() const { return m_dir.filePath(QStringLiteral("other-ca.pem")); }
    QString serverCertificate() const { return m_dir.filePath(QStringLiteral("server.pem")); }
    QString serverKey() const { return m_dir.filePath(QStringLiteral("server.key")); }

private:
    bool openssl(const QStringList& arguments);

    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_problem;
};
