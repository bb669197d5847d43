// The module's exported entry points: the simulator creates and destroys one station
// per vessel through them, and asks which version of its interface the module was built for.
#include "platform/Modules.h"
#include "station/ShuttlePB.h"

#include <new>

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    return new (std::nothrow) ShuttlePB(hVessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    if (vessel) delete static_cast<ShuttlePB*>(vessel);
}

// The interface of the simulator release the module is built for (2016), as a date.
DLLCLBK int GetModuleVersion() {
    return 160828;
}

#ifdef _WIN32
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) platform::SetModuleInstance(instance);
    return TRUE;
}
#endif
