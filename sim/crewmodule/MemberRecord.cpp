// Reading the station's member record, byte by byte.
#include "sim/crewmodule/MemberRecord.h"

#include "platform/Paths.h"

#include <cstdint>
#include <cstdio>

namespace crewmodule {

namespace {

constexpr size_t kRecordBytes = 104;
constexpr size_t kTextBytes = 40;

std::string Text(const unsigned char* field) {
    std::string text;
    // The bound is tested before the byte, so a field with no zero byte gives all 40 characters
    // without reading past it.
    for (size_t i = 0; i < kTextBytes && field[i] != 0; ++i)
        text.push_back(static_cast<char>(field[i]));
    return text;
}

int Int(const unsigned char* at) {
    // Widening each byte first keeps the shift by 24 out of signed int, which a top byte of 0x80
    // or more would overflow. Bytes 2C 01 00 00 give 300.
    const uint32_t bits = static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                          static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
    return static_cast<int32_t>(bits);
}

} // namespace

bool ReadMemberRecord(const char* path, MemberRecord* record) {
    FILE* file = platform::OpenFile(path, "rb");
    if (!file) return false;
    unsigned char bytes[kRecordBytes];
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    // Nothing is stored before this check, so a failed read leaves the caller's record unchanged.
    if (got < kRecordBytes) return false;
    record->name = Text(bytes);
    record->mesh = Text(bytes + 40);
    record->age = Int(bytes + 80);
    record->pulse = Int(bytes + 84);
    record->weight = Int(bytes + 92);
    return true;
}

} // namespace crewmodule
