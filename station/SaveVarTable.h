// The saved-variable registry: plain variables of the station registered by name (one
// scenario line each) or by index (packed into "SAVEVAR%02i" lines), written on save
// and stored straight back into the variables on load. It keeps only addresses.
#pragma once

#include "host/OrbiterAPI.h"

#include <cstdint>

constexpr int kSaveVarSlots = 1000;
constexpr int kSaveVarNameChars = 15;

// Value kinds of registered variables.
enum SaveVarKind : uint8_t {
    SaveVarInt = 1,
    SaveVarFloat = 2,
    SaveVarText = 3,
    SaveVarDouble = 4,
    SaveVarInt2 = 5,
};

class SaveVarTable {
public:
    void ClearVariables();
    void RegisterDouble(const char* name, double* address);
    void WriteVariables(FILEHANDLE scn);
    int ReadVariableLine(const char* line);

private:
    int namedCount_ = 0;
};
