// The C interface between the stand-in simulator (orbiter.exe, the simulator's ABI) and the
// bridge library (built with the host's compiler): one entry point per function of the
// interface table and per member of the host's Sketchpad, the vessel constructor, the registration
// of the simulator's table of calls into modules, and the runner. C functions and plain records are
// the same in both ABIs (__cdecl), so each side can call the other through these.
#pragma once

#include "winhost/Interface.h"
#include "sim/VesselCalls.h"

#ifdef STATION_BRIDGE_LIBRARY
#define STATION_BRIDGE_API __declspec(dllexport)
#else
#define STATION_BRIDGE_API __declspec(dllimport)
#endif

#define STATION_UNPACK(...) __VA_ARGS__

// GetHandle and GetSurfaceRef return a const-qualified handle, as the simulator declares
// them; the qualifier is part of their names, and meaningless for the C entry points.
#pragma GCC diagnostic ignored "-Wignored-qualifiers"

extern "C" {

#define STATION_BRIDGE_F(id, ret, fn, params, args)                                                \
    STATION_BRIDGE_API ret StationBridge_##id params;
#define STATION_BRIDGE_F0(id, ret, fn) STATION_BRIDGE_API ret StationBridge_##id();
#define STATION_BRIDGE_M(id, ret, cls, fn, params, args)                                           \
    STATION_BRIDGE_API ret StationBridge_##cls##_##id(const cls* self, STATION_UNPACK params);
#define STATION_BRIDGE_M0(id, ret, cls, fn)                                                        \
    STATION_BRIDGE_API ret StationBridge_##cls##_##id(const cls* self);
STATION_SIMULATOR_INTERFACE(STATION_BRIDGE_F, STATION_BRIDGE_F0, STATION_BRIDGE_M,
                            STATION_BRIDGE_M0)
#undef STATION_BRIDGE_F
#undef STATION_BRIDGE_F0
#undef STATION_BRIDGE_M
#undef STATION_BRIDGE_M0

// The members of the host's Sketchpad (its HUD canvas), called on `self`.
#define STATION_BRIDGE_SKETCHPAD(ret, fn, params, args, qualifier)                                 \
    STATION_BRIDGE_API ret StationBridge_Sketchpad_##fn STATION_SKETCHPAD_SELF params;
STATION_SKETCHPAD_INTERFACE(STATION_BRIDGE_SKETCHPAD)
#undef STATION_BRIDGE_SKETCHPAD

// Constructs the VESSEL part of a module's object, as the host's VESSEL constructor does.
STATION_BRIDGE_API void StationBridge_VESSEL_Construct(VESSEL* self, OBJHANDLE hVessel, int fmodel);

// The simulator's table of calls into modules, in place of the host's own.
STATION_BRIDGE_API void StationBridge_SetVesselCalls(const StationVesselCalls* calls);

// Runs the runner on the process's command line (the options of station-sim); answers its
// exit code.
STATION_BRIDGE_API int StationBridge_RunCommandLine();

} // extern "C"
