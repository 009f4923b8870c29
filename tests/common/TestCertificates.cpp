// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestCertificates.h"

#include <QFile>
#include <QProcess>

namespace {

// Builds the test certificates by running the openssl program in a temporary folder: two
// self-signed authorities, a request for the server, and the server certificate signed by the
// first authority. Each step reads files that earlier ones wrote, so their order matters. The
// folder goes away with the object, which must therefore outlive any use of its paths. These
// shared arguments give each "req" call a new P-256 key, stored without a passphrase so that
// nothing prompts for one.
const QStringList kKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

} // namespace

TestCertificates::TestCertificates() {
    const QString dir = m_dir.path();
    QFile extensions(m_dir.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("basicConstraints=CA:FALSE\n"
                         "keyUsage=digitalSignature,keyEncipherment\n"
                         "extendedKeyUsage=serverAuth\n"
                         "subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0) {
        m_problem = QStringLiteral("cannot write server.ext");
        return;
    }
    // Closing flushes the text to disk; openssl reads the file by name in the last step.
    extensions.close();
    // The name decides the files: "ca" gives ca.key and ca.pem, and the latter is what caFile()
    // returns.
    const auto authority = [&](const QString& name, const QString& subject) {
        return openssl(
            QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kKey +
            QStringList{
                QStringLiteral("-keyout"), dir + QLatin1Char('/') + name + QStringLiteral(".key"),
                QStringLiteral("-out"), dir + QLatin1Char('/') + name + QStringLiteral(".pem"),
                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), subject});
    };
    // The chain stops at the first failure, so m_problem keeps the message of the step that broke
    // and m_valid stays false.
    m_valid = authority(QStringLiteral("ca"), QStringLiteral("/CN=Quorvel test CA")) &&
              authority(QStringLiteral("other-ca"), QStringLiteral("/CN=Quorvel other test CA")) &&
              openssl(QStringList{QStringLiteral("req")} + kKey +
                      QStringList{QStringLiteral("-keyout"), serverKey(), QStringLiteral("-out"),
                                  dir + QStringLiteral("/server.csr"), QStringLiteral("-subj"),
                                  QStringLiteral("/CN=127.0.0.1")}) &&
              openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       dir + QStringLiteral("/server.csr"), QStringLiteral("-CA"), caFile(),
                       QStringLiteral("-CAkey"), dir + QStringLiteral("/ca.key"),
                       QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                       serverCertificate(), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-extfile"), dir + QStringLiteral("/server.ext")});
}

bool TestCertificates::openssl(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    // False also when openssl could not be started. The exit status is tested first because the
    // exit code means something only after a normal exit.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Both values go in with one arg() call, so a "%2" among the arguments would not be
        // replaced.
        m_problem = QStringLiteral("openssl %1 failed: %2")
                        .arg(arguments.join(QLatin1Char(' ')),
                             QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}
