// The simulator's own keys that reach a vessel as well, and every combination its key map
// binds.
#include "sim/Hotkeys.h"

namespace sim {

namespace {

// Answers two questions about a key press by searching two constant tables: what the simulator
// does on a key that also reaches the vessel, and whether its key map binds the combination at
// all. The first table tells entries apart by key and Ctrl, the second by key and the full set of
// modifiers. Neither lookup reads the other's table or changes anything, so calls may come in any
// order.
struct Hotkey {
    DWORD key;
    // Compared for equality, so S matches with Ctrl held and not without it. Shift and Alt need no
    // field: the lookup turns them away before it reads the table.
    bool ctrl;
    // A string literal that is handed out as it is, so callers may keep the pointer and must not
    // free it.
    const char* does;
};

// Each pair of key and Ctrl stands here once, and each also has its row in kBindings; a new row
// belongs in both tables.
const Hotkey kHotkeys[] = {
    {OAPI_KEY_F1, false, "switches between the cockpit and the outside view"},
    {OAPI_KEY_F3, false, "opens its vessel list"},
    {OAPI_KEY_F4, false, "shows or hides its menu bar"},
    {OAPI_KEY_F6, false, "opens its options"},
    {OAPI_KEY_F8, false, "switches the cockpit's panel mode"},
    {OAPI_KEY_F9, false, "opens its planetarium"},
    {OAPI_KEY_S, true, "quicksaves the scenario"},
    {OAPI_KEY_P, true, "pauses or resumes"},
    {OAPI_KEY_ADD, false, "gives full main thrust while the key is held"},
    {OAPI_KEY_SUBTRACT, false, "gives full retro thrust while the key is held"},
    {OAPI_KEY_UP, false, "shifts the cockpit's panel (or tilts the ground camera)"},
    {OAPI_KEY_DOWN, false, "shifts the cockpit's panel (or tilts the ground camera)"},
};

// One bit per modifier, so that sets combine with |: Ctrl and Alt together are 2 | 4 = 6, which
// equals neither alone.
constexpr unsigned kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4;

struct Binding {
    DWORD key;
    // The whole set, matched exactly: a row with kCtrl does not cover Ctrl with Alt. No row holds
    // kShift, so a combination with Shift is never found.
    unsigned modifiers;
};

// The simulator's key map: every combination bound to one of its functions (cockpit and
// panel cameras, thrust, RCS, navigation modes, HUD, time, dialogs, views). The key map
// of the older release binds the same combinations, F6 aside.
const Binding kBindings[] = {
    // Plain keys.
    {OAPI_KEY_HOME, kNone},
    {OAPI_KEY_LEFT, kNone},
    {OAPI_KEY_RIGHT, kNone},
    {OAPI_KEY_UP, kNone},
    {OAPI_KEY_DOWN, kNone},
    {OAPI_KEY_NEXT, kNone},
    {OAPI_KEY_PRIOR, kNone},
    {OAPI_KEY_MULTIPLY, kNone},
    {OAPI_KEY_ADD, kNone},
    {OAPI_KEY_SUBTRACT, kNone},
    {OAPI_KEY_NUMPAD0, kNone},
    {OAPI_KEY_DECIMAL, kNone},
    {OAPI_KEY_DIVIDE, kNone},
    {OAPI_KEY_NUMPAD1, kNone},
    {OAPI_KEY_NUMPAD2, kNone},
    {OAPI_KEY_NUMPAD3, kNone},
    {OAPI_KEY_NUMPAD4, kNone},
    {OAPI_KEY_NUMPAD5, kNone},
    {OAPI_KEY_NUMPAD6, kNone},
    {OAPI_KEY_NUMPAD8, kNone},
    {OAPI_KEY_NUMPAD9, kNone},
    {OAPI_KEY_A, kNone},
    {OAPI_KEY_L, kNone},
    {OAPI_KEY_LBRACKET, kNone},
    {OAPI_KEY_RBRACKET, kNone},
    {OAPI_KEY_SEMICOLON, kNone},
    {OAPI_KEY_APOSTROPHE, kNone},
    {OAPI_KEY_DELETE, kNone},
    {OAPI_KEY_INSERT, kNone},
    {OAPI_KEY_COMMA, kNone},
    {OAPI_KEY_PERIOD, kNone},
    {OAPI_KEY_H, kNone},
    {OAPI_KEY_T, kNone},
    {OAPI_KEY_R, kNone},
    {OAPI_KEY_X, kNone},
    {OAPI_KEY_Z, kNone},
    {OAPI_KEY_F1, kNone},
    {OAPI_KEY_F2, kNone},
    {OAPI_KEY_F3, kNone},
    {OAPI_KEY_F4, kNone},
    {OAPI_KEY_F6, kNone},
    {OAPI_KEY_F8, kNone},
    {OAPI_KEY_F9, kNone},
    // With Ctrl.
    {OAPI_KEY_LEFT, kCtrl},
    {OAPI_KEY_RIGHT, kCtrl},
    {OAPI_KEY_UP, kCtrl},
    {OAPI_KEY_DOWN, kCtrl},
    {OAPI_KEY_ADD, kCtrl},
    {OAPI_KEY_SUBTRACT, kCtrl},
    {OAPI_KEY_DIVIDE, kCtrl},
    {OAPI_KEY_NUMPAD1, kCtrl},
    {OAPI_KEY_NUMPAD2, kCtrl},
    {OAPI_KEY_NUMPAD3, kCtrl},
    {OAPI_KEY_NUMPAD4, kCtrl},
    {OAPI_KEY_NUMPAD6, kCtrl},
    {OAPI_KEY_NUMPAD8, kCtrl},
    {OAPI_KEY_NUMPAD9, kCtrl},
    {OAPI_KEY_C, kCtrl},
    {OAPI_KEY_D, kCtrl},
    {OAPI_KEY_H, kCtrl},
    {OAPI_KEY_I, kCtrl},
    {OAPI_KEY_M, kCtrl},
    {OAPI_KEY_P, kCtrl},
    {OAPI_KEY_Q, kCtrl},
    {OAPI_KEY_R, kCtrl},
    {OAPI_KEY_S, kCtrl},
    {OAPI_KEY_X, kCtrl},
    {OAPI_KEY_Z, kCtrl},
    {OAPI_KEY_F1, kCtrl},
    {OAPI_KEY_F2, kCtrl},
    {OAPI_KEY_F3, kCtrl},
    {OAPI_KEY_F4, kCtrl},
    {OAPI_KEY_F5, kCtrl},
    {OAPI_KEY_F9, kCtrl},
    {OAPI_KEY_SYSRQ, kCtrl},
    // With Alt, and with Ctrl and Alt.
    {OAPI_KEY_LEFT, kAlt},
    {OAPI_KEY_RIGHT, kAlt},
    {OAPI_KEY_UP, kAlt},
    {OAPI_KEY_DOWN, kAlt},
    {OAPI_KEY_H, kAlt},
    {OAPI_KEY_F1, kAlt},
    {OAPI_KEY_F9, kAlt},
    {OAPI_KEY_LEFT, kCtrl | kAlt},
    {OAPI_KEY_RIGHT, kCtrl | kAlt},
    {OAPI_KEY_UP, kCtrl | kAlt},
    {OAPI_KEY_DOWN, kCtrl | kAlt},
    {OAPI_KEY_R, kCtrl | kAlt},
};

} // namespace

const char* SimulatorHotkey(DWORD key, bool shift, bool ctrl, bool alt) {
    // No row describes a key with Shift or Alt, so F1 with Alt gives null here although kBindings
    // has it.
    if (shift || alt) return nullptr;
    for (const Hotkey& h : kHotkeys)
        if (h.key == key && h.ctrl == ctrl) return h.does;
    return nullptr;
}

bool SimulatorBindsKey(DWORD key, bool shift, bool ctrl, bool alt) {
    // Folds the three flags into the form the rows use: R with Ctrl and Alt becomes 6 and finds
    // its row, while plain M becomes 0 and finds none.
    const unsigned modifiers =
        (shift ? kShift : kNone) | (ctrl ? kCtrl : kNone) | (alt ? kAlt : kNone);
    for (const Binding& b : kBindings)
        if (b.key == key && b.modifiers == modifiers) return true;
    return false;
}

} // namespace sim
