// The roster of a started station: what is stored for each member, refusals, removal,
// the station's empty mass and the free seats published on the airlock point.
#include "CrewStationTest.h"

#include <numeric>

namespace crewtest {
namespace {

// Drives a station's crew roster through the CrewManager calls and checks what they change on the
// station itself: the empty mass, which grows by the stored weights, and the airlock attachment
// point. That point packs plain numbers into its vectors: pos and dir hold the box as x min, x
// max, y min, y max, z min, z max, and rot holds the open flag, a zero and the free seats. Tests
// on the fixture start from a loaded station with nobody aboard and eight seats. The last test
// uses a bare manager that was never started.
class RosterTest : public CrewStationTest {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on to use a
    // station that did not load.
    void SetUp() override { ASSERT_TRUE(LoadStation()); }
};

TEST_F(RosterTest, StartUpPublishesThePortZeroAirlock) {
    const sim::Attachment& point = Airlock();
    EXPECT_FALSE(point.toParent);
    EXPECT_FALSE(point.loose);
    // Read across both vectors, the box spans x -1..1, y -6.8..-4.8 and z 15..20, so its centre is
    // (0, -5.8, 17.5).
    ExpectVector(point.pos, -1, 1, -6.8);
    ExpectVector(point.dir, -4.8, 15, 20);
    ExpectVector(point.rot, 1, 0, 8);
    EXPECT_EQ(Crew().GetCrewCount(), 0);
    EXPECT_EQ(EmptyMass(), kBaseMassKg);
}

TEST_F(RosterTest, AddStoresCleanedCutAndClampedValues) {
    struct Case {
        const char* name;
        int age, pulse, weight;
        const char* code;
        const char* storedName;
        int storedAge, storedPulse, storedWeight;
        const char* storedCode;
    };
    // Names are cut to 25 characters and codes to 4; a hyphen, an apostrophe and each byte above
    // 127 become a space, so a two-byte letter leaves two. The Low and High rows sit outside the
    // limits at both ends: age 1..140, pulse 0..180, weight 5..300.
    const Case cases[] = {
        {"Mary-Ann O'Doe", 30, 70, 70, "Doc", "Mary Ann O Doe", 30, 70, 70, "Doc"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcd", 30, 70, 70, "", "ABCDEFGHIJKLMNOPQRSTUVWXY", 30, 70, 70,
         ""},
        {"Low", 0, -3, 2, "Ast", "Low", 1, 0, 5, "Ast"},
        {"High", 200, 181, 301, "Sec", "High", 140, 180, 300, "Sec"},
        {"Cap", 40, 70, 80, "Captain", "Cap", 40, 70, 80, "Capt"},
        {"None", 40, 70, 80, nullptr, "None", 40, 70, 80, ""},
        {"Zo\xc3\xab", 40, 70, 80, "Sci", "Zo  ", 40, 70, 80, "Sci"}, // bytes above 127
    };
    CrewManager& crew = Crew();
    double weights = 0;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(crew.AddCrewMember(c.name, c.age, c.pulse, c.weight, c.code), 1);
        // The stored weight counts, not the one passed in: Low adds 5 kg although 2 was given, and
        // High adds 300 rather than 301.
        weights += c.storedWeight;
        EXPECT_STREQ(crew.GetCrewNameByIndex(index), c.storedName);
        EXPECT_EQ(crew.GetCrewAgeByIndex(index), c.storedAge);
        EXPECT_EQ(crew.GetCrewPulseByIndex(index), c.storedPulse);
        EXPECT_STREQ(crew.GetCrewFunctionByIndex(index), c.storedCode);
        EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + weights);
        ++index;
        EXPECT_EQ(PublishedSeats(), 8 - index);
    }
    // A name already aboard is taken again; no name at all is not, nor an empty one,
    // whose scenario line the next load would refuse.
    EXPECT_EQ(crew.AddCrewMember("", 30, 70, 70, "Doc"), 0);
    EXPECT_EQ(crew.AddCrewMember("Low", 30, 70, 70, ""), 1);
    EXPECT_EQ(crew.AddCrewMember(nullptr, 30, 70, 70, ""), 0);
    EXPECT_EQ(crew.GetCrewCount(), 8);
}

TEST_F(RosterTest, FullRosterRefusesWithoutSideEffects) {
    CrewManager& crew = Crew();
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(crew.AddCrewMember(("M" + std::to_string(i)).c_str(), 30, 70, 60 + i, ""), 1);
    const double fullMass = EmptyMass();
    // The weights run from 60 to 67, so the crew adds 8 * 60 plus 0 + 1 + ... + 7 = 28, which is
    // 508 kg.
    EXPECT_DOUBLE_EQ(fullMass, kBaseMassKg + 8 * 60 + 28);
    EXPECT_EQ(PublishedSeats(), 0);

    EXPECT_EQ(crew.AddCrewMember("Ninth", 30, 70, 70, ""), 0);
    EXPECT_EQ(crew.GetCrewCount(), 8);
    EXPECT_STREQ(crew.GetCrewNameByIndex(7), "M7");
    EXPECT_EQ(EmptyMass(), fullMass);
    EXPECT_EQ(PublishedSeats(), 0);
}

TEST_F(RosterTest, RemovalMovesTheLastMemberIntoTheGap) {
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.AddCrewMember("John Doe", 35, 70, 60, "Capt"), 1);
    ASSERT_EQ(crew.AddCrewMember("Ann", 29, 71, 70, ""), 1);
    ASSERT_EQ(crew.AddCrewMember("Bob", 41, 72, 80, "Doc"), 1);

    EXPECT_EQ(crew.RemoveCrewMember("JOHN DOE"), 1); // names compare without case
    // Bob, last at index 2, takes index 0 while Ann keeps index 1. Indices are therefore not
    // stable across a removal, and join order is lost.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bob", "Ann"}));
    EXPECT_EQ(crew.GetCrewAgeByIndex(0), 41);
    EXPECT_EQ(crew.GetCrewPulseByIndex(0), 72);
    EXPECT_STREQ(crew.GetCrewFunctionByIndex(0), "Doc");
    // The vacated last slot must read as empty, not as a second copy of Bob.
    EXPECT_STREQ(crew.GetCrewNameByIndex(2), "");
    EXPECT_EQ(crew.GetCrewAgeByIndex(2), -1);
    EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 150);
    EXPECT_EQ(PublishedSeats(), 6);

    // Refusals leave the roster as it is.
    const std::string longName(40, 'a');
    // The cast is needed because a bare nullptr has its own type, and the list's element type
    // could then not be deduced.
    for (const char* name : {"John Doe", "", longName.c_str(), static_cast<const char*>(nullptr)})
        EXPECT_EQ(crew.RemoveCrewMember(name), 0);
    EXPECT_EQ(crew.GetCrewCount(), 2);

    // Ann is now the last member, so this removal has no gap to fill; Bob's then empties the
    // roster.
    EXPECT_EQ(crew.RemoveCrewMember("ann"), 1);
    EXPECT_EQ(crew.RemoveCrewMember("bob"), 1);
    EXPECT_EQ(crew.GetCrewCount(), 0);
    EXPECT_EQ(crew.RemoveCrewMember("bob"), 0);
    EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg);
    EXPECT_EQ(PublishedSeats(), 8);
}

TEST_F(RosterTest, QueriesAnswerInvalidIndicesAndNames) {
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.AddCrewMember("Ann", 29, 70, 70, "Sci"), 1);
    ASSERT_EQ(crew.AddCrewMember("Ann", 50, 70, 70, "Doc"), 1);
    EXPECT_EQ(crew.GetCrewAgeByName("aNN"), 29); // the first of that name
    EXPECT_STREQ(crew.GetCrewFunctionByName("ANN"), "Sci");

    const std::string longName(40, 'A');
    for (const char* name : {"Bob", longName.c_str(), static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(crew.GetCrewAgeByName(name), -1);
        EXPECT_STREQ(crew.GetCrewFunctionByName(name), "");
    }
    // With two aboard, 2 is the first index past the end. Numbers answer -1 because 0 is a valid
    // pulse, and texts answer an empty string, never null.
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        EXPECT_STREQ(crew.GetCrewNameByIndex(index), "");
        EXPECT_EQ(crew.GetCrewAgeByIndex(index), -1);
        EXPECT_EQ(crew.GetCrewPulseByIndex(index), -1);
        EXPECT_STREQ(crew.GetCrewFunctionByIndex(index), "");
        EXPECT_FALSE(crew.SetCrewPulseByIndex(index, 70));
    }
}

TEST_F(RosterTest, SetPulseKeepsItWithinZeroTo130) {
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.AddCrewMember("Ann", 29, 70, 70, ""), 1);
    // A value outside the range is clamped and still reported as success. The ceiling here is
    // lower than the 180 that AddCrewMember accepts.
    const int cases[][2] = {{150, 130}, {130, 130}, {-5, 0}, {0, 0}, {95, 95}};
    for (const auto& c : cases) {
        EXPECT_EQ(crew.SetCrewPulseByIndex(0, c[0]), 1);
        EXPECT_EQ(crew.GetCrewPulseByIndex(0), c[1]) << "set " << c[0];
    }
}

TEST_F(RosterTest, SeatLimitStaysAtOrAboveTheCrewAboard) {
    CrewManager& crew = Crew();
    for (const char* name : {"A", "B", "C"})
        ASSERT_EQ(crew.AddCrewMember(name, 30, 70, 70, ""), 1);
    struct Case {
        int seats;
        int result;
        int published; // free seats shown afterwards
    };
    // The rows build on each other: refusals leave the limit at 8, so 8 - 3 = 5 seats stay
    // published; then 100 gives 97 and 3 gives 0.
    const Case cases[] = {
        {0, 0, 5},    {101, 0, 5},
        {-1, 0, 5},   {2, 0, 5}, // below the three aboard: free seats would go negative
        {100, 1, 97}, {3, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crew.SetMaxSeats(c.seats), c.result) << c.seats;
        EXPECT_EQ(PublishedSeats(), c.published) << c.seats;
    }
    // The last accepted limit equals the crew aboard, so the roster is full with three members.
    EXPECT_EQ(crew.AddCrewMember("D", 30, 70, 70, ""), 0);
}

TEST_F(RosterTest, AirlockDefinitionsUpdateTheOnePointOrAreRefused) {
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.AddCrewMember("Ann", 29, 70, 70, ""), 1);
    struct Case {
        int open;
        float box[6];
        int result;
    };
    // The open flag must be 0 or 1, and on each axis the minimum may equal the maximum but not
    // exceed it. The first row has to be an accepted one, since the checks below read the box
    // through the accepted pointer.
    const Case cases[] = {
        {0, {-2, 2, -3, 3, 4, 5}, 1}, {1, {1, 1, 0, 0, 0, 0}, 1}, // a box of no size
        {2, {-2, 2, -3, 3, 4, 5}, 0}, {-1, {-2, 2, -3, 3, 4, 5}, 0}, {1, {1, -1, 0, 0, 0, 0}, 0},
        {1, {0, 0, 1, -1, 0, 0}, 0},  {1, {0, 0, 0, 0, 1, -1}, 0},
    };
    const Case* accepted = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const float* b = c.box;
        EXPECT_EQ(crew.DefineAirlock(c.open, b[0], b[1], b[2], b[3], b[4], b[5]), c.result);
        if (c.result) accepted = &c;
        // A refusal leaves the last accepted airlock on the one point.
        const sim::Attachment& point = Airlock();
        const float* a = accepted->box;
        ExpectVector(point.pos, a[0], a[1], a[2]);
        ExpectVector(point.dir, a[3], a[4], a[5]);
        // Ann holds one of the eight seats, so a redefined airlock must still publish 7.
        ExpectVector(point.rot, accepted->open, 0, 7);
    }
}

TEST_F(RosterTest, ChangingPortsRedefinesTheSameAirlockPoint) {
    ShuttlePB& station = *Station("ISS");
    station.ChangeActiveDock(+1);
    // The second port's box spans y -22.9..-17.9 and z -5..-2; only x is shared with port zero.
    ExpectVector(Airlock().pos, -1, 1, -22.9);
    ExpectVector(Airlock().dir, -17.9, -5, -2);
    station.ChangeActiveDock(-1);
    ExpectVector(Airlock().pos, -1, 1, -6.8);
    ExpectVector(Airlock().rot, 1, 0, 8);
}

// Uses TEST rather than the fixture, so no station is loaded and the failed start with a null
// station leaves the manager idle.
TEST(IdleCrewManager, RefusesEverythingUntilStarted) {
    CrewManager crew;
    EXPECT_EQ(crew.InitCrewManager(nullptr), CrewStartResult::NoStation);
    EXPECT_EQ(crew.DefineAirlock(1, -1, 1, -6.8f, -4.8f, 15, 20), 0);
    EXPECT_EQ(crew.SetAirlockDoor(_V(0, 0, 0), _V(0, 0, 0)), 0);
    EXPECT_EQ(crew.SetMaxSeats(8), 0);
    EXPECT_EQ(crew.SetActiveDock(1), 0);
    EXPECT_EQ(crew.AddCrewMember("Ann", 30, 70, 70, ""), 0);
    EXPECT_EQ(crew.RemoveCrewMember("Ann"), 0);
    EXPECT_EQ(crew.GetCrewCount(), 0);
    EXPECT_EQ(crew.GetCrewAgeByName("Ann"), -1);
    EXPECT_FALSE(crew.SetCrewPulseByIndex(0, 70));
    EXPECT_EQ(crew.LoadCrewFromScenarioLine("VASKCREW -Ann-30-70-70"), 0);
    // The handle is non-null but points at no file, so the call has to return before it writes
    // anything.
    EXPECT_EQ(crew.SaveCrewToScenario(reinterpret_cast<FILEHANDLE>(1)), 0);
    EXPECT_EQ(crew.EvaCrewMember("Ann"), CrewSystemError);
    EXPECT_EQ(crew.ProcessInboundCrew(), InboundResult::NotReady);
    EXPECT_STREQ(crew.GetLastEvaCrewName(), "");
    EXPECT_STREQ(crew.GetLastEnteredCrewName(), "");
}

} // namespace
} // namespace crewtest
