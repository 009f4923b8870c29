#pragma once

#include <optional>
#include <string>

// The hint of the band list's status bar for the mouse at horizontal position x: one per
// counter panel, none past them. At the panels' borders (50, 100, 150) the hint stays as
// it was: nullopt.
std::optional<std::string> bandListStatusHint(int x);
