// The module's exported entry points: the simulator creates and destroys one station
// per vessel through them.
#include "platform/Modules.h"
#include "station/ShuttlePB.h"

#include <new>

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    return new (std::nothrow) ShuttlePB(hVessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    if (vessel) delete static_cast<ShuttlePB*>(vessel);
}

#ifdef _WIN32
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) platform::SetModuleInstance(instance);
    return TRUE;
}
#endif
