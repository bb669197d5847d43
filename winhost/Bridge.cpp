// The bridge library: the C entry points that the stand-in simulator forwards to, each
// calling the headless host's own definition; and the runner on the process's command line.
#define STATION_BRIDGE_LIBRARY
#include "winhost/BridgeApi.h"

#include "runner/Runner.h"

#include <new>

// The C runtime's splitting of the process's command line (msvcrt.dll), which a program's
// start-up code calls.
extern "C" int __getmainargs(int* argc, char*** argv, char*** environment, int expandWildcards,
                             int* startInfo);

extern "C" {

#define STATION_BRIDGE_F(id, ret, fn, params, args)                                                \
    ret StationBridge_##id params {                                                                \
        return fn args;                                                                            \
    }
#define STATION_BRIDGE_F0(id, ret, fn)                                                             \
    ret StationBridge_##id() {                                                                     \
        return fn();                                                                               \
    }
#define STATION_BRIDGE_M(id, ret, cls, fn, params, args)                                           \
    ret StationBridge_##cls##_##id(const cls* self, STATION_UNPACK params) {                       \
        return self->fn args;                                                                      \
    }
#define STATION_BRIDGE_M0(id, ret, cls, fn)                                                        \
    ret StationBridge_##cls##_##id(const cls* self) {                                              \
        return self->fn();                                                                         \
    }
STATION_SIMULATOR_INTERFACE(STATION_BRIDGE_F, STATION_BRIDGE_F0, STATION_BRIDGE_M,
                            STATION_BRIDGE_M0)

#define STATION_BRIDGE_SKETCHPAD(ret, fn, params, args, qualifier)                                 \
    ret StationBridge_Sketchpad_##fn STATION_SKETCHPAD_SELF params {                               \
        return self->fn args;                                                                      \
    }
STATION_SKETCHPAD_INTERFACE(STATION_BRIDGE_SKETCHPAD)
#undef STATION_BRIDGE_SKETCHPAD

void StationBridge_VESSEL_Construct(VESSEL* self, OBJHANDLE hVessel, int fmodel) {
    ::new (static_cast<void*>(self)) VESSEL(hVessel, fmodel);
}

void StationBridge_SetVesselCalls(const StationVesselCalls* calls) {
    StationSetVesselCalls(calls);
}

int StationBridge_RunCommandLine() {
    // The stand-in simulator has no C runtime start-up of its own, which would have split
    // the command line; the C runtime's own splitter does it here.
    int argc = 0;
    char** argv = nullptr;
    char** environment = nullptr;
    int startInfo = 0;
    if (__getmainargs(&argc, &argv, &environment, 0, &startInfo) != 0 || !argv) return 2;
    return runner::Main(argc, argv);
}

} // extern "C"
