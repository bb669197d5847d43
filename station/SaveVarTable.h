// The saved-variable registry: plain variables of the station registered by name (one
// scenario line each) or by index (packed into "SAVEVAR%02i" lines), written on save
// and stored straight back into the variables on load. It keeps only addresses.
#pragma once

#include "simapi/SimulatorInterface.h"

#include <cstddef>
#include <cstdint>

constexpr int kSaveVarSlots = 1000; // indexed slots 0..999
constexpr int kSaveVarNamedEntries = 1000;
constexpr int kSaveVarNameChars = 15;
constexpr int kSaveVarMinNameChars = 4;
constexpr int kSaveVarBufferChars = 1024;   // the module-wide working buffer
constexpr int kSaveVarLineFlushChars = 200; // a packed line is written once it is longer
constexpr int kSaveVarItemChars = 79;       // longest packed item read back
constexpr int kSaveVarPackedLines = 100;    // "SAVEVAR%02i" keeps its two digits
constexpr char kSaveVarSeparator = '\xA7';  // section sign between slot index and value

// Value kinds of registered variables.
enum SaveVarKind : uint8_t {
    SaveVarInt = 1,
    SaveVarFloat = 2,
    SaveVarText = 3,
    SaveVarDouble = 4,
    SaveVarInt2 = 5,
};

// What the registry made of one scenario line. The station takes a value that is no
// number without a word; the installation check tells the add-on maker.
struct SaveVarLineReport {
    const char* name; // the registered name the line matched, "SAVEVAR", or null
    bool exactKey;    // the line's key is the name itself, not a longer word that starts with it
    bool number;      // a numeric value was read as a number (not NaN)
    double value;     // that number
    int badItem;      // in a packed line: the item, from 1, that ended the reading; 0 = none
};

class SaveVarTable {
  public:
    // Empties both tables and the working buffer.
    void ClearVariables();

    // Named variables, one scenario line each, written in registration order. A
    // registration is dropped when the table is full, the name or address is null or
    // the name is shorter than 4 characters; a longer name is kept to 15 characters.
    void RegisterDouble(const char* name, double* address);
    void RegisterFloat(const char* name, float* address);
    // kind is SaveVarInt or SaveVarInt2; any other kind drops the registration.
    void RegisterInt(const char* name, int32_t* address, SaveVarKind kind = SaveVarInt);
    // size is the size of the destination buffer: a text read back is stored only
    // whole and terminated inside it.
    void RegisterText(const char* name, char* address, size_t size);

    // Indexed slots 0..999, packed into "SAVEVAR%02i" lines. Registering an index again
    // replaces its variable; an index outside 0..999 or a null address is dropped.
    void RegisterSlotDouble(int index, double* address);
    void RegisterSlotFloat(int index, float* address);
    void RegisterSlotInt(int index, int32_t* address, SaveVarKind kind = SaveVarInt);
    void RegisterSlotText(int index, char* address, size_t size);

    int NamedCount() const { return namedCount_; }
    int SlotCount() const { return slotCount_; }

    // Writes the named lines, then the packed lines.
    void WriteVariables(FILEHANDLE scn);
    // 1 when the line belongs to the registry (it has then been used), 0 otherwise. The
    // report, when given, says what was read.
    int ReadVariableLine(const char* line, SaveVarLineReport* report = nullptr);

    // A registered variable: its address (null = none), its kind and, for texts, the
    // size of the destination buffer.
    struct Variable {
        void* address;
        uint32_t textSize;
        uint8_t kind;
    };
    struct NamedVariable {
        char name[kSaveVarNameChars + 1];
        Variable variable;
    };

  private:
    void RegisterNamed(const char* name, void* address, uint8_t kind, size_t textSize);
    void RegisterSlot(int index, void* address, uint8_t kind, size_t textSize);
    // The item, from 1, that ended the reading early, or 0.
    int ParsePackedItems(const char* text, bool textCut);

    Variable slots_[kSaveVarSlots] = {};
    int slotCount_ = 0;
    NamedVariable named_[kSaveVarNamedEntries] = {};
    int namedCount_ = 0;
};
