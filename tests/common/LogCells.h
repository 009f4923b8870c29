// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/LogDocument.h"

#include <utility>

// A test's starting table, written through the open log's document as a typed entry would
// be: the windows that show the log see it. `change` edits the table; the log is marked
// modified only with `Mark::Modified`.
enum class Mark { Unmodified, Modified };

template <class Change>
void setLogCells(LogDocument& log, Change&& change, Mark mark = Mark::Unmodified) {
    log.editCells([&](LogTable& table) {
        std::forward<Change>(change)(table);
        return mark == Mark::Modified;
    });
}
