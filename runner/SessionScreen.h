// One frame of the interactive session's screen, composed as terminal text: the status
// row, the debug line, the HUD (or the text shown in its place), the row of the open
// prompt, a long command's progress or the last notice, and the key hint. On a terminal
// too small for the HUD the HUD scrolls; the station's last message stays in sight below
// it, as do the two bottom rows.
#pragma once

#include "sim/Records.h"

#include <string>
#include <vector>

namespace runner {

// What the row above the hint edits, if anything.
enum class Prompt { None, Command, InputBox };

// What a frame shows, gathered by the session.
struct ScreenContent {
    int columns, rows;
    // The status row.
    const std::string* focus; // the focus vessel's name, or null when none has the focus
    double simTime, mjd, warp;
    const char* lastSound; // the last sound played, or null
    bool paused;
    const std::string& hotkeyNote; // what the simulator would do on the last key as well
    std::string debug;             // the simulator's debug line
    // Text shown in the HUD's place (the description, :help); empty for the HUD.
    const std::vector<std::string>& overlay;
    const std::vector<sim::HudText>& hud; // the focus vessel's last HUD frame
    int hudHeight;
    // The rows at the bottom.
    Prompt prompt;
    const std::string* boxTitle; // the open input box's title, or null
    const std::string& entry;
    const std::string& running; // the long command running now, or empty
    double runningDone;         // its share done, 0..1
    const std::string& notice;
};

// The frame, from the top left corner. `scroll` is the first row shown of the HUD or of
// the overlay; it is kept within the rows there are.
std::string ComposeScreen(const ScreenContent& content, int* scroll);

} // namespace runner
