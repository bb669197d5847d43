// The crew keys: selection at the ends of the roster and on an empty one, and the seat
// report with dead members.
#include "OperatorTest.h"

namespace {

using stationtest::CrewLine;
using stationtest::OperatorTest;

class CrewKeys : public OperatorTest {};

// Builds the whole expected message, quotation marks included, because the tests compare it
// exactly.
std::string Selected(const char* function, const char* name, int age) {
    return std::string(function) + " \"" + name + "\" aged " + std::to_string(age) +
           " Selected for EVA or Transfer, please press \"E\" to EVA";
}

TEST_F(CrewKeys, SelectionStopsAtTheEndsOfTheRoster) {
    ASSERT_TRUE(LoadStation(
        {CrewLine("Capt", "Ann", 30), CrewLine("Doc", "Bo", 41), CrewLine("Sci", "Cy", 52)}));
    struct Step {
        DWORD key;
        int index;
        std::string message;
        const char* why;
    };
    // Each step starts from the index the one before it left, so the order matters: from 0 the
    // index goes 0, 1, 2, 2, 1. The repeated values are the two ends, where the key still answers
    // and names the member again.
    const Step steps[] = {
        {OAPI_KEY_2, 0, Selected("Capt", "Ann", 30), "at the first member already"},
        {OAPI_KEY_1, 1, Selected("Doc", "Bo", 41), "next"},
        {OAPI_KEY_1, 2, Selected("Sci", "Cy", 52), "next, the last"},
        {OAPI_KEY_1, 2, Selected("Sci", "Cy", 52), "no wrap past the last"},
        {OAPI_KEY_2, 1, Selected("Doc", "Bo", 41), "previous"},
    };
    for (const Step& s : steps) {
        // Leaves the crew page before each key, so that every step has to bring it back.
        station->SetPage(HudPage::Config);
        EXPECT_EQ(Press(s.key), 1) << s.why;
        EXPECT_EQ(station->SelectedCrewIndex(), s.index) << s.why;
        EXPECT_EQ(Message(), s.message) << s.why;
        EXPECT_EQ(station->Page(), HudPage::Crew) << s.why;
    }
}

TEST_F(CrewKeys, SelectionOnAnEmptyRoster) {
    ASSERT_TRUE(LoadStation());
    for (DWORD key : {OAPI_KEY_1, OAPI_KEY_2}) {
        station->SetPage(HudPage::Help);
        EXPECT_EQ(Press(key), 1);
        EXPECT_EQ(Message(), "Sorry no one aboard unable to select");
        EXPECT_EQ(station->Page(), HudPage::Crew);
        // The index stays 0 in both directions, although no member stands there.
        EXPECT_EQ(station->SelectedCrewIndex(), 0);
    }
}

TEST_F(CrewKeys, SeatsCountTheDeadToo) {
    // The fourth argument is the pulse, and 3 makes this member dead.
    ASSERT_TRUE(LoadStation(
        {CrewLine("Capt", "Ann", 30), CrewLine("Doc", "Bo", 41, 3), CrewLine("Sci", "Cy", 52)}));
    // Confirms that the dead member is not counted as living; otherwise the report below would
    // prove nothing. Of 8 seats, 3 are taken, which leaves 5 and not 6.
    ASSERT_EQ(station->LivingCrewCount(), 2);
    EXPECT_EQ(Press(OAPI_KEY_S), 1);
    EXPECT_EQ(Message(), "3 souls aboard ISS, 5 seats available");
}

TEST_F(CrewKeys, SeatsOnAnEmptyStation) {
    ASSERT_TRUE(LoadStation());
    EXPECT_EQ(Press(OAPI_KEY_S), 1);
    // With nobody aboard the report gives the full number of seats, from which the test above
    // subtracts.
    EXPECT_EQ(Message(), "0 souls aboard ISS, 8 seats available");
}

} // namespace
