// The runner's interactive terminal session: the station in a terminal, stepped in real
// time, keys typed live, the HUD of the focus vessel redrawn every frame.
#pragma once

#include "EventLog.h"
#include "Options.h"
#include "sim/Host.h"

#include <string>

namespace runner {

// Whether this build has the interactive session.
bool InteractiveAvailable();
// Whether the session can run here: standard input and output are terminals.
bool InteractiveTerminal();
// Runs the session on the loaded host until the user quits, then saves the scenario to
// "Scenarios\(Current state).scn" of the installation. Answers the exit code.
int RunInteractive(sim::Host& host, EventLog& log, const Options& options,
                   const std::string& startFolder);

} // namespace runner
