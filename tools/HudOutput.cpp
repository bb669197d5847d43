// The HUD frame in the runner's output formats.
#include "HudOutput.h"

#include "sim/Host.h"

namespace runner {

// Only Text fills *out, whatever size is passed; Svg and Ansi set *error and leave *out untouched,
// so check the result first.
bool RenderHud(HudFormat format, const std::vector<sim::HudText>& texts, int, int, std::string* out,
               std::string* error) {
    switch (format) {
    case HudFormat::Text:
        *out = sim::FormatHud(texts);
        return true;
    case HudFormat::Svg:
        *error = "hud-svg is not available in this build";
        return false;
    case HudFormat::Ansi:
        *error = "hud-ansi is not available in this build";
        return false;
    }
    // Reached only when format matches no case above; *out and *error both stay as they were.
    return false;
}

} // namespace runner
