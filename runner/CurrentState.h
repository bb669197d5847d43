// The end of an interactive session: the scenario saved as the simulator does, to
// "Scenarios\(Current state).scn" of the installation, and the command that goes on
// from there printed.
#pragma once

#include "Options.h"
#include "sim/Host.h"

#include <string>

namespace runner {

// Saves the host's scenario and prints where, and how to go on; answers the exit code.
int SaveCurrentState(sim::Host& host, const Options& options);
// The command that starts a session from the saved state: STATION_SIM_RESUME (set by a
// wrapper such as demo.sh, as its own command) and the scenario, or this runner with the
// options that shape the session.
std::string ResumeCommand(const Options& options);

} // namespace runner
