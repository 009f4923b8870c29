#pragma once

// What the print commands tell the user (Windows-1250).
inline constexpr const char* kLandscapeMessage =
    "Ustaw pionow\xB9 orientacj\xEA papieru w drukarce!";
inline constexpr const char* kSentToPrinterMessage = "Dane zosta\xB3y wys\xB3"
                                                     "ane do drukarki!";
