// The class file as a vessel module's clbkSetClassCaps is handed it: a FILEHANDLE from
// which the module reads items of its own with the oapiReadItem_* functions, by the
// simulator's rules for class file keys (sim/VesselClass.h). Public, so that tests and
// benchmarks can hand a module's clbkSetClassCaps a class file, as the host does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

constexpr uint32_t kClassFileMagic = 0x43464749; // "CFGI"

struct ClassFileItems {
    uint32_t magic = kClassFileMagic;
    const std::vector<std::string>* lines = nullptr; // the file's lines, without line ends
};

// The value of the first line whose key is `item`, trimmed; false when there is none
// before an END_PARSE line or its value is empty.
bool FindClassFileItem(const ClassFileItems& file, const char* item, std::string* value);

} // namespace sim
