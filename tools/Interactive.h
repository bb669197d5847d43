// The runner's interactive terminal session (the station in a terminal, keys typed live).
#pragma once

#include "Options.h"
#include "sim/Host.h"

namespace runner {

// Whether this build has the interactive session.
bool InteractiveAvailable();
// Runs the session on the loaded host until the user quits; answers the exit code.
int RunInteractive(sim::Host& host, const Options& options);

} // namespace runner
