// Test support: the crew exchange record's files and fields by name, for tests that look
// at the bytes a station wrote or lay out bytes no station would write. The sizes are
// the module's own (crew/CrewTransferRecord.h); the fields follow each other in the
// order of CrewTransferRecord: two texts, then six little-endian 32-bit integers.
#pragma once

#include "crew/CrewTransferRecord.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// The record files, relative to the installation.
constexpr const char* kEvaFile = "Config/Vasktmp.cfg";       // for a crew vessel
constexpr const char* kTransferFile = "Config/VasktmpT.cfg"; // for another station

// Where each field starts.
enum RecordField : size_t {
    kRecordName = 0,
    kRecordMesh = kRecordName + kTransferTextBytes,
    kRecordAge = kRecordMesh + kTransferTextBytes,
    kRecordPulse = kRecordAge + 4,
    kRecordAux = kRecordPulse + 4,
    kRecordWeight = kRecordAux + 4,
    kRecordReserved0 = kRecordWeight + 4,
    kRecordReserved1 = kRecordReserved0 + 4,
};
static_assert(kRecordReserved1 + 4 == kTransferRecordBytes, "the fields fill the record");

// The signed 32-bit value of an integer field.
inline int32_t RecordInt(const unsigned char* record, RecordField field) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(record[field + i]) << (8 * i);
    return static_cast<int32_t>(bits);
}
// The same of a record read from a file; the record must be whole.
inline int32_t RecordInt(const std::string& record, RecordField field) {
    if (record.size() < kTransferRecordBytes) {
        ADD_FAILURE() << "a record of " << record.size() << " bytes";
        return 0;
    }
    return RecordInt(reinterpret_cast<const unsigned char*>(record.data()), field);
}

// The text of a text field, and whether every byte after its terminator is zero.
inline std::string RecordText(const std::string& record, RecordField field, bool* zeroPadded) {
    const std::string bytes =
        record.size() >= field ? record.substr(field, kTransferTextBytes) : "";
    const size_t end = bytes.find('\0');
    *zeroPadded = bytes.size() == kTransferTextBytes && end != std::string::npos &&
                  bytes.find_first_not_of('\0', end) == std::string::npos;
    return bytes.substr(0, end);
}

// Lays a value into an integer field, lowest byte first.
inline void PutRecordInt(std::string& record, RecordField field, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i)
        record.at(field + i) = static_cast<char>((bits >> (8 * i)) & 0xFFu);
}
// Lays bytes into a text field from its start, as given (a terminator only if `text`
// holds one); the rest of the field keeps what it held.
inline void PutRecordBytes(std::string& record, RecordField field, const std::string& text) {
    record.replace(field, text.size(), text);
}

} // namespace testsupport
