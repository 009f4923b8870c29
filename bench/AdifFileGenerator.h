// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>

// Writes an ADIF file such as logging programs export: a header, then records of 15 to 25
// fields with type indicators, bands of every kind in mixed case, QSL_RCVD Y, N, R or missing,
// Polish letters (Windows-1250), values holding "<", and now and then a record spread over
// several lines. The same options and seed always give the same bytes.
struct AdifFileOptions {
    long long records = 1000000;
    std::uint64_t seed = 1;
    bool oneLine = false;   // every record on one single line after the header
    bool allErrors = false; // every record confirmed on a contest band with an unknown entity
    bool withoutEntityAndZone = false; // the same records without their DXCC and CQZ fields
};

// Streams the file to `out`; returns the number of bytes written.
long long writeAdifFile(std::ostream& out, const AdifFileOptions& options);
