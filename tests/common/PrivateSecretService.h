// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real secret store for one test. Linux: a Secret Service on a D-Bus session bus of its own,
// a gnome-keyring-daemon with its keyrings in a temporary folder, unlocked with a throwaway
// password; both end with the object. Windows: the user's credential store, which under Wine
// is the test prefix's own (common/posix, common/windows; the build picks one).
class PrivateSecretService {
public:
    PrivateSecretService();
    ~PrivateSecretService();

    bool isRunning() const { return m_problem.isEmpty(); }
    // Why it could not start (a program missing, the daemon not answering).
    QString problem() const { return m_problem; }
    // The files the store keeps its secrets in.
    QStringList storeFiles() const;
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
