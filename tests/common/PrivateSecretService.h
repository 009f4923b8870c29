// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A real Secret Service for one test: a D-Bus session bus of its own and a gnome-keyring-daemon
// on it, its keyrings in a temporary folder, unlocked with a throwaway password. Both end with
// the object.
class PrivateSecretService {
public:
    PrivateSecretService();
    ~PrivateSecretService();

    bool isRunning() const { return m_problem.isEmpty(); }
    // Why it could not start (a program missing, the daemon not answering).
    QString problem() const { return m_problem; }
    QString keyringFolder() const { return m_dir.filePath(QStringLiteral("data/keyrings")); }
    // The environment a child process uses the store with.
    QProcessEnvironment environment() const;
    // Points this process at the store: before its first use of the secret store.
    void useInThisProcess() const;

private:
    bool startBus();
    bool startKeyring();
    bool secretsOnBus() const;

    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QString m_problem;
};
