// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/ListJump.h"

// What a band list tells the window that shows it. The window reads the new state back from
// the band list; these calls only say which part of it changed.
class BandListView {
public:
    virtual ~BandListView() = default;

    // A new list: title, lines, selection, counter panels, file panel and prompt.
    virtual void showWholeList() = 0;
    // The line at `position` was replaced.
    virtual void showLine(int position) = 0;
    // The band list moved the selection: the look-ahead line first, so the target comes
    // into view with the lines after it, then the target.
    virtual void showJump(const ListJump& jump) = 0;
    virtual void showCounterPanels() = 0;
    // The prompt or the prefix shown beside it.
    virtual void showPrefixSearch() = 0;

protected:
    BandListView() = default;
    BandListView(const BandListView&) = default;
    BandListView& operator=(const BandListView&) = default;
};
