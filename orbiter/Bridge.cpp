// The bridge library: the C entry points that the stand-in simulator forwards to, each
// calling the headless host's own definition; and the runner on the process's command line.
#define STATION_BRIDGE_LIBRARY
#include "orbiter/BridgeApi.h"

#include "tools/Runner.h"

#include <cstdlib>
#include <new>

extern "C" {

// params and args arrive with their parentheses, so they serve directly as the parameter list and
// the call's arguments. The id is separate from fn, which lets overloads of one function have
// distinct C names.
#define STATION_BRIDGE_F(id, ret, fn, params, args)                                                \
    ret StationBridge_##id params {                                                                \
        return fn args;                                                                            \
    }
#define STATION_BRIDGE_F0(id, ret, fn)                                                             \
    ret StationBridge_##id() {                                                                     \
        return fn();                                                                               \
    }
// A method becomes a C function with the object as its first parameter, so the list must lose its
// parentheses to follow self.
#define STATION_BRIDGE_M(id, ret, cls, fn, params, args)                                           \
    ret StationBridge_##cls##_##id(const cls* self, STATION_UNPACK params) {                       \
        return self->fn args;                                                                      \
    }
// Methods without parameters have their own form, as an empty list would leave a comma after self.
#define STATION_BRIDGE_M0(id, ret, cls, fn)                                                        \
    ret StationBridge_##cls##_##id(const cls* self) {                                              \
        return self->fn();                                                                         \
    }
// One list generates all these entry points; a function added there gets its bridge here.
STATION_SIMULATOR_INTERFACE(STATION_BRIDGE_F, STATION_BRIDGE_F0, STATION_BRIDGE_M,
                            STATION_BRIDGE_M0)

void StationBridge_VESSEL_Construct(VESSEL* self, OBJHANDLE hVessel, int fmodel) {
    ::new (static_cast<void*>(self)) VESSEL(hVessel, fmodel);
}

void StationBridge_SetVesselCalls(const StationVesselCalls* calls) {
    StationSetVesselCalls(calls);
}

// __argc and __argv are the Microsoft C runtime's record of the process's command line, so the
// caller passes nothing.
int StationBridge_RunCommandLine() {
    return runner::Main(__argc, __argv);
}

} // extern "C"
