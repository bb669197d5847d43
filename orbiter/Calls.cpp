// The simulator's calls into vessel modules, made in its ABI: a module's library is loaded
// with LoadLibraryA, its entry points found with GetProcAddress and called as __cdecl C
// functions, and every callback is a virtual call through VESSEL2's table.
#include "orbiter/Calls.h"

#include "orbiter/Win32.h"

namespace {

void* OpenLibrary(const char* nativePath) {
    return LoadLibraryA(nativePath);
}

void* FindSymbol(void* library, const char* name) {
    return GetProcAddress(library, name);
}

void CloseLibrary(void* library) {
    FreeLibrary(library);
}

int ModuleVersion(ModuleVersionFunc version) {
    return version();
}

VESSEL* VesselInit(VesselInitFunc init, OBJHANDLE hVessel, int flightmodel) {
    return init(hVessel, flightmodel);
}

void VesselExit(VesselExitFunc exit, VESSEL* vessel) {
    exit(vessel);
}

#define STATION_SIMULATOR_CALL(ret, name, params, args)                                            \
    ret Call_##name params {                                                                       \
        return v->name args;                                                                       \
    }
STATION_HOST_CALLBACKS(STATION_SIMULATOR_CALL)
#undef STATION_SIMULATOR_CALL

} // namespace

const StationVesselCalls kSimulatorCalls = {OpenLibrary,
                                            FindSymbol,
                                            CloseLibrary,
                                            ModuleVersion,
                                            VesselInit,
                                            VesselExit,
#define STATION_SIMULATOR_ENTRY(ret, name, params, args) Call_##name,
                                            STATION_HOST_CALLBACKS(STATION_SIMULATOR_ENTRY)
#undef STATION_SIMULATOR_ENTRY
};
