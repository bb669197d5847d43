// The check of a station class's own dock keys: each mistake said once at its line (or
// for the file), with what the station does instead; a class that gives its airlocks
// whole, or none, passes.
#include "checker/CheckParts.h"

#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The report's lines, as `station-sim check` prints them, less the summary.
std::vector<std::string> Problems(const checker::CheckReport& report) {
    // Print writes to a FILE*, so the report goes through an unnamed temporary file, which is
    // deleted when it is closed. Without the rewind the reads would begin at the end of what was
    // written.
    FILE* out = std::tmpfile();
    report.Print(out);
    std::rewind(out);
    std::vector<std::string> lines;
    char buffer[1024];
    // fgets keeps the line end, so an entry normally ends in "\n"; a line of more than 1023
    // characters would come back as several entries and spoil the count.
    while (std::fgets(buffer, sizeof buffer, out)) {
        std::string line(buffer);
        if (line.rfind("check:", 0) == 0) continue;
        lines.push_back(line);
    }
    std::fclose(out);
    return lines;
}

const std::string kDock1 = "KorvaneDock1AirlockMin = -1 -1 3\n"
                           "KorvaneDock1AirlockMax = 1 1 5\n"
                           "KorvaneDock1Door = 0 0 4\n";

struct DockKeysCase {
    const char* why;
    std::string text;
    int docks;                         // in the class's dock list
    // Empty when the class must pass.
    std::vector<std::string> problems; // each the start of a problem line
};

// "F:4:" points to the fourth line of the text, "F:" alone to the file as a whole. In the last
// case dock 40 lies past the limit of 32, so its key does not count as an airlock given: docks 1
// to 32 are not reported as lacking theirs.
const DockKeysCase kCases[] = {
    {"an airlock given whole",
     kDock1 + "KorvaneDock1Camera = 0 0 2\n"
              "KorvaneDock1CameraDirection = 0 0 1\n",
     1,
     {}},
    {"no airlock at all: each is made from its dock", "Module = KorvaneStation\n", 3, {}},
    {"keys after END_PARSE are not read", kDock1 + "END_PARSE\nKorvaneDock1Dor = 1\n", 1, {}},
    {"a part the station does not know",
     kDock1 + "KorvaneDock1Dor = 0 0 4\n",
     1,
     {"F:4: \"KorvaneDock1Dor\" is no key that the station reads"}},
    {"no dock number",
     kDock1 + "KorvaneDockDoor = 0 0 4\n",
     1,
     {"F:4: \"KorvaneDockDoor\" is no key that the station reads"}},
    {"a vector of two numbers, which makes the airlock incomplete",
     "KorvaneDock1AirlockMin = -1 -1 3\nKorvaneDock1AirlockMax = 1 1 5\nKorvaneDock1Door = 0 4\n",
     1,
     {"F:1: the airlock of dock 1 lacks KorvaneDock1Door",
      "F:3: KorvaneDock1Door = \"0 4\" is not three numbers"}},
    {"a tilt that is no number",
     kDock1 + "KorvaneDock1CameraTilt = level\n",
     1,
     {"F:4: KorvaneDock1CameraTilt = \"level\" is not a number"}},
    {"a key given twice, in another case",
     kDock1 + "korvanedock1door = 0 0 5\n",
     1,
     {"F:4: korvanedock1door is given again: the station takes the first, on line 3"}},
    {"an airlock for a dock the class lacks, said once",
     kDock1 + "KorvaneDock2AirlockMin = 0 0 0\nKorvaneDock2AirlockMax = 1 1 1\n",
     1,
     {"F:4: an airlock key for dock 2, which the class lacks (its dock list has 1)"}},
    {"a dock without an airlock while the class gives one",
     kDock1,
     2,
     {"F: dock 2 has no airlock of its own while the class gives others"}},
    {"a box with its corners the wrong way round",
     "KorvaneDock1AirlockMin = 1 1 5\nKorvaneDock1AirlockMax = -1 -1 3\nKorvaneDock1Door = 0 0 4\n",
     1,
     {"F:1: the airlock box of dock 1 has its corners the wrong way round"}},
    {"a dock past the station's limit",
     "KorvaneDock40Door = 0 0 4\n",
     40,
     {"F:1: dock 40: the station keeps at most 32 docks",
      "F: the dock list has 40 docks: the station uses the first 32"}},
};

TEST(CheckStationDocks, EachMistakeIsSaidOnceAtItsLine) {
    for (const DockKeysCase& c : kCases) {
        SCOPED_TRACE(c.why);
        checker::CheckReport report;
        // "F" is the file name that heads each problem line.
        checker::CheckStationDockKeys("F", testsupport::TextLines(c.text), c.docks, report);
        const std::vector<std::string> problems = Problems(report);
        // The equal count catches a problem that no case expects. A mismatch ends the whole test,
        // so the cases after it do not run.
        ASSERT_EQ(problems.size(), c.problems.size()) << ::testing::PrintToString(problems);
        for (const std::string& start : c.problems) {
            int found = 0;
            // Looks through the whole report, so the order of the problems does not matter; rfind
            // from position 0 matches only at the start of a line.
            for (const std::string& line : problems)
                if (line.rfind(start, 0) == 0) ++found;
            // 0 means the problem was not reported, 2 that it was said twice.
            EXPECT_EQ(found, 1) << start << "\n" << ::testing::PrintToString(problems);
        }
    }
}

} // namespace
