// Pictures of one recorded HUD frame: an SVG of the HUD's size and ANSI-coloured
// terminal text. Both are drawn from the same texts as the plain `hud` dump.
#pragma once

#include "sim/Records.h"
#include "ui/Hud.h"

#include <algorithm>
#include <string>
#include <vector>

namespace runner {

// The station's line height on a HUD of that height (ui/Hud.h), at least one pixel.
inline int StationLineHeight(int hudHeight) {
    return std::max(1, hudHeight / kLinesPerHud);
}

// The frame as an SVG picture of width x height pixels on a dark background. Each text
// stands with its top at y, in a monospaced font one line height high.
std::string DrawHudSvg(const std::vector<sim::HudText>& texts, int width, int height);

// The frame as terminal text: one row per line height and one column per line height
// of x, each text in its colour (24-bit escapes) on a dark background.
std::string DrawHudAnsi(const std::vector<sim::HudText>& texts, int width, int height);

} // namespace runner
