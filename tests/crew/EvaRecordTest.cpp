// The crew exchange record's bytes, and the door turn applied to a new crew vessel.
#include "crew/DoorRotation.h"
#include "crew/CrewTransferRecord.h"
#include "support/ExchangeRecord.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {

using enum testsupport::RecordField;
using testsupport::RecordInt;

// Builds a record for the tests below. The zero-initialised struct and the copy limit of one byte
// less than each array keep both texts terminated, so a text that is too long is cut instead of
// running on.
CrewTransferRecord Record(const char* name, const char* mesh, int32_t age, int32_t pulse,
                          int32_t aux, int32_t weight) {
    CrewTransferRecord record{};
    std::strncpy(record.name, name, sizeof record.name - 1);
    std::strncpy(record.mesh, mesh, sizeof record.mesh - 1);
    record.age = age;
    record.pulse = pulse;
    record.auxValue = aux;
    record.weight = weight;
    return record;
}

TEST(TransferRecord, LaysOutLittleEndianFieldsAtFixedOffsets) {
    unsigned char bytes[kTransferRecordBytes];
    std::memset(bytes, 0xAB, sizeof bytes); // nothing of the old contents may stay
    // The weight of -2 is there for its sign: in 32 bits it is FF FF FF FE, so the lowest byte,
    // 0xFE, must come first and 0xFF last.
    EncodeTransferRecord(Record("Vask_Capt-John Doe", "vask/vaskp", 35, 70, 100, -2), bytes);

    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes)), "Vask_Capt-John Doe");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + kRecordMesh)), "vask/vaskp");
    // The name has 18 characters and the mesh 10, so each loop starts just past its text and runs
    // to the next field. One byte of the 0xAB fill left in the padding fails it.
    for (size_t i = kRecordName + 18; i < kRecordMesh; ++i)
        EXPECT_EQ(bytes[i], 0) << "name byte " << i;
    for (size_t i = kRecordMesh + 10; i < kRecordAge; ++i)
        EXPECT_EQ(bytes[i], 0) << "mesh byte " << i;
    // 35 fits in one byte, so a zero right after it shows that the low byte comes first; the other
    // byte order would put 35 in the field's last byte.
    EXPECT_EQ(bytes[kRecordAge], 35);
    EXPECT_EQ(bytes[kRecordAge + 1], 0);
    EXPECT_EQ(RecordInt(bytes, kRecordPulse), 70);
    EXPECT_EQ(RecordInt(bytes, kRecordAux), 100);
    // A negative value in two's complement, lowest byte first.
    EXPECT_EQ(bytes[kRecordWeight], 0xFE);
    EXPECT_EQ(bytes[kRecordWeight + 3], 0xFF);
    EXPECT_EQ(RecordInt(bytes, kRecordReserved0), 0);
    EXPECT_EQ(RecordInt(bytes, kRecordReserved1), 0);
}

TEST(TransferRecord, WritesAtMost38CharactersOfEachText) {
    const std::string longName(45, 'N');
    CrewTransferRecord record{};
    // The source must be at least as long as the name array, as the copy takes the whole array's
    // size from it. With no terminator to stop at, the encoder has to keep to its own limit of 38.
    std::memcpy(record.name, longName.data(), sizeof record.name); // no terminator at all
    unsigned char bytes[kTransferRecordBytes];
    EncodeTransferRecord(record, bytes);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes)), std::string(38, 'N'));
    EXPECT_EQ(bytes[38], 0);
    EXPECT_EQ(bytes[39], 0);
}

TEST(TransferRecord, ReadsOnlyWhatEachFieldHolds) {
    struct Case {
        const char* why;
        size_t size;
        unsigned char fill;
        bool read;
        // Expected length of both the name and the mesh. A read accepts 39 characters, one more
        // than the encoder writes; a refused read leaves both empty.
        size_t nameLength;
    };
    const Case cases[] = {
        {"a whole record of letters, no terminator anywhere", kTransferRecordBytes, 'A', true, 39},
        {"a record of bytes above 127", kTransferRecordBytes, 0xFF, true, 39},
        {"one byte short", kTransferRecordBytes - 1, 'A', false, 0},
        {"empty", 0, 'A', false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        unsigned char bytes[kTransferRecordBytes];
        // The buffer is filled to its full size in each case, so only the size passed in tells the
        // decoder that a record is short.
        std::memset(bytes, c.fill, sizeof bytes);
        // Starting from old values shows whether a refused read clears the record or leaves it as
        // it was.
        CrewTransferRecord record = Record("old", "old", 1, 2, 3, 4);
        EXPECT_EQ(DecodeTransferRecord(bytes, c.size, record), c.read);
        EXPECT_EQ(strnlen(record.name, sizeof record.name), c.nameLength);
        EXPECT_EQ(strnlen(record.mesh, sizeof record.mesh), c.nameLength);
        if (!c.read) {
            EXPECT_EQ(record.age, 0); // nothing of a refused read is kept
        }
    }

    unsigned char bytes[kTransferRecordBytes];
    std::memset(bytes, 0xFF, sizeof bytes);
    CrewTransferRecord record{};
    ASSERT_TRUE(DecodeTransferRecord(bytes, sizeof bytes, record));
    EXPECT_EQ(record.age, -1);
    EXPECT_EQ(record.weight, -1);
}

TEST(TransferRecord, ComesBackAsItWasWritten) {
    // 4000 (0x0FA0) and 300 (0x012C) need two bytes each, so a field cut to its low byte would
    // come back as 160 or 44.
    const CrewTransferRecord written = Record("Vask_Doc-Ann", "vask/vaskMED", 41, 60, 4000, 300);
    unsigned char bytes[kTransferRecordBytes];
    EncodeTransferRecord(written, bytes);
    CrewTransferRecord read{};
    ASSERT_TRUE(DecodeTransferRecord(bytes, sizeof bytes, read));
    EXPECT_STREQ(read.name, "Vask_Doc-Ann");
    EXPECT_STREQ(read.mesh, "vask/vaskMED");
    EXPECT_EQ(read.age, 41);
    EXPECT_EQ(read.pulse, 60);
    EXPECT_EQ(read.auxValue, 4000);
    EXPECT_EQ(read.weight, 300);
}

TEST(DoorRotation, TurnsAboutXThenYThenZAfterTheStartingOrientation) {
    constexpr double quarter = std::numbers::pi / 2;
    // A start that is itself turned, so that R·T and T·R differ.
    const MATRIX3 start = _M(0, -1, 0, 1, 0, 0, 0, 0, 1);
    struct Case {
        const char* why;
        VECTOR3 angles;
        // For "x before y", Rx·Ry takes Ry's first row, then its third, then its second negated:
        // (0,0,1 | -1,0,0 | 0,-1,0).
        MATRIX3 turn; // Rx·Ry·Rz as given row by row
    };
    const Case cases[] = {
        {"no turn keeps the orientation", {0, 0, 0}, identity3()},
        {"a quarter about x", {quarter, 0, 0}, _M(1, 0, 0, 0, 0, 1, 0, -1, 0)},
        {"a quarter about y", {0, quarter, 0}, _M(0, 0, 1, 0, 1, 0, -1, 0, 0)},
        {"a quarter about z", {0, 0, quarter}, _M(0, 1, 0, -1, 0, 0, 0, 0, 1)},
        // Ry(90)·Rx(90) would give (0,-1,0 | 0,0,1 | -1,0,0).
        {"x before y", {quarter, quarter, 0}, _M(0, 0, 1, -1, 0, 0, 0, -1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The start stands on the left of the product, so the door's turn is about the already
        // turned axes. The tolerance is needed because the cosine of a quarter turn in double
        // precision is about 6e-17, not exactly zero.
        testsupport::ExpectNear(RotateByDoorAngles(start, c.angles), mul(start, c.turn), 1e-12);
    }
}

} // namespace
