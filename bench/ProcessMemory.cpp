// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessMemory.h"

#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One line of /proc/self/status, such as "VmHWM:", in KiB; -1 when it is missing.
long long statusKiB(const std::string& wanted) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            long long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

} // namespace

long long peakResidentKiB() {
    return statusKiB("VmHWM:");
}

long long residentKiB() {
    return statusKiB("VmRSS:");
}

ChildRun runAndMeasure(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ChildRun run;
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakResidentKiB = usage.ru_maxrss;
    }
    return run;
}
