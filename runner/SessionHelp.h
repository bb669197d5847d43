// What `:help` shows in the interactive session: the session's own keys, a word on the
// station's keys and the input boxes, and the commands of the command line. The keys are
// a table here, the commands the script's table (Script::Commands()) and the session's
// own two; docs/runner.md is checked against them (the tests of the guides' claims), so
// that the help and the reference list the same.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace runner {

struct SessionKeyHelp {
    const char* keys; // as :help and docs/runner.md write them ("Ctrl+Q, Ctrl+C")
    const char* does;
};

// The keys the session acts on when the focus vessel leaves them, in the help's order.
std::span<const SessionKeyHelp> SessionKeys();
// The commands of the command line as usages ("step [N]", "print debug|warp|time|focus"):
// the script's commands, then `help` and `quit`, which only the session has.
std::vector<std::string> SessionCommands();
// The commands that only the session has.
std::span<const char* const> SessionOnlyCommands();
// The help text, a line at a time.
std::vector<std::string> SessionHelpLines();

} // namespace runner
