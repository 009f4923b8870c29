// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemchrBaseline.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

long long countTagOpenings(const std::string& fileName) {
    const int fd = ::open(fileName.c_str(), O_RDONLY);
    if (fd < 0)
        return -1;
    std::vector<char> block(size_t(1) << 20);
    long long count = 0;
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got <= 0) {
            ::close(fd);
            return got < 0 ? -1 : count;
        }
        const char* p = block.data();
        const char* const end = p + got;
        while ((p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)))) != nullptr) {
            ++count;
            ++p;
        }
    }
}
