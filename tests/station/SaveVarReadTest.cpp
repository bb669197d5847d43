// The registry's reading of scenario lines: named keys, packed items and their stop
// rules, and the refusal of values that must not reach a variable.
#include "station/SaveVarTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

const std::string kSep = "\xA7"; // the separator byte between slot index and value

// A registry with the station's four named doubles and a few indexed slots of each kind.
struct Registry {
    Registry() {
        table->ClearVariables();
        table->RegisterDouble("O2_TANK", &o2);
        table->RegisterDouble("FOOD_TANK", &food);
        table->RegisterDouble("CFG_MONTH_O2", &o2Months);
        table->RegisterDouble("CFG_MONTH_FOOD", &foodMonths);
        table->RegisterSlotInt(3, &slotInt);
        table->RegisterSlotFloat(5, &slotFloat);
        table->RegisterSlotText(7, slotText, sizeof slotText);
        table->RegisterSlotDouble(12, &slotDouble);
    }
    int Read(const std::string& line) { return table->ReadVariableLine(line.c_str()); }

    std::unique_ptr<SaveVarTable> table = std::make_unique<SaveVarTable>();
    double o2 = -1, food = -1, o2Months = -1, foodMonths = -1;
    int32_t slotInt = -1;
    float slotFloat = -1;
    char slotText[8] = "old";
    double slotDouble = -1;
};

TEST(SaveVarRead, NamedLines) {
    struct Case {
        const char* line;
        int used;
        double o2;
        const char* why;
    };
    // The return value depends on the key alone: a line with a known key is consumed (1) even when
    // its value is refused, and 0 leaves it to other readers. In the "O2_TANKS 7" case the seven
    // letters of the name match, the S is skipped as if it were the blank, and 7 is read.
    const Case cases[] = {
        {"O2_TANK 55.25", 1, 55.25, "the key as written"},
        {"o2_tank 12", 1, 12, "keys are matched without regard to case"},
        {"O2_TANKS 7", 1, 7, "a key that begins with the name matches; one character skipped"},
        {"O2_TANK abc", 1, -1, "a value that is no number changes nothing"},
        {"O2_TANK", 1, -1, "nor does no value at all"},
        {"O2_TANK nan", 1, -1, "NaN is no value: the variable keeps what it holds"},
        {"O2_TANK 42abc", 1, 42, "a number followed by other text is the number"},
        {"O2_TANK inf", 1, HUGE_VAL, "infinity is a number, for the load's clamp to bound"},
        {"O2_TANK -1e999", 1, -HUGE_VAL, "so is a number beyond a double"},
        {"O2_TAN 5", 0, -1, "shorter than the name: not ours"},
        {"RPOS 1 2 3", 0, -1, "another reader's line"},
    };
    for (const Case& c : cases) {
        Registry r;
        EXPECT_EQ(r.Read(c.line), c.used) << c.line << ": " << c.why;
        EXPECT_EQ(r.o2, c.o2) << c.line << ": " << c.why;
    }
}

// CFG_MONTH_O2 is registered before CFG_MONTH_FOOD and shares its first ten characters. The food
// line must pass over that entry, which works only because the whole registered name is compared.
TEST(SaveVarRead, FirstMatchingEntryDecides) {
    Registry r;
    EXPECT_EQ(r.Read("CFG_MONTH_FOOD 0.05"), 1);
    EXPECT_DOUBLE_EQ(r.foodMonths, 0.05);
    EXPECT_EQ(r.o2Months, -1);
    EXPECT_EQ(r.Read("FOOD_TANK 100.00"), 1);
    EXPECT_EQ(r.food, 100);
}

TEST(SaveVarRead, PackedLineIsConsumedWithoutSlots) {
    // The station registers no slot, yet its packed lines must reach no other reader.
    auto table = std::make_unique<SaveVarTable>();
    table->ClearVariables();
    // The first literal is split after \xA7 because a hex escape takes in every hex digit that
    // follows, so the 7 would become part of it. The prefix SAVEVAR alone is enough to claim a
    // line, whatever follows; one letter short, it is left to others.
    for (const char* line : {"SAVEVAR00 3\xA7"
                             "7,",
                             "savevar07 anything", "SAVEVAR", "SAVEVAR99"})
        EXPECT_EQ(table->ReadVariableLine(line), 1) << line;
    EXPECT_EQ(table->ReadVariableLine("SAVEVA 1"), 0);
}

TEST(SaveVarRead, PackedItems) {
    const std::string zeros76(76, '0');
    struct Case {
        std::string line;
        int32_t slotInt;
        double slotDouble;
        const char* why;
    };
    // Two kinds of bad item differ: an unregistered slot or a refused value skips that item only,
    // while a bad index or a missing separator ends the line. Items stored before the stop stay
    // stored. In the cut case "12", the separator and 76 zeros make exactly 79 characters, so the
    // 9 is lost, slot 12 gets 0 and the item for slot 3 is not reached.
    const Case cases[] = {
        {"SAVEVAR00 3" + kSep + "7,12" + kSep + "2.50,", 7, 2.5, "both items stored"},
        {"SAVEVAR003" + kSep + "7,12" + kSep + "2.5", 7, 2.5, "no blank, no final comma"},
        {"SAVEVAR00 4" + kSep + "9,3" + kSep + "7,", 7, -1, "an unregistered slot is skipped"},
        {"SAVEVAR00 3" + kSep + "7,1000" + kSep + "1,12" + kSep + "2.5,", 7, -1,
         "index 1000 stops the line"},
        {"SAVEVAR00 -1" + kSep + "4,3" + kSep + "7,", -1, -1, "a negative index stops the line"},
        {"SAVEVAR00 3" + kSep + "7,12=2.5,3" + kSep + "8,", 7, -1,
         "an item without the separator stops the line"},
        {"SAVEVAR00 12" + kSep + zeros76 + "9,3" + kSep + "7,", -1, 0,
         "an item is cut at 79 characters, which leaves no comma and ends the line"},
        {"SAVEVAR00 3" + kSep + " 12abc,", 12, -1, "integers stop at the first non-digit"},
        {"SAVEVAR00 3" + kSep + "99999999999,", INT32_MAX, -1, "held at the 32-bit bound"},
        {"SAVEVAR00 12" + kSep + "nan,3" + kSep + "7,", 7, -1, "NaN is not stored"},
    };
    for (const Case& c : cases) {
        Registry r;
        EXPECT_EQ(r.Read(c.line), 1) << c.why;
        EXPECT_EQ(r.slotInt, c.slotInt) << c.why;
        EXPECT_EQ(r.slotDouble, c.slotDouble) << c.why;
    }
}

// The second read uses the same registry, so 1.25 has to survive it. 1e300 is a valid double but
// far above a float's largest value, about 3.4e38, so the check has to come before narrowing.
TEST(SaveVarRead, FloatSlot) {
    Registry r;
    r.Read("SAVEVAR00 5" + kSep + "1.25,");
    EXPECT_EQ(r.slotFloat, 1.25f);
    // Beyond the range of a float it would become infinity: kept instead.
    r.Read("SAVEVAR00 5" + kSep + "1e300,");
    EXPECT_EQ(r.slotFloat, 1.25f);
}

TEST(SaveVarRead, TextSlotIsStoredOnlyWholeAndInside) {
    const std::string long77(77, 'x');
    struct Case {
        std::string item;
        const char* expected;
        const char* why;
    };
    // The index and separator take two characters, so 77 more fill the 79-character window and
    // push the comma out. A missing comma alone does not mean a cut, though: the last case ends
    // with the line itself and is stored.
    const Case cases[] = {
        {"7" + kSep + "abc,", "abc", "a short text"},
        {"7" + kSep + "1234567,", "1234567", "seven characters fill the eight-byte buffer"},
        {"7" + kSep + "12345678,", "old", "eight do not fit with the terminator"},
        {"7" + kSep + long77 + ",", "old", "cut by the item window: refused, not stored cut"},
        {"7" + kSep + "ab", "ab", "the whole last item of a line"},
    };
    for (const Case& c : cases) {
        Registry r;
        r.Read("SAVEVAR00 " + c.item);
        EXPECT_STREQ(r.slotText, c.expected) << c.why;
    }
}

TEST(SaveVarRead, NamedTextIsStoredOnlyWholeAndInside) {
    auto table = std::make_unique<SaveVarTable>();
    table->ClearVariables();
    // Six bytes hold five characters and the terminator. The six letters of "abcdef" are refused
    // as a whole, so the earlier "abcde" stays, yet the line still counts as consumed.
    char text[6] = "old";
    table->RegisterText("LABEL", text, sizeof text);
    EXPECT_EQ(table->ReadVariableLine("LABEL abcde"), 1);
    EXPECT_STREQ(text, "abcde");
    EXPECT_EQ(table->ReadVariableLine("LABEL abcdef"), 1);
    EXPECT_STREQ(text, "abcde");
    // Longer than the working buffer: it would arrive cut, so it is refused.
    char wide[2000] = "old";
    table->RegisterText("WIDE", wide, sizeof wide);
    EXPECT_EQ(table->ReadVariableLine(("WIDE " + std::string(1500, 'w')).c_str()), 1);
    EXPECT_STREQ(wide, "old");
}

TEST(SaveVarRegister, RefusedRegistrations) {
    auto table = std::make_unique<SaveVarTable>();
    table->ClearVariables();
    double value = 0;
    int32_t number = 0;
    char text[4];
    // Each refused call must leave both counts at zero. An entry with a null target or an index
    // outside 0 to kSaveVarSlots - 1 would otherwise make a later read write through a bad pointer
    // or outside the slot array.
    table->RegisterDouble(nullptr, &value);
    table->RegisterDouble("LEVEL", nullptr);
    table->RegisterDouble("ABC", &value);                // names need four characters
    table->RegisterInt("COUNT", &number, SaveVarDouble); // not an integer kind
    table->RegisterText("LABEL", text, 0);
    table->RegisterSlotDouble(-1, &value);
    table->RegisterSlotDouble(kSaveVarSlots, &value);
    table->RegisterSlotInt(2, nullptr);
    EXPECT_EQ(table->NamedCount(), 0);
    EXPECT_EQ(table->SlotCount(), 0);

    table->RegisterDouble("ABCD", &value);
    table->RegisterInt("COUNT", &number, SaveVarInt2);
    EXPECT_EQ(table->NamedCount(), 2);
    // Two entries exist already, so the last two of these calls find the table full and are
    // dropped. Repeating a name is not refused: every MANY that fits takes an entry of its own.
    for (int i = 0; i < kSaveVarNamedEntries; ++i)
        table->RegisterDouble("MANY", &value);
    EXPECT_EQ(table->NamedCount(), kSaveVarNamedEntries);

    // The count stays above the highest index, whatever the order.
    table->RegisterSlotDouble(40, &value);
    table->RegisterSlotDouble(7, &value);
    EXPECT_EQ(table->SlotCount(), 41);
    table->ClearVariables();
    EXPECT_EQ(table->NamedCount(), 0);
    EXPECT_EQ(table->SlotCount(), 0);
}

TEST(SaveVarRegister, LongNameIsKeptToFifteenCharacters) {
    auto table = std::make_unique<SaveVarTable>();
    table->ClearVariables();
    double value = 0;
    // The name has 18 characters and is cut after the O, the fifteenth. The line below carries
    // just those fifteen, so it would not match if the full name were compared.
    table->RegisterDouble("ABCDEFGHIJKLMNOPQR", &value);
    EXPECT_EQ(table->ReadVariableLine("ABCDEFGHIJKLMNO 4.5"), 1);
    EXPECT_EQ(value, 4.5);
}

} // namespace
