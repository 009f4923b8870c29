// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Band.h"

#include <string>
#include <string_view>

// What makes two spots the same station for the live list: its call on one band. A station
// spotted again, or heard by another source, replaces its older row.
std::string spotIdentity(std::string_view call, Band band);
