// The ABI probe run of the stand-in simulator (orbiter.exe --abi-probe).
#pragma once

// Loads the probe module from `path`, calls every slot of its table in the simulator's
// order and reads the records it fills at the simulator's offsets; writes one line per
// check to the standard error and answers 0 when all hold, 1 otherwise.
int RunAbiProbe(const char* path);
