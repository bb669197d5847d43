// Key chords of the runner's `key` command: [Shift+][Ctrl+][Alt+]NAME, NAME one
// of A-Z, 0-9, F1-F12, Up, Down, Left, Right, NumPlus, NumMinus, Enter, Space, or a key
// code 0xNN. Names and modifiers are matched without regard to case.
#pragma once

#include <string>

namespace runner {

struct KeyPress {
    unsigned code = 0;
    bool shift = false, ctrl = false, alt = false;
};

bool ParseKeyChord(const std::string& chord, KeyPress* key);

} // namespace runner
