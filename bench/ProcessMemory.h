// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Peak resident memory of this process so far (VmHWM), in KiB.
long long peakResidentKiB();
// Resident memory of this process now (VmRSS), in KiB.
long long residentKiB();

// Runs a program to its end; its exit status and peak resident memory (KiB) come back.
struct ChildRun {
    int exitStatus = -1;
    long long peakResidentKiB = 0;
};
ChildRun runAndMeasure(const std::vector<std::string>& command);
