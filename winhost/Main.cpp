// orbiter.exe, the stand-in simulator: a program in the simulator's ABI that exports the
// simulator's functions (Exports.cpp) and VESSEL2's and VESSEL3's constructors and default
// callbacks,
// makes every call into vessel modules itself (Calls.cpp), and runs the runner's scripts
// on the headless host through the bridge library. Its command line is station-sim's;
// "orbiter.exe --abi-probe PATH" runs the ABI probe instead.
#include "winhost/AbiProbe.h"
#include "winhost/BridgeApi.h"
#include "winhost/Calls.h"
#include "winhost/Win32.h"

// The compiler's marker that the program uses floating point, which a C runtime would give.
extern "C" int _fltused = 0;

// The deleting destructor in a Sketchpad's table names the C++ runtime's operator delete;
// the stand-in has no C++ runtime and deletes no Sketchpad, which live on the stack.
void operator delete(void*) noexcept {}
void operator delete(void*, decltype(sizeof 0)) noexcept {}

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
