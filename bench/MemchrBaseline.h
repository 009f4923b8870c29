// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The plain baseline the import is measured against: read the file in 1 MiB blocks and count
// the "<" in it with memchr. Returns the count; -1 when the file cannot be read.
long long countTagOpenings(const std::string& fileName);
