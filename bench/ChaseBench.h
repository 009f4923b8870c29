// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// adif_import_bench chase FILE [--repeats R]: the chase list on the file against the memchr
// baseline and the import, in the same run, from an empty log and from the log the import
// fills with another call in each cell; peak memory of the chase list. One line of key=value
// pairs per log.
int measureChase(const std::vector<std::string>& args);
