// orbiter.exe, the stand-in simulator: a program in the simulator's ABI that exports the
// simulator's functions (Exports.cpp) and VESSEL2's constructor and default callbacks,
// makes every call into vessel modules itself (Calls.cpp), and runs the runner's scripts
// on the headless host through the bridge library. Its command line is station-sim's;
// "orbiter.exe --abi-probe PATH" runs the ABI probe instead.
#include "orbiter/AbiProbe.h"
#include "orbiter/BridgeApi.h"
#include "orbiter/Calls.h"
#include "orbiter/Win32.h"

// The compiler's marker that the program uses floating point, which a C runtime would give.
extern "C" int _fltused = 0;

namespace {

// The rest of the command line after `option` and blanks, or null without the option.
const char* OptionValue(const char* line, const char* option) {
    for (const char* at = line; *at; ++at) {
        const char* a = at;
        const char* o = option;
        while (*o && *a == *o) {
            ++a;
            ++o;
        }
        if (*o || (at != line && at[-1] != ' ') || (*a && *a != ' ')) continue;
        while (*a == ' ')
            ++a;
        return a;
    }
    return nullptr;
}

} // namespace

extern "C" void OrbiterStart() {
    if (const char* probe = OptionValue(GetCommandLineA(), "--abi-probe"))
        ExitProcess(static_cast<unsigned int>(RunAbiProbe(probe)));
    StationBridge_SetVesselCalls(&kSimulatorCalls);
    const int code = StationBridge_RunCommandLine();
    StationBridge_SetVesselCalls(nullptr);
    ExitProcess(static_cast<unsigned int>(code));
}
