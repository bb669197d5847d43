// The crew vessel module's reading of the member record that a station writes to
// "config\Vasktmp.cfg" just before it creates an EVA crew vessel: 104 bytes,
// little-endian, the name at 0 and the mesh at 40 (40 bytes each), then age, pulse,
// a value of the station's, and the weight as 32-bit integers at 80, 84, 88 and 92.
// The file comes from another module and is read as untrusted bytes.
#pragma once

#include <string>

namespace crewmodule {

constexpr const char* kMemberFile = "config\\Vasktmp.cfg";

struct MemberRecord {
    std::string name; // "Vask_" and the display name, spaces kept
    std::string mesh;
    int age = 0;
    int pulse = 0;
    int weight = 0; // kg
};

// False when the file cannot be opened or holds less than one record. Each text ends at
// its terminator or at the end of its field.
bool ReadMemberRecord(const char* path, MemberRecord* record);

} // namespace crewmodule
