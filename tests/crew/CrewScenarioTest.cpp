// The crew's scenario lines: which lines are taken and how, the seat limit on load, and
// rosters that are saved and loaded again.
#include "CrewStationTest.h"

#include <algorithm>

namespace crewtest {
namespace {

class CrewScenarioTest : public CrewStationTest {
  protected:
    // The crew lines of a saved scenario, in order, without their indentation.
    std::vector<std::string> SavedCrewLines() {
        std::vector<std::string> lines;
        const std::string text = host.SaveText();
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            const size_t key = line.find("VASKCREW");
            if (key != std::string::npos) lines.push_back(line.substr(key));
            start = end + 1;
        }
        return lines;
    }

    // Saves, then loads the saved text as the scenario.
    std::string SaveAndReload() {
        const std::string saved = host.SaveText();
        ReloadScenarioText(saved);
        return saved;
    }
};

TEST_F(CrewScenarioTest, LinesAreTakenOnlyWithEveryFieldInRange) {
    ASSERT_TRUE(LoadStation());
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.SetMaxSeats(100), 1);
    struct Case {
        const char* line;
        const char* code;
        const char* name;
        int age, pulse, weight;
    };
    const Case cases[] = {
        {"VASKCREW Capt-John_Doe-35-70-70", "Capt", "John Doe", 35, 70, 70},
        {"VASKCREW -Bob-30-70-80", "", "Bob", 30, 70, 80},
        {"vaskcrew Sec-Bob-30-70-80", "Sec", "Bob", 30, 70, 80},
        {"VASKCREW Ab-Bob-30-70-80", "Ab", "Bob", 30, 70, 80},
        {"VASKCREW Captain-Bob-30-70-80", "Capt", "Bob", 30, 70, 80},
        {"VASKCREW\t  -O'Doe-30-70-80 trailing words", "", "O Doe", 30, 70, 80},
        {"VASKCREW -ABCDEFGHIJKLMNOPQRSTUVWXYZab-30-70-80", "", "ABCDEFGHIJKLMNOPQRSTUVWXY", 30, 70,
         80},
        {"VASKCREW -Low-1-1-5", "", "Low", 1, 1, 5},
        {"VASKCREW -High-140-180-300", "", "High", 140, 180, 300},
        {"VASKCREW -Sign-+30-70-80", "", "Sign", 30, 70, 80},
        {"VASKCREW -Digits-30x-70-80.5", "", "Digits", 30, 70, 80},
        {"VASKCREW -Five-000030-70-80", "", "Five", 3, 70, 80}, // five characters read
    };
    // Each refused line leaves the roster, the mass and the seats as they were.
    const char* refused[] = {
        "VASKCREW -Bob-0-70-80",   // age below 1
        "VASKCREW -Bob-141-70-80", // age above 140
        "VASKCREW -Bob-30-0-80",   // a dead member stays dead
        "VASKCREW -Bob-30-181-80", // pulse above 180
        "VASKCREW -Bob-30-70-4",   // weight below 5
        "VASKCREW -Bob-30-70-301", // weight above 300
        "VASKCREW -Bob-30-70",     // no weight
        "VASKCREW -Bob-x-70-80",   // an age without digits reads as 0
        "VASKCREW Bob",            // no "-" at all
        "VASKCREW --30-70-80",     // no name
        "VASKCREW",                // no value
        "VASKCRE -Bob-30-70-80",   // not the key
        "O2_TANK 50",              // another reader's line
    };
    int count = 0;
    double weights = 0;
    auto expectRoster = [&] {
        EXPECT_EQ(crew.GetCrewCount(), count);
        EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + weights);
        EXPECT_EQ(PublishedSeats(), 100 - count);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(crew.LoadCrewFromScenarioLine(c.line), 1);
        EXPECT_STREQ(crew.GetCrewFunctionByIndex(count), c.code);
        EXPECT_STREQ(crew.GetCrewNameByIndex(count), c.name);
        EXPECT_EQ(crew.GetCrewAgeByIndex(count), c.age);
        EXPECT_EQ(crew.GetCrewPulseByIndex(count), c.pulse);
        weights += c.weight;
        ++count;
        expectRoster();
    }
    for (const char* line : refused) {
        SCOPED_TRACE(line);
        EXPECT_EQ(crew.LoadCrewFromScenarioLine(line), 0);
        expectRoster();
    }
}

TEST_F(CrewScenarioTest, LinesBeyondTheSeatsAreDropped) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 9; ++i)
        lines.push_back("VASKCREW -M" + std::to_string(i) + "-30-70-70");
    ASSERT_TRUE(LoadStation(lines));
    EXPECT_EQ(Crew().GetCrewCount(), 8);
    EXPECT_STREQ(Crew().GetCrewNameByIndex(7), "M8");
    EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 8 * 70);
    EXPECT_EQ(PublishedSeats(), 0);
    const std::vector<std::string>& unknown = Vessel("ISS")->unknownLines;
    EXPECT_NE(std::find(unknown.begin(), unknown.end(), "VASKCREW -M9-30-70-70"), unknown.end());
}

TEST_F(CrewScenarioTest, SavedRosterLoadsBackTheSame) {
    // Through the module file, as the simulator runs it.
    const std::vector<std::string> crewLines = {
        "VASKCREW Capt-John_Doe-35-70-70",
        "VASKCREW -Mary_Ann-29-70-62",
        "VASKCREW Doc-Li-52-64-81",
    };
    ASSERT_TRUE(LoadScenario(StationScenario(crewLines), testsupport::StationModule::Loaded));
    EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 70 + 62 + 81);
    EXPECT_EQ(SavedCrewLines(), crewLines);

    const std::string first = SaveAndReload();
    EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 70 + 62 + 81);
    EXPECT_EQ(SavedCrewLines(), crewLines);
    EXPECT_EQ(host.SaveText(), first);
}

TEST_F(CrewScenarioTest, DeadMembersAreSavedButNotBroughtBack) {
    ASSERT_TRUE(LoadStation());
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.AddCrewMember("Ann", 30, 70, 60, "Sci"), 1);
    ASSERT_EQ(crew.AddCrewMember("Bob", 40, 70, 80, ""), 1);
    ASSERT_EQ(crew.SetCrewPulseByIndex(0, 0), 1);
    EXPECT_EQ(SavedCrewLines(),
              (std::vector<std::string>{"VASKCREW Sci-Ann-30-0-60", "VASKCREW -Bob-40-70-80"}));

    SaveAndReload();
    EXPECT_EQ(Names(), std::vector<std::string>{"Bob"});
    EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 80);
}

// The function a member is given is the one shown, saved and loaded back alike.
TEST_F(CrewScenarioTest, CodesThatWouldSplitTheValueAreKeptWithUnderscores) {
    ASSERT_TRUE(LoadStation());
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.AddCrewMember("Ann", 30, 70, 60, "Co-P"), 1);
    ASSERT_EQ(crew.AddCrewMember("Bob", 40, 70, 80, "A B"), 1);
    // A ";" starts a comment that the scenario reader cuts off with the rest of the line.
    ASSERT_EQ(crew.AddCrewMember("Cy", 50, 70, 70, "C;pt"), 1);
    const auto expectCodes = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
        EXPECT_STREQ(Crew().GetCrewFunctionByIndex(0), "Co_P");
        EXPECT_STREQ(Crew().GetCrewFunctionByIndex(1), "A_B");
        EXPECT_STREQ(Crew().GetCrewFunctionByIndex(2), "C_pt");
    };
    expectCodes("as given");
    EXPECT_EQ(SavedCrewLines(),
              (std::vector<std::string>{"VASKCREW Co_P-Ann-30-70-60", "VASKCREW A_B-Bob-40-70-80",
                                        "VASKCREW C_pt-Cy-50-70-70"}));

    SaveAndReload();
    expectCodes("loaded back");
}

TEST_F(CrewScenarioTest, EmptyRosterWritesNoCrewLines) {
    ASSERT_TRUE(LoadStation());
    EXPECT_TRUE(SavedCrewLines().empty());
    EXPECT_EQ(Crew().SaveCrewToScenario(nullptr), 0);
}

} // namespace
} // namespace crewtest
