// The simulator's own keys that reach a vessel as well.
#include "sim/Hotkeys.h"

namespace sim {

namespace {

// Looks a key up in a fixed table and answers with the text of what the simulator does on it, or
// null when no entry fits.
struct Hotkey {
    DWORD key;
    bool ctrl;
    const char* does;
};

const Hotkey kHotkeys[] = {
    {OAPI_KEY_F1, false, "switches between the cockpit and the outside view"},
    {OAPI_KEY_F3, false, "opens its vessel list"},
    {OAPI_KEY_F4, false, "opens its menu of functions"},
    {OAPI_KEY_F6, false, "opens its options"},
    {OAPI_KEY_F8, false, "switches the cockpit's panel mode"},
    {OAPI_KEY_F9, false, "acts on a key of its own"},
    {OAPI_KEY_S, true, "quicksaves the scenario"},
    {OAPI_KEY_P, true, "pauses or resumes"},
};

} // namespace

const char* SimulatorHotkey(DWORD key, bool shift, bool ctrl, bool alt) {
    // No entry uses Shift or Alt: Ctrl+S gives the quicksave text, Ctrl+Shift+S gives null.
    if (shift || alt) return nullptr;
    for (const Hotkey& h : kHotkeys)
        if (h.key == key && h.ctrl == ctrl) return h.does;
    return nullptr;
}

} // namespace sim
