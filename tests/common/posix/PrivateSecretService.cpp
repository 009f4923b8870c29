// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PrivateSecretService.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Runs a D-Bus session bus and a keyring daemon on it, both private to the object. The bus comes
// first, because its printed address goes into environment(), which the daemon and the probe in
// secretsOnBus() are started with. A step that fails leaves its reason in m_problem, and an empty
// m_problem is what isRunning() reports as success.
const QByteArray kUnlockPassword = "throwaway-test-keyring";

// A test that dies leaves no daemon behind.
void endWithTheTest(QProcess& process) {
    // Runs in the child between fork and exec, so it must be set before start() and do no more
    // than simple system calls. The signal is sent when the thread that started the process ends,
    // so that thread has to last as long as the daemons are needed.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace

QStringList PrivateSecretService::storeFiles() const {
    QStringList files;
    // The daemon keeps its keyrings below XDG_DATA_HOME, which environment() sets to "data". The
    // list is empty while that folder does not exist.
    QDirIterator found(m_dir.filePath(QStringLiteral("data/keyrings")), QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    return files;
}

PrivateSecretService::PrivateSecretService() {
    // Checked up front so that the problem names the first missing program.
    for (const char* program : {"dbus-daemon", "dbus-send", "gnome-keyring-daemon"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            m_problem = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(program));
            return;
        }
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("run"));
    // A runtime directory is expected to be open to its owner alone.
    QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (startBus())
        startKeyring();
}

PrivateSecretService::~PrivateSecretService() {
    // The keyring goes first, while the bus it is connected to still runs. Each process gets 5
    // seconds to end by itself before it is killed.
    for (QProcess* process : {&m_keyring, &m_bus})
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
}

QProcessEnvironment PrivateSecretService::environment() const {
    // Starts from the test's own environment, so PATH and the rest still reach the child.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    return environment;
}

// The address is enough here, as a client reaches the store over the bus.
void PrivateSecretService::useInThisProcess() const {
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

bool PrivateSecretService::startBus() {
    endWithTheTest(m_bus);
    // With --nofork the daemon stays the direct child, so terminate() in the destructor reaches
    // it. The address comes on standard output, descriptor 1.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
    QElapsedTimer clock;
    clock.start();
    // Waits for a whole line, so that a partly written address is not taken, and gives up after
    // about 10 seconds.
    while (!m_bus.canReadLine() && clock.elapsed() < 10000)
        m_bus.waitForReadyRead(200);
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    if (m_address.isEmpty())
        m_problem = QStringLiteral("dbus-daemon did not start: %1")
                        .arg(QString::fromLocal8Bit(m_bus.readAllStandardError()));
    return m_problem.isEmpty();
}

bool PrivateSecretService::startKeyring() {
    // Needs m_address, so startBus() must have succeeded before.
    m_keyring.setProcessEnvironment(environment());
    endWithTheTest(m_keyring);
    m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                    {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"),
                     QStringLiteral("--foreground")});
    if (!m_keyring.waitForStarted(10000)) {
        m_problem = QStringLiteral("gnome-keyring-daemon did not start");
        return false;
    }
    // The daemon reads the unlock password up to the end of its input.
    m_keyring.write(kUnlockPassword);
    m_keyring.waitForBytesWritten(5000);
    // The password is written without a newline; closing the channel is what marks its end.
    m_keyring.closeWriteChannel();
    QElapsedTimer clock;
    clock.start();
    // A started process does not yet offer its service, so the bus is asked until the name
    // appears. One probe can itself take 5 seconds, so the wait may run somewhat past the 15.
    while (!secretsOnBus()) {
        if (clock.elapsed() > 15000 || m_keyring.state() == QProcess::NotRunning) {
            m_problem = QStringLiteral("gnome-keyring-daemon did not offer the Secret Service: %1")
                            .arg(QString::fromLocal8Bit(m_keyring.readAllStandardError()));
            return false;
        }
        QThread::msleep(100);
    }
    return true;
}

// Asks the bus itself whether the name has an owner, which does not start a service the way a call
// to that name could. If dbus-send fails or is too slow, its output lacks the reply and the answer
// is false.
bool PrivateSecretService::secretsOnBus() const {
    QProcess ask;
    ask.setProcessEnvironment(environment());
    ask.start(QStringLiteral("dbus-send"),
              {QStringLiteral("--session"), QStringLiteral("--print-reply"),
               QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
               QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
               QStringLiteral("string:org.freedesktop.secrets")});
    ask.waitForFinished(5000);
    const QByteArray out = ask.readAllStandardOutput();
    return out.contains("boolean true");
}
