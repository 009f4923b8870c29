// SPDX-License-Identifier: GPL-3.0-or-later
// The secret store against a real Secret Service: a gnome-keyring-daemon on a D-Bus session of
// the test's own.
#include "services/PasswordStore.h"
#include "common/PrivateSecretService.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "PasswordStoreTest";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

TEST(PasswordStore, KeepsReadsAndForgetsAPasswordInTheSecretServiceOnly) {
    application();
    const PrivateSecretService store;
    if (!store.isRunning())
        GTEST_SKIP() << "no Secret Service could be started: " << store.problem().toStdString();
    store.useInThisProcess();
    const QString password = QStringLiteral("Tajne-hasło-4711");

    EXPECT_EQ(readSavedPassword(ConfirmationService::Lotw, QStringLiteral("SP3XYZ")).status,
              SavedPassword::Status::NotFound);
    savePassword(ConfirmationService::Lotw, QStringLiteral("sp3xyz"), password);
    // Saved for one service and user only; the user's case does not matter to the services.
    const SavedPassword saved =
        readSavedPassword(ConfirmationService::Lotw, QStringLiteral("SP3XYZ"));
    EXPECT_EQ(saved.status, SavedPassword::Status::Found);
    EXPECT_EQ(saved.password, password);
    EXPECT_EQ(readSavedPassword(ConfirmationService::Eqsl, QStringLiteral("SP3XYZ")).status,
              SavedPassword::Status::NotFound);

    // The store keeps it encrypted: no file of the store holds it in the clear.
    int fileCount = 0;
    for (const QString& name : store.storeFiles()) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(password.toUtf8())) << file.fileName().toStdString();
        ++fileCount;
    }
    EXPECT_GT(fileCount, 0);

    forgetSavedPassword(ConfirmationService::Lotw, QStringLiteral("SP3XYZ"));
    EXPECT_EQ(readSavedPassword(ConfirmationService::Lotw, QStringLiteral("SP3XYZ")).status,
              SavedPassword::Status::NotFound);
    // Forgetting again is no error.
    EXPECT_NO_THROW(forgetSavedPassword(ConfirmationService::Lotw, QStringLiteral("SP3XYZ")));
}

} // namespace
