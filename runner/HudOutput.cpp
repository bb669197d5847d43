// The HUD frame in the runner's output formats.
#include "HudOutput.h"

#include "HudPictures.h"

#include "sim/Host.h"

namespace runner {

// Hands the recorded texts to the one formatter or drawer for the chosen format, whose result
// replaces what out held.
bool RenderHud(HudFormat format, const std::vector<sim::HudText>& texts, int width, int height,
               std::string* out, std::string* error) {
    // Text does not use the size, so 0 by 0 passes there; for a picture it is refused with out
    // untouched.
    if (format != HudFormat::Text && (width <= 0 || height <= 0)) {
        *error = "a HUD picture needs a positive size";
        return false;
    }
    switch (format) {
    case HudFormat::Text:
        *out = sim::FormatHud(texts);
        return true;
    case HudFormat::Svg:
        *out = DrawHudSvg(texts, width, height);
        return true;
    case HudFormat::Ansi:
        *out = DrawHudAnsi(texts, width, height);
        return true;
    }
    return false;
}

} // namespace runner
