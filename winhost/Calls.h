// The stand-in simulator's table of calls into vessel modules, made in its ABI.
#pragma once

#include "sim/VesselCalls.h"

extern const StationVesselCalls kSimulatorCalls;
