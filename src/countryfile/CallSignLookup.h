// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "countryfile/CountryFile.h"

#include <optional>
#include <string_view>

// Where a call sign (upper case) is, by the rules users of logging programs expect: an exact
// call first, then the longest prefix; /P, /M, /QRP and the like keep the home entity; a
// single digit after "/" moves the call to that call area of its home country; a prefix
// before or after a "/" that names an entity (DL/SP3ABC, SP3ABC/DL) moves the contact there;
// /MM and /AM are no entity at all (nullopt), as is a call no prefix of the file matches.
std::optional<CallLocation> locateCallSign(const CountryFile& countries, std::string_view call);
