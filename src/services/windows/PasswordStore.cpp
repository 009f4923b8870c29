// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/PasswordStore.h"

#include <QByteArray>
#include <memory>
#include <string>
#include <windows.h>
// The credential declarations need windows.h first.
#include <wincred.h>

namespace {

// The credential's name in the store, "Quorvel/lotw:SP3XYZ": findable in Windows' own
// Credential Manager under the program's name.
std::wstring targetName(ConfirmationService service, const QString& user) {
    // Reading, saving and deleting all take the name from here. A change would leave passwords
    // already saved under the old name out of reach.
    return (QStringLiteral("Quorvel/") + passwordStoreKey(service, user)).toStdWString();
}

// Call this straight after the failed call: another system call in between may replace the
// thread's last error.
QString lastSystemError() {
    return qt_error_string(int(GetLastError()));
}

} // namespace

SavedPassword readSavedPassword(ConfirmationService service, const QString& user) {
    PCREDENTIALW found = nullptr;
    // Only ERROR_NOT_FOUND means that no password was saved. Any other error is reported as an
    // unavailable store.
    if (!CredReadW(targetName(service, user).c_str(), CRED_TYPE_GENERIC, 0, &found))
        return GetLastError() == ERROR_NOT_FOUND
                   ? SavedPassword{}
                   : SavedPassword{SavedPassword::Status::StoreUnavailable, {}};
    // CredReadW allocates the block and CredFree must release it. The returned QString holds its
    // own decoded copy, so the block may go at the end of this function.
    const std::unique_ptr<CREDENTIALW, decltype(&CredFree)> credential(found, &CredFree);
    // The blob has no terminating zero, so its length in bytes is passed along.
    return {SavedPassword::Status::Found,
            QString::fromUtf8(reinterpret_cast<const char*>(credential->CredentialBlob),
                              qsizetype(credential->CredentialBlobSize))};
}

void savePassword(ConfirmationService service, const QString& user, const QString& password) {
    // CREDENTIALW only points to its strings and blob, through non-const pointers. These three
    // locals therefore have to be modifiable and live until CredWriteW returns.
    std::wstring target = targetName(service, user);
    std::wstring userName = user.trimmed().toUpper().toStdWString();
    QByteArray secret = password.toUtf8();
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = target.data();
    credential.UserName = userName.data();
    credential.CredentialBlobSize = DWORD(secret.size());
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(secret.data());
    // Kept for this user on this computer, as a logged-in session's passwords are.
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    const bool written = CredWriteW(&credential, 0);
    // The error text is fetched before the wipe, while the last error is still the one from
    // CredWriteW. The wipe comes before the throw, so the UTF-8 copy is overwritten on failure
    // too.
    const QString reason = written ? QString() : lastSystemError();
    SecureZeroMemory(secret.data(), size_t(secret.size()));
    if (!written)
        throw passwordStoreRefusal(reason);
}

void forgetSavedPassword(ConfirmationService service, const QString& user) {
    // The last error is looked at only when the deletion failed. An entry that was not there
    // counts as forgotten.
    if (!CredDeleteW(targetName(service, user).c_str(), CRED_TYPE_GENERIC, 0) &&
        GetLastError() != ERROR_NOT_FOUND)
        throw passwordStoreRefusal(lastSystemError());
}
