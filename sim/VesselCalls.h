// How the host reaches vessel modules: opening a module's library, finding and calling its
// entry points, and every callback it makes of a vessel. The host's own table makes these
// calls itself. A program built in another compiler's ABI (the stand-in simulator in
// winhost/) registers its own table, so that modules are loaded and called by code of that
// ABI, as the simulator would. The table is plain C: it joins both ABIs unchanged.
#pragma once

#include "simapi/VesselInterface.h"

// The callbacks the host makes of every vessel, in the order of VESSEL2's table:
// X(return type, callback, parameters, arguments). VESSEL3's HUD callback, which passes a
// Sketchpad across, has an entry of its own.
#define STATION_HOST_CALLBACKS(X)                                                                  \
    X(void, clbkSetClassCaps, (VESSEL2 * v, FILEHANDLE cfg), (cfg))                                \
    X(void, clbkSaveState, (VESSEL2 * v, FILEHANDLE scn), (scn))                                   \
    X(void, clbkLoadStateEx, (VESSEL2 * v, FILEHANDLE scn, void* status), (scn, status))           \
    X(void, clbkPostCreation, (VESSEL2 * v), ())                                                   \
    X(void, clbkFocusChanged, (VESSEL2 * v, bool getfocus, OBJHANDLE hNew, OBJHANDLE hOld),        \
      (getfocus, hNew, hOld))                                                                      \
    X(void, clbkPreStep, (VESSEL2 * v, double simt, double simdt, double mjd), (simt, simdt, mjd)) \
    X(void, clbkPostStep, (VESSEL2 * v, double simt, double simdt, double mjd),                    \
      (simt, simdt, mjd))                                                                          \
    X(void, clbkVisualCreated, (VESSEL2 * v, VISHANDLE vis, int refcount), (vis, refcount))        \
    X(void, clbkVisualDestroyed, (VESSEL2 * v, VISHANDLE vis, int refcount), (vis, refcount))      \
    X(void, clbkADCtrlMode, (VESSEL2 * v, DWORD mode), (mode))                                     \
    X(void, clbkHUDMode, (VESSEL2 * v, int mode), (mode))                                          \
    X(int, clbkConsumeBufferedKey, (VESSEL2 * v, DWORD key, bool down, char* kstate),              \
      (key, down, kstate))                                                                         \
    X(bool, clbkLoadGenericCockpit, (VESSEL2 * v), ())                                             \
    X(bool, clbkLoadPanel, (VESSEL2 * v, int id), (id))

typedef int (*ModuleVersionFunc)();

extern "C" {

struct StationVesselCalls {
    // A module's library by native path (null when it cannot be loaded), a function of it
    // by name (null when it has none), and closing it.
    void* (*openLibrary)(const char* nativePath);
    void* (*findSymbol)(void* library, const char* name);
    void (*closeLibrary)(void* library);
    // The module's entry points: GetModuleVersion, ovcInit, ovcExit.
    int (*moduleVersion)(ModuleVersionFunc version);
    VESSEL* (*vesselInit)(VesselInitFunc init, OBJHANDLE hVessel, int flightmodel);
    void (*vesselExit)(VesselExitFunc exit, VESSEL* vessel);
#define STATION_CALL_POINTER(ret, name, params, args) ret(*name) params;
    STATION_HOST_CALLBACKS(STATION_CALL_POINTER)
#undef STATION_CALL_POINTER
    // Of a vessel whose version is 2 or more; the Sketchpad is the host's canvas.
    bool (*clbkDrawHUD)(VESSEL3* v, int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp);
};

// Makes `calls` the table the host uses from now on (null: the host's own). The table must
// outlive its use.
void StationSetVesselCalls(const StationVesselCalls* calls);

} // extern "C"

namespace sim {
// The table in use.
const StationVesselCalls& VesselCalls();
} // namespace sim
