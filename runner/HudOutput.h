// The HUD frame in the runner's output formats. Text is the tab-separated list of the
// `hud` command; SVG and ANSI colour (`hud-svg`, `hud-ansi`) come with the interactive
// terminal and plug in here.
#pragma once

#include "sim/Records.h"

#include <string>
#include <vector>

namespace runner {

enum class HudFormat { Text, Svg, Ansi };

// False with a reason when the format cannot be drawn.
bool RenderHud(HudFormat format, const std::vector<sim::HudText>& texts, int width, int height,
               std::string* out, std::string* error);

} // namespace runner
