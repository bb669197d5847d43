// Test support: the file names the build gives vessel modules and plug-ins, so that a
// test can remove or replace one in an installation on every system.
#pragma once

#include <string>

namespace testsupport {

// "Vask" gives "Vask.dll" on Windows and "Vask.so" elsewhere.
inline std::string ModuleFile(const std::string& name) {
#ifdef _WIN32
    return name + ".dll";
#else
    return name + ".so";
#endif
}

} // namespace testsupport
