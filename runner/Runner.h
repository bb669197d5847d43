// The runner as a function, for station-sim and for the stand-in simulator that runs the
// same scripts in the simulator's ABI.
#pragma once

namespace runner {

// Runs the command line of station-sim (argv[0] is the program). Exit codes: 0 done, 1 a
// script line failed, 2 bad usage, 3 the scenario or installation could not be loaded.
int Main(int argc, char** argv);

} // namespace runner
