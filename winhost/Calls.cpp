// The simulator's calls into vessel modules, made in its ABI: a module's library is loaded
// with LoadLibraryA, its entry points found with GetProcAddress and called as __cdecl C
// functions, and every callback is a virtual call through VESSEL2's or VESSEL3's table.
// The HUD is drawn on a Sketchpad of this ABI, as a graphics client of the simulator
// gives one, which hands every call on to the host's canvas.
#include "winhost/Calls.h"

#include "winhost/BridgeApi.h"
#include "winhost/Win32.h"

namespace {

// A Sketchpad in the simulator's ABI (its table as Microsoft's compiler lays it out) around
// the host's canvas, which is an object of the host's compiler.
class ForwardingSketchpad final : public oapi::Sketchpad {
  public:
    explicit ForwardingSketchpad(oapi::Sketchpad* canvas) : canvas_(canvas) {}

#define STATION_FORWARD(ret, fn, params, args, qualifier)                                          \
    ret fn params qualifier override {                                                             \
        return StationBridge_Sketchpad_##fn(canvas_ STATION_MORE_ARGS args);                       \
    }
#define STATION_MORE_ARGS(...) __VA_OPT__(, ) __VA_ARGS__
    STATION_SKETCHPAD_INTERFACE(STATION_FORWARD)
#undef STATION_MORE_ARGS
#undef STATION_FORWARD

  private:
    oapi::Sketchpad* canvas_;
};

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

bool Call_clbkDrawHUD(VESSEL3* v, int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* canvas) {
    ForwardingSketchpad skp(canvas);
    return v->clbkDrawHUD(mode, hps, canvas ? &skp : nullptr);
}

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
                                                Call_clbkDrawHUD};
