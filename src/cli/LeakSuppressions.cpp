// SPDX-License-Identifier: GPL-3.0-or-later
// Only in builds with AddressSanitizer: its leak check reads these lines at exit. OpenSSL,
// loaded by Qt's TLS backend for fetch, keeps global allocations for the life of the process;
// they belong to the system library, not to this program, and show up only by timing.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\nleak:libssl.so\n";
}

// The command's standard error stays its own one sentence.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
