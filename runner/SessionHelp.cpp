// The session's help text, made from its tables of keys and commands.
#include "SessionHelp.h"

#include "Script.h"

#include <algorithm>
#include <iterator>

namespace runner {

namespace {

// The rows of the keys' part of the help, also given out by SessionKeys(). The keys are handled
// elsewhere, so a change here alters the text alone.
const SessionKeyHelp kKeys[] = {
    {"t / r", "time acceleration ten times up / down (0.1 to 100000)"},
    {"Ctrl+P", "pause and go on"},
    {"F3", "the input focus to the next vessel"},
    {"Page Up / Down", "scroll the HUD when the terminal is too small for it"},
    {":", "the command line (Up/Down: earlier commands, Escape closes)"},
    {"Ctrl+Q, Ctrl+C", "quit, saving Scenarios/(Current state).scn"},
    {"Ctrl+C", "while a long command runs: stop it, keeping what it did"},
};

// Session::OnCommandLine handles these before it calls the script, and they are not in the
// script's table: in a script file, "quit" is an unknown command.
const char* const kSessionOnly[] = {"help", "quit"};

// Copied into the help line by line with no wrapping, so each string has to fit the screen's width
// by itself.
const char* const kStationNotes[] = {
    "The station: F5 to F8 choose its page; F5 lists the station's own keys.",
    "In the simulator, which acts on them first, F6 (options), F8 (panel mode), Ctrl+S",
    "(quicksave), numpad + and - (full thrust) and Up/Down (the panel) do two things:",
    "their second keys 6, 8, Ctrl+U, 3, 4, I and K do the station's part alone.",
    "A crew member on EVA, with the focus: Up/Down, Right/Left and + / - push him",
    "0.2 m/s along his axes, Space stops him against the station; his HUD shows",
    "the way to the active dock's airlock box.",
    "Input boxes: Enter confirms, Escape closes, Backspace deletes, Ctrl+U empties.",
    "Keys typed after an entry or M, before the station's next box opens, go to the box.",
    "A capital letter is Shift and the letter (C is Shift+C): type E, M and S as e, m, s.",
};

// The width of the keys' column, and of a row of commands (the screen has 80 columns).
constexpr size_t kKeyColumn = 18;
// UsageRows counts its two-blank indent within this width.
constexpr size_t kCommandRowColumns = 78;

} // namespace

std::span<const SessionKeyHelp> SessionKeys() {
    return kKeys;
}

// The script's usages in table order, then the session's own two: the same set and order as the
// rows at the end of the help.
std::vector<std::string> SessionCommands() {
    std::vector<std::string> commands;
    for (const ScriptCommand& command : Script::Commands())
        commands.push_back(command.usage);
    commands.insert(commands.end(), std::begin(kSessionOnly), std::end(kSessionOnly));
    return commands;
}

std::span<const char* const> SessionOnlyCommands() {
    return kSessionOnly;
}

// Puts the help together anew on each call, one string per screen line; the session shows them as
// an overlay that does not hold the simulation.
std::vector<std::string> SessionHelpLines() {
    std::vector<std::string> lines = {
        "KEYS AND COMMANDS OF THE SESSION",
        "",
        "Keys go to the vessel with the input focus first; these act on those it left:",
    };
    for (const SessionKeyHelp& key : kKeys) {
        std::string line = std::string("  ") + key.keys;
        // Pads to column 20, the indent of 2 and the key column of 18, so the descriptions line
        // up: "  t / r" grows from 7 to 20. The max keeps resize from cutting off keys longer than
        // the column.
        line.resize(std::max(line.size(), 2 + kKeyColumn), ' ');
        lines.push_back(line + key.does);
    }
    lines.push_back("");
    lines.insert(lines.end(), std::begin(kStationNotes), std::end(kStationNotes));
    lines.push_back("");
    lines.push_back("Commands, after ':'");
    // Passing kSessionOnly lets "help" and "quit" flow on in the same rows as the script's
    // commands.
    for (const std::string& row : Script::UsageRows(kCommandRowColumns, kSessionOnly))
        lines.push_back(row);
    lines.push_back("");
    lines.push_back("Every command and key is in docs/runner.md and docs/players-guide.md.");
    return lines;
}

} // namespace runner
