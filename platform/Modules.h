// Lookup of a module already loaded into the process, by file name, and of a function
// in it by name; and the instance handle of the station module itself. Nothing here
// ever loads a module.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include "simapi/WinTypes.h"

typedef void (*FARPROC)();

// The loaded module whose file name equals `name` without regard to case (a ".dll"
// name also finds the ".so" of the same stem), or null.
HMODULE GetModuleHandleA(const char* name);
FARPROC GetProcAddress(HMODULE module, const char* name);
#endif

namespace platform {
void SetModuleInstance(HINSTANCE instance);
HINSTANCE GetModuleInstance();
} // namespace platform
