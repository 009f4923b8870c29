// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/PasswordStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// Keeps each service's password in the system keychain through QtKeychain. Reading, saving and
// forgetting each build one job on the stack and pass it to runJob, which sets the key and waits
// in a local event loop. The caller then turns the job's error into a status or an exception.
const QString kStoreService = QStringLiteral("Quorvel");

// Runs a job to its end. Its insecure fallback, a plain settings file, stays off.
void runJob(QKeychain::Job& job, ConfirmationService service, const QString& user) {
    // The jobs live on the callers' stacks and are asked for their error after they finish, so
    // they must not delete themselves.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(passwordStoreKey(service, user));
    QEventLoop loop;
    // Connected before the start, so that the end of the job cannot be missed. While exec waits,
    // other events of this thread are still handled.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

bool storeUnavailable(QKeychain::Error error) {
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::OtherError || error == QKeychain::AccessDenied ||
           error == QKeychain::AccessDeniedByUser;
}

[[noreturn]] void throwStoreFailure(const QKeychain::Job& job) {
    throw passwordStoreRefusal(job.errorString());
}

} // namespace

SavedPassword readSavedPassword(ConfirmationService service, const QString& user) {
    QKeychain::ReadPasswordJob job(kStoreService);
    runJob(job, service, user);
    if (job.error() == QKeychain::NoError)
        return {SavedPassword::Status::Found, job.textData()};
    if (storeUnavailable(job.error()))
        return {SavedPassword::Status::StoreUnavailable, {}};
    // What is left, such as EntryNotFound, is no failure of the store and gives a default
    // SavedPassword.
    return {};
}

void savePassword(ConfirmationService service, const QString& user, const QString& password) {
    QKeychain::WritePasswordJob job(kStoreService);
    job.setTextData(password);
    runJob(job, service, user);
    if (job.error() != QKeychain::NoError)
        throwStoreFailure(job);
}

void forgetSavedPassword(ConfirmationService service, const QString& user) {
    QKeychain::DeletePasswordJob job(kStoreService);
    runJob(job, service, user);
    // An entry that is not there counts as forgotten, so a second call does not throw.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throwStoreFailure(job);
}
