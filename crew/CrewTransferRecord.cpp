// Writing and reading the 104-byte crew exchange record, byte by byte.
#include "crew/CrewTransferRecord.h"

#include "platform/Paths.h"

#include <cstdio>

namespace {

// Record fields go to fixed byte positions and come back from them, with a 104-byte local buffer
// between the struct and the file. WriteTransferRecord encodes into that buffer before it opens
// the file, and ReadTransferRecord passes the bytes it got, with their count, to
// DecodeTransferRecord, which alone decides whether they make a record. Texts go through GetText
// and PutText, numbers through GetInt and PutInt. The offsets must leave 40 bytes for each text
// and 4 for each number, the last ending at 100 + 4 = 104.
constexpr size_t kNameOffset = 0;
constexpr size_t kMeshOffset = 40;
constexpr size_t kAgeOffset = 80;
constexpr size_t kPulseOffset = 84;
constexpr size_t kAuxOffset = 88;
constexpr size_t kWeightOffset = 92;
constexpr size_t kReserved0Offset = 96;
constexpr size_t kReserved1Offset = 100;

void PutText(unsigned char* field, const char* text) {
    size_t n = 0;
    // At most 38 characters are copied, so bytes 38 and 39 of a written field are always zero; a
    // text of 39 loses its last character.
    for (; n < kTransferTextChars && text[n] != '\0'; ++n)
        field[n] = static_cast<unsigned char>(text[n]);
    // The caller's buffer starts uninitialised, so this fill keeps stray memory out of the file.
    for (; n < kTransferTextBytes; ++n)
        field[n] = 0;
}

// Stops at the terminator or one short of the field's end, so that a field without a
// terminator still gives a terminated text.
void GetText(const unsigned char* field, char* text) {
    size_t n = 0;
    for (; n + 1 < kTransferTextBytes && field[n] != 0; ++n)
        text[n] = static_cast<char>(field[n]);
    for (; n < kTransferTextBytes; ++n)
        text[n] = '\0';
}

void PutInt(unsigned char* at, int32_t value) {
    // Shifting the unsigned form is well defined for negative values too: -2 is stored as FE FF FF
    // FF, and 300 as 2C 01 00 00.
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu);
}

int32_t GetInt(const unsigned char* at) {
    uint32_t bits = 0;
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

} // namespace

void EncodeTransferRecord(const CrewTransferRecord& record,
                          unsigned char (&bytes)[kTransferRecordBytes]) {
    // The record's own texts may lack a terminator too; PutText stops at its limit.
    char name[kTransferTextBytes];
    char mesh[kTransferTextBytes];
    GetText(reinterpret_cast<const unsigned char*>(record.name), name);
    GetText(reinterpret_cast<const unsigned char*>(record.mesh), mesh);
    PutText(bytes + kNameOffset, name);
    PutText(bytes + kMeshOffset, mesh);
    PutInt(bytes + kAgeOffset, record.age);
    PutInt(bytes + kPulseOffset, record.pulse);
    PutInt(bytes + kAuxOffset, record.auxValue);
    PutInt(bytes + kWeightOffset, record.weight);
    PutInt(bytes + kReserved0Offset, record.reserved0);
    PutInt(bytes + kReserved1Offset, record.reserved1);
}

bool DecodeTransferRecord(const unsigned char* bytes, size_t size, CrewTransferRecord& record) {
    // Cleared before the size check, so a caller that gets false holds zeros and empty texts, not
    // an earlier member.
    record = CrewTransferRecord{};
    if (!bytes || size < kTransferRecordBytes) return false;
    GetText(bytes + kNameOffset, record.name);
    GetText(bytes + kMeshOffset, record.mesh);
    record.age = GetInt(bytes + kAgeOffset);
    record.pulse = GetInt(bytes + kPulseOffset);
    record.auxValue = GetInt(bytes + kAuxOffset);
    record.weight = GetInt(bytes + kWeightOffset);
    record.reserved0 = GetInt(bytes + kReserved0Offset);
    record.reserved1 = GetInt(bytes + kReserved1Offset);
    return true;
}

bool WriteTransferRecord(const char* path, const CrewTransferRecord& record) {
    unsigned char bytes[kTransferRecordBytes];
    EncodeTransferRecord(record, bytes);
    FILE* file = platform::OpenFile(path, "wb");
    if (!file) return false;
    const size_t written = std::fwrite(bytes, 1, sizeof bytes, file);
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here after
    // fwrite has reported success.
    const bool closed = std::fclose(file) == 0;
    return written == sizeof bytes && closed;
}

bool ReadTransferRecord(const char* path, CrewTransferRecord& record) {
    record = CrewTransferRecord{};
    FILE* file = platform::OpenFile(path, "rb");
    if (!file) return false;
    unsigned char bytes[kTransferRecordBytes];
    // With an item size of 1 the result is a byte count; a short file gives less than 104 and is
    // refused before the unfilled rest of the buffer is read.
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    return DecodeTransferRecord(bytes, got, record);
}
