// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <optional>
#include <string>

// The settings file "quorvel.ini": nine lines, one value each, identified by position.
struct Settings {
    QString logFileName;               // line 1: the log open last
    std::string fontName = "Fixedsys"; // line 3: band list font (Windows-1250 text)
    int fontSize = 0;                  // line 4: points, 0 = the platform's default
    int fontCharset = 0;               // line 5
    std::string fontStyle;             // line 6: "bold", "italic" or empty
    int windowHeight = 468;            // line 7: band list window
    int windowWidth = 507;             // line 8
    int scoreFilter = 0;               // line 9: 1..3, anything else leaves the filter alone

    bool operator==(const Settings&) const = default;
};

inline constexpr const char* kSettingsFileName = "quorvel.ini";

// Reads settings from a device; a number missing at the end reads as 0, a text line as
// empty; a line holding something other than a number where one belongs throws QuorvelError.
Settings parseSettings(QIODevice& device, const QString& fileNameForErrors);

// The settings from the file, or nullopt when there is no file.
std::optional<Settings> ReadSettings(const QString& fileName);

std::string formatSettings(const Settings& settings);

// Writes the file anew, atomically.
void WriteSettings(const QString& fileName, const Settings& settings);
