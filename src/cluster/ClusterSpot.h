// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// One spot as a cluster sends it to its users:
// "DX de SPOTTER:  FREQ  CALL  COMMENT  TIMEZ", the frequency in kHz, the time in UTC.
struct ClusterSpot {
    std::string spotter;     // as the cluster wrote it ("SP3ABC", "KO4BHX-#")
    double frequencyKhz = 0; // > 0
    std::string call;        // the station spotted, upper case: letters, digits and "/"
    std::string comment;     // the bytes received, control characters made blanks
    std::string time;        // "1234Z"

    bool operator==(const ClusterSpot&) const = default;
};

// No line of a cluster is longer than this by far; a longer one is no spot.
inline constexpr size_t kMaxSpotLineLength = 512;

// The spot on a line, or nullopt for every other line: announcements, WWV and WCY reports,
// talk, prompts, banners, lines cut short or not text. Trailing bells, blanks and a locator
// or zone written after the time are allowed.
std::optional<ClusterSpot> parseSpotLine(std::string_view line);

// A text of a spot for showing: UTF-8 when it is that, else each byte as a Latin-1 character
// (clusters send plain ASCII, but nothing stops a spotter's comment from being otherwise).
QString spotText(const std::string& bytes);
