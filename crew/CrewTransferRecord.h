// The crew exchange record: 104 bytes that hand a member over to a new crew vessel
// ("config\Vasktmp.cfg" for an EVA) or to the station he is transferred to
// ("config\VasktmpT.cfg"). The bytes are little-endian at fixed offsets and are written
// and read one by one, never as a copy of a struct, so the layout does not depend on
// the compiler. A record read from a file comes from outside and is never trusted: its
// texts end at their field's end whatever the file holds.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kTransferRecordBytes = 104;
constexpr size_t kTransferTextBytes = 40; // each text field, terminator included
constexpr size_t kTransferTextChars = 38; // longest text written

constexpr const char* kEvaExchangeFile = "config\\Vasktmp.cfg";
constexpr const char* kTransferExchangeFile = "config\\VasktmpT.cfg";

struct CrewTransferRecord {
    char name[kTransferTextBytes]; // "Vask_" and the display name
    char mesh[kTransferTextBytes]; // the crew vessel mesh; empty in a transfer record
    int32_t age;
    int32_t pulse;
    int32_t auxValue;
    int32_t weight; // kg
    int32_t reserved0;
    int32_t reserved1;
};

// Lays the record out in its 104 bytes; the texts are cut to kTransferTextChars and every
// byte after a terminator is zero.
void EncodeTransferRecord(const CrewTransferRecord& record,
                          unsigned char (&bytes)[kTransferRecordBytes]);
// Reads a record from `size` bytes; false, and the record emptied, when they are fewer
// than a record. Each text keeps at most its field size less one character.
bool DecodeTransferRecord(const unsigned char* bytes, size_t size, CrewTransferRecord& record);

// Writes the record to the file in one block ("wb", replacing an earlier file); false when
// the file cannot be opened or written.
bool WriteTransferRecord(const char* path, const CrewTransferRecord& record);
// Reads the first record of the file; false when it cannot be opened or is short.
bool ReadTransferRecord(const char* path, CrewTransferRecord& record);
