// The registry in the station's scenario block through the headless host: the lines the
// station writes, the values it reads back, and the packed lines of indexed slots.
#include "station/ShuttlePB.h"
#include "support/StationTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Kept as a std::string in a literal of its own: "3" + kSep + "7," then joins as strings, and the
// hex escape cannot swallow a digit that follows it, as "\xA77" would.
const std::string kSep = "\xA7";

class SaveVarScenarioTest : public testsupport::StationTest {
  protected:
    // A station of the demo, by its scenario file.
    void LoadStation(const std::string& scenario = "Scenarios/ISS.scn") {
        ASSERT_TRUE(LoadScenarioFile(scenario));
        ASSERT_NE(station, nullptr);
    }
    // Loads a station whose block holds the given lines after the host's own.
    void LoadStationWith(const std::vector<std::string>& lines) {
        // The qualifier is needed because the overload above hides the base class's LoadStation,
        // and a vector of lines does not convert to its string parameter.
        ASSERT_NE(StationTest::LoadStation(lines), nullptr);
    }
    // The station's block lines of a saved scenario, without their indentation.
    std::vector<std::string> SavedBlock() {
        std::vector<std::string> lines =
            testsupport::SavedBlock(host.SaveText(), "ISS:KorvaneStation");
        for (std::string& line : lines)
            line.erase(0, 2);
        return lines;
    }
    // Saves the scenario anew on each call, so the result shows the registered variables as they
    // are at that moment.
    std::vector<std::string> PackedLines() {
        std::vector<std::string> packed;
        for (const std::string& line : SavedBlock())
            if (line.rfind("SAVEVAR", 0) == 0) packed.push_back(line);
        return packed;
    }
};

TEST_F(SaveVarScenarioTest, StationWritesItsFourNamedLines) {
    LoadStation();
    station->Oxygen().SetLevel(99.996); // two decimals make it 100.00
    station->Food().SetLevel(42.5);
    station->Food().SetMonths(0.05);
    const std::vector<std::string> block = SavedBlock();
    const std::vector<std::string> expected = {"O2_TANK 100.00", "FOOD_TANK 42.50",
                                               "CFG_MONTH_O2 6.00", "CFG_MONTH_FOOD 0.05"};
    // Finds the first line and compares a slice of four from there, which checks order and
    // adjacency without depending on how many host lines come before. The length check keeps first
    // + 4 inside the block.
    auto first = std::find(block.begin(), block.end(), expected[0]);
    ASSERT_NE(first, block.end());
    ASSERT_LE(expected.size(), static_cast<size_t>(block.end() - first));
    EXPECT_EQ(std::vector<std::string>(first, first + 4), expected);
    EXPECT_TRUE(PackedLines().empty());
    // The slice would not notice a second copy of a key elsewhere in the block, so each key is
    // counted over all its lines.
    for (const char* key : {"O2_TANK", "FOOD_TANK", "CFG_MONTH_O2", "CFG_MONTH_FOOD"})
        EXPECT_EQ(std::count_if(block.begin(), block.end(),
                                [&](const std::string& l) { return l.rfind(key, 0) == 0; }),
                  1)
            << key;

    install.Write("Scenarios/Saved.scn", host.SaveText());
    LoadStation("Scenarios/Saved.scn");
    // The reloaded level is exactly 100 and no longer 99.996: the value passes through its
    // two-decimal text.
    EXPECT_EQ(station->Oxygen().Level(), 100);
    EXPECT_EQ(station->Food().Level(), 42.5);
    EXPECT_EQ(station->Food().Months(), 0.05);
    EXPECT_DOUBLE_EQ(station->Food().Rate(), 4.748e-6 / 0.05);
}

TEST_F(SaveVarScenarioTest, ValuesReadFromTheBlock) {
    struct Case {
        const char* line;
        double level;
        double months;
        const char* why;
    };
    // Each line sets one value, so the other column holds what a new station has: level 100 or 6
    // months.
    const Case cases[] = {
        {"O2_TANK 55.5", 55.5, 6, "read as written"},
        {"o2_tank 40", 40, 6, "a key in lower case"},
        {"O2_TANK -5", 0, 6, "held at 0 after loading"},
        {"O2_TANK 250", 100, 6, "held at 100 after loading"},
        {"O2_TANK nan", 100, 6, "NaN leaves the full reserve"},
        {"O2_TANK", 100, 6, "so does no value, rather than killing the crew"},
        {"O2_TANK abc", 100, 6, "and a value that is no number"},
        {"O2_TANK -1e999", 0, 6, "minus infinity is held at 0 like -1e308"},
        {"O2_TANK inf", 100, 6, "infinity at 100 like 1e308"},
        {"CFG_MONTH_O2 150", 100, 100, "held at 100 months"},
        {"CFG_MONTH_O2 -1", 100, 0, "held at 0 months: disabled"},
        {"CFG_MONTH_O2 inf", 100, 100, "an endless setting is held at 100 months"},
        {"CFG_MONTH_O2 1e-320", 100, 0, "a denormal setting is saved as 0.00: disabled"},
        {"CFG_MONTH_O2 0.004", 100, 0, "so is any setting below 0.005"},
        {"CFG_MONTH_O2 0.005", 100, 0.005, "0.005 is saved as 0.01 and kept"},
    };
    for (const Case& c : cases) {
        LoadStationWith({c.line});
        // Exact comparison also catches a NaN that got through, since NaN equals nothing.
        EXPECT_EQ(station->Oxygen().Level(), c.level) << c.line << ": " << c.why;
        EXPECT_EQ(station->Oxygen().Months(), c.months) << c.line << ": " << c.why;
        // Zero months must give a zero rate, not a division. The denormal case shows why a test
        // for zero alone is not enough: 4.75e-6 / 1e-320 is past the range of a double and would
        // be infinite. At the upper bound, 150 is held at 100 months and the rate is 4.75e-8.
        EXPECT_DOUBLE_EQ(station->Oxygen().Rate(), c.months > 0 ? 4.75e-6 / c.months : 0) << c.line;
        // A line whose value is refused still belongs to the station and must not be handed on as
        // unknown.
        EXPECT_TRUE(host.Find("ISS")->unknownLines.empty()) << c.line;
    }
}

TEST_F(SaveVarScenarioTest, PackedLinesReachNoOtherReader) {
    // Three forms of the packed key are tried: with an item, in lower case with junk, and with
    // nothing after it. The last line is a control, showing that foreign lines still pass through.
    LoadStationWith({"SAVEVAR00 3" + kSep + "7,", "savevar01 junk", "SAVEVAR", "SOMETHING ELSE"});
    EXPECT_EQ(host.Find("ISS")->unknownLines, std::vector<std::string>{"SOMETHING ELSE"});
}

TEST_F(SaveVarScenarioTest, PackedItemsAreWrittenAsTheyReadBack) {
    LoadStation();
    int32_t count = 7;
    double level = 2.5;
    double huge = 1e80; // 84 characters at two decimals: past the read window
    float ratio = 0.25f;
    char label[16] = "hello";
    char listed[16] = "a,b"; // its comma would end the item early
    SaveVarTable& vars = station->SaveVariables();
    // The table is given addresses, so the variables must stay alive until the save below has read
    // them.
    vars.RegisterSlotInt(3, &count);
    vars.RegisterSlotDouble(12, &level);
    vars.RegisterSlotDouble(13, &huge);
    vars.RegisterSlotFloat(20, &ratio);
    vars.RegisterSlotText(21, label, sizeof label);
    vars.RegisterSlotText(22, listed, sizeof listed);
    // The same variable as slot 3 under the other integer type; both are written as a plain 7.
    vars.RegisterSlotInt(23, &count, SaveVarInt2);

    const std::vector<std::string> packed = PackedLines();
    ASSERT_EQ(packed.size(), 1u);
    // Slots 13 and 22 are left out whole, with no empty item in their place. The remaining items
    // make 34 characters, far below the length that closes a line.
    EXPECT_EQ(packed[0], "SAVEVAR00 3" + kSep + "7,12" + kSep + "2.50,20" + kSep + "0.25,21" +
                             kSep + "hello,23" + kSep + "7,");

    // Read back into other variables at the same indices.
    auto reader = std::make_unique<SaveVarTable>();
    reader->ClearVariables();
    // Zero and empty starting values differ from what was written, so a slot that is not read
    // shows up. Slots 3 and 23 get separate targets here, so that each type is checked by itself.
    int32_t count2 = 0, count5 = 0;
    double level2 = 0;
    float ratio2 = 0;
    char label2[16] = "";
    reader->RegisterSlotInt(3, &count2);
    reader->RegisterSlotDouble(12, &level2);
    reader->RegisterSlotFloat(20, &ratio2);
    reader->RegisterSlotText(21, label2, sizeof label2);
    reader->RegisterSlotInt(23, &count5, SaveVarInt2);
    // The reader takes the whole line, key included.
    EXPECT_EQ(reader->ReadVariableLine(packed[0].c_str()), 1);
    EXPECT_EQ(count2, 7);
    EXPECT_EQ(level2, 2.5);
    EXPECT_EQ(ratio2, 0.25f);
    EXPECT_STREQ(label2, "hello");
    EXPECT_EQ(count5, 7);
}

TEST_F(SaveVarScenarioTest, PackedLinesCloseAfterTwoHundredCharacters) {
    LoadStation();
    int32_t values[60];
    for (int i = 0; i < 60; ++i) {
        values[i] = 1000 + i;
        station->SaveVariables().RegisterSlotInt(i, &values[i]);
    }
    const std::vector<std::string> packed = PackedLines();
    ASSERT_GE(packed.size(), 2u);
    std::string all;
    for (size_t n = 0; n < packed.size(); ++n) {
        // The number is padded to two digits, so the key with its space is 10 characters for every
        // n up to 99, and substr(10) below starts at the first item.
        const std::string key = (n < 10 ? "SAVEVAR0" : "SAVEVAR") + std::to_string(n) + " ";
        ASSERT_EQ(packed[n].rfind(key, 0), 0u) << packed[n];
        const std::string value = packed[n].substr(10);
        // Every line but the last was closed by the first check that found it past 200
        // characters, so it passes 200 by at most its last item.
        if (n + 1 < packed.size()) {
            EXPECT_GT(value.size(), 200u) << n;
            // The search starts before the closing comma and so finds the one that ends the item
            // before the last. Slots 0 to 9 take 7 characters and later ones 8: the first line has
            // 70 + 16 * 8 = 198 without its last item and 206 with it.
            const std::string withoutLast = value.substr(0, value.rfind(',', value.size() - 2) + 1);
            EXPECT_LE(withoutLast.size(), 200u) << n;
        }
        all += value;
    }
    std::string expected;
    for (int i = 0; i < 60; ++i)
        expected += std::to_string(i) + kSep + std::to_string(1000 + i) + ",";
    // Joined in order, the lines must give each slot once, which rules out an item that is lost,
    // repeated or split between two lines.
    EXPECT_EQ(all, expected);
}

TEST_F(SaveVarScenarioTest, NoMoreThanOneHundredPackedLines) {
    LoadStation();
    // 1000 texts of 70 characters: three items per line would need 334 lines, but a key
    // past SAVEVAR99 could not be read back.
    static char texts[kSaveVarSlots][72];
    for (int i = 0; i < kSaveVarSlots; ++i) {
        const std::string number = std::to_string(i);
        // Each text ends in its own slot number, so a text that lands in the wrong slot is
        // noticed.
        std::string text = std::string(70 - number.size(), '0') + number;
        text.copy(texts[i], 70);
        // std::string::copy writes no terminator.
        texts[i][70] = '\0';
        station->SaveVariables().RegisterSlotText(i, texts[i], sizeof texts[i]);
    }
    const std::vector<std::string> packed = PackedLines();
    // An item takes 73 to 75 characters: index, separator, 70 of text and a comma. Two stay at 150
    // or less, and the third passes 200 and closes the line.
    ASSERT_EQ(packed.size(), 100u);
    EXPECT_EQ(packed.back().rfind("SAVEVAR99 ", 0), 0u);

    // What was written reads back whole.
    auto reader = std::make_unique<SaveVarTable>();
    reader->ClearVariables();
    static char read[kSaveVarSlots][72];
    for (int i = 0; i < kSaveVarSlots; ++i) {
        // An empty text marks a slot that no line has filled; the count below relies on it.
        read[i][0] = '\0';
        reader->RegisterSlotText(i, read[i], sizeof read[i]);
    }
    for (const std::string& line : packed)
        reader->ReadVariableLine(line.c_str());
    int stored = 0;
    // Counts from slot 0 up to the first empty one, so a gap would end the count early. The bound
    // is tested first to keep the index inside the array.
    while (stored < kSaveVarSlots && read[stored][0] != '\0') {
        EXPECT_STREQ(read[stored], texts[stored]);
        ++stored;
    }
    // 100 lines of three items: slots 0 to 299 come back, and slot 300 stays empty.
    EXPECT_EQ(stored, 300);
}

} // namespace
