// The session's help text, made from its tables of keys and commands.
#include "SessionHelp.h"

#include <algorithm>
#include <iterator>

namespace runner {

namespace {

const SessionKeyHelp kKeys[] = {
    {"t / r", "time acceleration ten times up / down (0.1 to 100000)"},
    {"Ctrl+P", "pause and go on"},
    {"F3", "the input focus to the next vessel"},
    {"Page Up / Down", "scroll the HUD when the terminal is too small for it"},
    {":", "the command line (Up/Down: earlier commands, Escape closes)"},
    {"Ctrl+Q, Ctrl+C", "quit, saving Scenarios/(Current state).scn"},
    {"Ctrl+C", "while a long command runs: stop it, keeping what it did"},
};

// The commands, a row of the help at a time (the rest of a row is null).
constexpr size_t kMostPerRow = 5;
const char* const kCommandRows[][kMostPerRow] = {
    {"step [N]", "run SECONDS", "dt SECONDS", "warp FACTOR"},
    {"key KEY", "type TEXT", "escape", "focus NAME"},
    {"place NAME REF X Y Z", "spawn NAME CLASS REF X Y Z", "delete NAME"},
    {"dock NAME PORT NAME PORT", "visual NAME"},
    {"save FILE", "hud FILE", "hud-svg FILE", "hud-ansi FILE", "vessels FILE"},
    {"print debug|warp|time|focus", "echo TEXT", "help", "quit"},
};

const char* const kSessionOnly[] = {"help", "quit"};

const char* const kStationNotes[] = {
    "The station: F5 to F8 choose its page; F5 lists the station's own keys.",
    "A crew member on EVA, with the focus: Up/Down, Right/Left and + / - push him",
    "0.2 m/s along his axes, Space stops him against the station; his HUD shows",
    "the way to the active dock's airlock box.",
    "Input boxes: Enter confirms, Escape closes, Backspace deletes, Ctrl+U empties.",
    "Keys typed after an entry or M, before the station's next box opens, go to the box.",
    "A capital letter is Shift and the letter (C is Shift+C): type E, M and S as e, m, s.",
};

// The width of the keys' column.
constexpr size_t kKeyColumn = 18;

} // namespace

std::span<const SessionKeyHelp> SessionKeys() {
    return kKeys;
}

std::vector<std::string> SessionCommands() {
    std::vector<std::string> commands;
    for (const auto& row : kCommandRows)
        for (const char* usage : row)
            if (usage) commands.push_back(usage);
    return commands;
}

std::span<const char* const> SessionOnlyCommands() {
    return kSessionOnly;
}

std::vector<std::string> SessionHelpLines() {
    std::vector<std::string> lines = {
        "KEYS AND COMMANDS OF THE SESSION",
        "",
        "Keys go to the vessel with the input focus first; these act on those it left:",
    };
    for (const SessionKeyHelp& key : kKeys) {
        std::string line = std::string("  ") + key.keys;
        line.resize(std::max(line.size(), 2 + kKeyColumn), ' ');
        lines.push_back(line + key.does);
    }
    lines.push_back("");
    lines.insert(lines.end(), std::begin(kStationNotes), std::end(kStationNotes));
    lines.push_back("");
    lines.push_back("Commands, after ':'");
    for (const auto& row : kCommandRows) {
        std::string line = "  ";
        for (const char* usage : row) {
            if (!usage) break;
            if (line.size() > 2) line += "   ";
            line += usage;
        }
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back("Every command and key is in docs/runner.md and docs/players-guide.md.");
    return lines;
}

} // namespace runner
