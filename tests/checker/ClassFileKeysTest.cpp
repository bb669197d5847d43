// The check's table of class file keys: which reader takes a key by which rule, and which
// key a misspelt one is nearly.
#include "checker/ClassFileKeys.h"
#include "checker/ScenarioLineKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using checker::CargoKeyOfLine;
using checker::ClassFileKey;
using checker::NearKey;
using checker::SimulatorKey;

std::string Name(const ClassFileKey* key) {
    // A null key means that no key matched; as "(none)" it can stand in the tables like any name
    // and is compared as text.
    return key ? key->name : "(none)";
}

// Each row goes to both readers, so it shows where they part: "MassNote = 9000" is no key to the
// simulator but Mass to the cargo system.
TEST(ClassFileKeys, EachReaderMatchesByItsOwnRule) {
    struct Case {
        const char* text;
        const char* simulator; // SimulatorKey(text)
        const char* cargo;     // CargoKeyOfLine(text), for a line
        const char* why;
    } const cases[] = {
        {"Module", "Module", "(none)", "a whole key"},
        {"module", "Module", "(none)", "the simulator ignores case"},
        {"PropellantResource1", "PropellantResource", "(none)", "numbered from 1"},
        {"PropellantResource0", "(none)", "(none)", "no tank 0"},
        {"PropellantResource", "(none)", "(none)", "the number is needed"},
        {"MassNote = 9000", "(none)", "Mass", "the cargo system takes a prefix"},
        {"mass = 100", "Mass", "(none)", "the cargo system compares with case, the simulator not"},
        {"Mass 100", "(none)", "(none)", "an entry needs a \"=\""},
        {"MeshName=Crate", "MeshName", "MeshName", "no blanks needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + ": " + c.why);
        const std::string text = c.text;
        // The key ends before the first blank or "=": "mass = 100" gives "mass", and "Module",
        // which has neither, stays whole.
        const std::string key = text.substr(0, text.find_first_of(" ="));
        // A text without "=" is passed uncut. Cut at its blank, "Mass 100" would become "Mass" and
        // match, though it is no entry.
        EXPECT_EQ(Name(SimulatorKey(text.find('=') == std::string::npos ? text : key)),
                  c.simulator);
        EXPECT_EQ(Name(CargoKeyOfLine(text)), c.cargo);
    }
}

// The answer is the key as the table names it, without a tank number: "PropellantResorce1" gives
// "PropellantResource". A word near no key, or a key itself, gives null.
TEST(ClassFileKeys, AMisspeltKeyIsNearlyTheOneMeant) {
    struct Case {
        const char* written;
        const char* meant;
    } const cases[] = {
        {"Modul", "Module"},
        {"Szie", "Size"}, // two letters swapped
        {"PropellantResorce1", "PropellantResource"},
        {"BEGIN_DOCLIST", "BEGIN_DOCKLIST"},
        {"ZoDescripton", "ZoDescription"},
        {"Inertia", "(none)"}, // another key of its own
        {"EnableFocus", "(none)"},
        {"CW", "(none)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Name(NearKey(c.written)), c.meant) << c.written;
}

// The key found may be shorter than the word: "ALTITUDE" begins with "ALT". Case is ignored, and
// the result has the table's spelling, so "statuses" gives "STATUS".
TEST(ScenarioLineKeys, TheSimulatorComparesTheStartOfAKey) {
    EXPECT_STREQ(checker::SimulatorScenarioKey("STATUS"), "STATUS");
    EXPECT_STREQ(checker::SimulatorScenarioKey("statuses"), "STATUS");
    EXPECT_STREQ(checker::SimulatorScenarioKey("ALTITUDE"), "ALT");
    EXPECT_STREQ(checker::SimulatorScenarioKey("ENGINE_MAIN"), "ENGINE_");
    EXPECT_EQ(checker::SimulatorScenarioKey("FOO_BAR"), nullptr);
    EXPECT_EQ(checker::SimulatorScenarioKey("ADCTRL"), nullptr); // the host's own
}

} // namespace
