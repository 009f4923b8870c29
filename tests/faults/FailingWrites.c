// SPDX-License-Identifier: GPL-3.0-or-later
/* Preloaded into the fault-injection tests: makes the file layer fail on demand, the way a
 * full disk, a failing disk or a directory without rights would, whatever user runs the
 * tests (CI runs as root, where permission bits alone do not stop a write).
 *
 * QUORVEL_FAULT="<kind>:<path part>" with kind
 *   nospace   write() to a file whose path holds <path part> fails with ENOSPC
 *   ioerror   the same with EIO
 *   nocreate  opening such a path for writing fails with EACCES
 * Unset, every call passes through unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static int fault_matches(const char* kind, const char* path) {
    const char* fault = getenv("QUORVEL_FAULT");
    size_t kind_length = strlen(kind);
    if (fault == NULL || path == NULL || strncmp(fault, kind, kind_length) != 0 ||
        fault[kind_length] != ':')
        return 0;
    return strstr(path, fault + kind_length + 1) != NULL;
}

static int write_fault(int fd) {
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    if (fault_matches("nospace", path))
        return ENOSPC;
    if (fault_matches("ioerror", path))
        return EIO;
    return 0;
}

static int opens_for_writing(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
}

ssize_t write(int fd, const void* buffer, size_t count) {
    static ssize_t (*real_write)(int, const void*, size_t);
    if (real_write == NULL)
        real_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    int error = getenv("QUORVEL_FAULT") != NULL ? write_fault(fd) : 0;
    if (error != 0) {
        errno = error;
        return -1;
    }
    return real_write(fd, buffer, count);
}

#define OPEN_WRAPPER(name, ...)                                                               \
    {                                                                                          \
        mode_t mode = 0;                                                                       \
        if (flags & (O_CREAT | O_TMPFILE)) {                                                   \
            va_list arguments;                                                                 \
            va_start(arguments, flags);                                                        \
            mode = va_arg(arguments, mode_t);                                                  \
            va_end(arguments);                                                                 \
        }                                                                                      \
        if (opens_for_writing(flags) && fault_matches("nocreate", path)) {                     \
            errno = EACCES;                                                                    \
            return -1;                                                                         \
        }                                                                                      \
        static int (*real)();                                                                  \
        if (real == NULL)                                                                      \
            real = (int (*)())dlsym(RTLD_NEXT, name);                                          \
        return real(__VA_ARGS__, mode);                                                        \
    }

int open(const char* path, int flags, ...) OPEN_WRAPPER("open", path, flags)
int open64(const char* path, int flags, ...) OPEN_WRAPPER("open64", path, flags)
int openat(int dirfd, const char* path, int flags, ...) OPEN_WRAPPER("openat", dirfd, path, flags)
int openat64(int dirfd, const char* path, int flags, ...)
    OPEN_WRAPPER("openat64", dirfd, path, flags)
