// The host's own table of calls into vessel modules, and the one in use.
#include "sim/VesselCalls.h"

#include "sim/OsCalls.h"

namespace {

// Forwards the host's calls into vessel modules through a table of function pointers, so that a
// program can put its own callers in place of the host's. The small functions here make the plain
// calls and fill kOwnCalls. gCalls points to that table until StationSetVesselCalls names another,
// and VesselCalls hands out whichever is in use.
int ModuleVersion(ModuleVersionFunc version) {
    return version();
}

VESSEL* VesselInit(VesselInitFunc init, OBJHANDLE hVessel, int flightmodel) {
    return init(hVessel, flightmodel);
}

void VesselExit(VesselExitFunc exit, VESSEL* vessel) {
    exit(vessel);
}

#define STATION_OWN_CALL(ret, name, params, args)                                                  \
    ret Own_##name params {                                                                        \
        return v->name args;                                                                       \
    }
STATION_HOST_CALLBACKS(STATION_OWN_CALL)
#undef STATION_OWN_CALL

bool Own_clbkDrawHUD(VESSEL3* v, int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) {
    return v->clbkDrawHUD(mode, hps, skp);
}

// Entries are matched to the members of StationVesselCalls by position, so both must keep one
// order; the callback list, expanded in both places, does that for the middle part.
const StationVesselCalls kOwnCalls = {sim::os::OpenLibrary,
                                      sim::os::FindSymbol,
                                      sim::os::CloseLibrary,
                                      ModuleVersion,
                                      VesselInit,
                                      VesselExit,
#define STATION_OWN_ENTRY(ret, name, params, args) Own_##name,
                                      STATION_HOST_CALLBACKS(STATION_OWN_ENTRY)
#undef STATION_OWN_ENTRY
                                          Own_clbkDrawHUD};

const StationVesselCalls* gCalls = &kOwnCalls;

} // namespace

extern "C" void StationSetVesselCalls(const StationVesselCalls* calls) {
    gCalls = calls ? calls : &kOwnCalls;
}

namespace sim {
const StationVesselCalls& VesselCalls() {
    return *gCalls;
}
} // namespace sim
