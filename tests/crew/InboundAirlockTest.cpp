// Crew coming aboard through the airlock: the round trip of an EVA, the strict box, one
// member per scan, the closed airlock, a full station, names and codes from the crew
// vessel's name, and the vessels the scan passes over.
#include "EvaStationTest.h"

namespace crewtest {
namespace {

class InboundAirlockTest : public EvaStationTest {};

TEST_F(InboundAirlockTest, MemberOnEvaComesBackThroughTheAirlock) {
    ASSERT_TRUE(
        LoadShips(ShipsScenario("ISS", {StationShip("ISS", {"VASKCREW Capt-John_Doe-35-70-80"})})));
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.EvaCrewMember("John Doe"), EvaDone);
    const std::string member = "Vask_Capt-John_Doe";
    ASSERT_TRUE(host.Focus(member)); // the user flies him

    // Just out of the door he is still inside the box, and is not taken back.
    host.Run(2.0);
    ASSERT_NE(Vessel(member), nullptr);
    EXPECT_EQ(crew.GetCrewCount(), 0);

    // Out and back in.
    ASSERT_TRUE(Place(member, kOutside));
    host.Step();
    ASSERT_NE(DataPoint(Vessel(member)), nullptr);
    ASSERT_TRUE(Place(member, kInsideBox));
    StepOneScan();

    EXPECT_EQ(Vessel(member), nullptr);
    EXPECT_TRUE(HasEvent("delete\t" + member));
    EXPECT_EQ(host.FocusVessel()->name, "ISS");
    ASSERT_EQ(crew.GetCrewCount(), 1);
    EXPECT_STREQ(crew.GetCrewNameByIndex(0), "John Doe");
    EXPECT_STREQ(crew.GetCrewFunctionByIndex(0), "Capt");
    EXPECT_EQ(crew.GetCrewAgeByIndex(0), 35);
    EXPECT_EQ(crew.GetCrewPulseByIndex(0), 70);
    EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 80);
    EXPECT_EQ(PublishedSeats(), 7);
    EXPECT_STREQ(crew.GetLastEnteredCrewName(), "John Doe");
    EXPECT_EQ(Message(), "Capt \"John Doe\" aged 35 entered into our ship");
}

TEST_F(InboundAirlockTest, OnlyAVesselStrictlyInsideTheBoxComesAboard) {
    // The box of port 0 is x -1..1, y -6.8..-4.8, z 15..20 in the station's frame.
    struct Case {
        VECTOR3 where;
        bool aboard;
    };
    // He comes aboard only at the last place, which is why it is last. The faces are
    // taken a hundredth of a millimetre outside: in the 0.3 s to the scan, the pull of
    // gravity that differs over the 20 m between him and the station moves him by less.
    constexpr double kFace = 1e-5;
    const Case cases[] = {
        {{1 + kFace, -5.8, 17.5}, false}, {{-1 - kFace, -5.8, 17.5}, false},
        {{0, -5.8, 20 + kFace}, false},   {{0, -5.8, 15 - kFace}, false},
        {{0, -5.8, 20.01}, false},        {{0, -4.7, 17.5}, false},
        {{0, -6.9, 17.5}, false},         {{0.999, -5.8, 17.5}, true},
    };
    // Turned, so that the box is taken in the station's frame, not the global one.
    ASSERT_TRUE(LoadShips(
        ShipsScenario("ISS", {StationShip("ISS", {"AROT 0 0 90"}),
                              CrewShip("Vask_Ann", "6771000 100 0", "MEMBER 30 70 60")})));
    CrewManager& crew = Crew();
    // Where the box would be if the station were not turned: 5.8 m along the global -y,
    // which the turn about z makes the station's -x.
    ASSERT_TRUE(Place("Vask_Ann", _V(-5.8, 0, 17.5)));
    host.Run(1.0);
    EXPECT_EQ(crew.GetCrewCount(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.where.x << " " << c.where.y << " " << c.where.z);
        ASSERT_TRUE(Place("Vask_Ann", c.where));
        StepOneScan();
        EXPECT_EQ(crew.GetCrewCount(), c.aboard ? 1 : 0);
    }
}

TEST_F(InboundAirlockTest, TwoInsideComeAboardOnePerScanLowerIndexFirst) {
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS"), CrewShip("Vask_Ann", "6771000 -5.8 17", "MEMBER 30 70 60"),
                CrewShip("Vask_Bob", "6771000 -5.8 18", "MEMBER 40 70 90")})));
    CrewManager& crew = Crew();
    StepOneScan();
    ASSERT_EQ(crew.GetCrewCount(), 1);
    EXPECT_STREQ(crew.GetCrewNameByIndex(0), "Ann");
    EXPECT_NE(Vessel("Vask_Bob"), nullptr);
    StepOneScan();
    ASSERT_EQ(crew.GetCrewCount(), 2);
    EXPECT_STREQ(crew.GetCrewNameByIndex(1), "Bob");
    EXPECT_EQ(crew.GetCrewAgeByIndex(1), 40);
    EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 150);
}

TEST_F(InboundAirlockTest, ScanRunsEveryStepWhenStepsAreLongerThanTheScanPeriod) {
    ASSERT_TRUE(
        LoadShips(ShipsScenario("ISS", {StationShip("ISS"), CrewShip("Vask_Ann", "6771000 -5.8 17"),
                                        CrewShip("Vask_Bob", "6771000 -5.8 18")})));
    host.SetWarp(3); // 0.3 s a step
    host.Step();
    EXPECT_EQ(Crew().GetCrewCount(), 1);
    host.Step();
    EXPECT_EQ(Crew().GetCrewCount(), 2);
}

TEST_F(InboundAirlockTest, ClosedAirlockKeepsEveryoneOutUntilItOpens) {
    ASSERT_TRUE(LoadShips(
        ShipsScenario("ISS", {StationShip("ISS"), CrewShip("Vask_Ann", "6771000 -5.8 17")})));
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.DefineAirlock(0, -1, 1, -6.8f, -4.8f, 15, 20), 1);
    host.Run(3.0);
    EXPECT_EQ(crew.GetCrewCount(), 0);
    EXPECT_NE(Vessel("Vask_Ann"), nullptr);

    ASSERT_EQ(crew.DefineAirlock(1, -1, 1, -6.8f, -4.8f, 15, 20), 1);
    StepOneScan();
    EXPECT_EQ(crew.GetCrewCount(), 1);
    EXPECT_EQ(Vessel("Vask_Ann"), nullptr);
}

TEST_F(InboundAirlockTest, FullStationLeavesTheMemberOutsideUntilASeatIsFree) {
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS"), CrewShip("Vask_Ann", "6771000 -5.8 17", "MEMBER 30 70 60")})));
    CrewManager& crew = Crew();
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(crew.AddCrewMember(("M" + std::to_string(i)).c_str(), 30, 70, 70, ""), 1);
    const double fullMass = EmptyMass();
    host.Run(3.0);
    EXPECT_NE(Vessel("Vask_Ann"), nullptr);
    EXPECT_EQ(crew.GetCrewCount(), 8);
    EXPECT_EQ(EmptyMass(), fullMass);

    ASSERT_EQ(crew.RemoveCrewMember("M3"), 1);
    StepOneScan();
    EXPECT_EQ(Vessel("Vask_Ann"), nullptr);
    ASSERT_EQ(crew.GetCrewCount(), 8);
    EXPECT_STREQ(crew.GetCrewNameByIndex(7), "Ann");
}

TEST_F(InboundAirlockTest, NameAndCodeComeFromTheCrewVesselsName) {
    struct Case {
        const char* vessel;
        const char* name;
        const char* code;
    };
    const Case cases[] = {
        {"Vask_Capt-John_Doe1", "John Doe1", "Capt"},
        {"Vask_Ann", "Ann", ""},
        {"Vask_Commander-Bob", "Bob", "Comm"}, // the code keeps 4 characters
        {"Vask_-Cy", "Cy", ""},                // an empty code
        {"Vask_Eng-Di-Ed", "Di Ed", "Eng"},    // the first "-" splits, others clean
        {"Vask_Ab.Cd", "Ab Cd", ""},           // cleaned as any new member's name
        {"Vask_ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXY", ""},
    };
    std::vector<Ship> ships = {StationShip("ISS")};
    for (size_t i = 0; i < std::size(cases); ++i)
        ships.push_back(CrewShip(cases[i].vessel, "6771000 " + std::to_string(100 + 10 * i) + " 0",
                                 "MEMBER 44 70 70"));
    ASSERT_TRUE(LoadShips(ShipsScenario("ISS", ships)));
    CrewManager& crew = Crew();
    ShuttlePB* station = Station("ISS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vessel);
        ASSERT_TRUE(Place(c.vessel, kInsideBox));
        StepOneScan();
        ASSERT_EQ(Vessel(c.vessel), nullptr);
        const int last = crew.GetCrewCount() - 1;
        EXPECT_STREQ(crew.GetCrewNameByIndex(last), c.name);
        EXPECT_STREQ(crew.GetCrewFunctionByIndex(last), c.code);
        // The message finds the member it names.
        EXPECT_NE(std::string(station->MessageText()).find("\" aged 44 entered"), std::string::npos)
            << station->MessageText();
    }
}

// A crew vessel whose name holds no member's name once came aboard as a member without a
// name, whose scenario line the next load refused, so he was lost. He stays outside.
TEST_F(InboundAirlockTest, AVesselNameWithoutAMemberNameStaysOutside) {
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS"), CrewShip("Vask_Doc-", "6771000 100 0", "MEMBER 44 70 70")})));
    ASSERT_TRUE(Place("Vask_Doc-", kInsideBox));
    StepOneScan();
    EXPECT_NE(Vessel("Vask_Doc-"), nullptr);
    EXPECT_EQ(Crew().GetCrewCount(), 0);
}

TEST_F(InboundAirlockTest, ScanPassesOverVesselsThatAreNoCrewVessels) {
    // Each sits in the airlock box and stays outside.
    install.Write("Config/Vessels/VaskDummy.cfg", "Mass = 90\nSize = 1\nBEGIN_ATTACHMENT\n"
                                                  "P 0 0 0  0 0 1  30 70 70  V-As\n"
                                                  "END_ATTACHMENT\n");
    install.Write("Config/Vessels/Suit.cfg", "Mass = 90\nSize = 1\nBEGIN_ATTACHMENT\n"
                                             "P 0 0 0  0 0 1  0 0 1  SEAT\n"
                                             "P 30 70 70  0 0 0  0 0 0  V-As\n"
                                             "END_ATTACHMENT\n");
    install.Write("Config/Vessels/VaskSuit.cfg", "Mass = 90\nSize = 1\nBEGIN_ATTACHMENT\n"
                                                 "P 30 70 70  0 0 0  0 0 0  V-As\n"
                                                 "P 0 0 0  0 0 1  0 0 1  SEAT\n"
                                                 "END_ATTACHMENT\n");
    const Ship ships[] = {
        // A class beginning with "Vask" but with one parent point.
        {"Vask_One", "VaskDummy", {"STATUS Orbiting Earth", "RPOS 6771000 -5.8 16"}},
        // Two parent points, but a class that is not a crew vessel's.
        {"Vask_Two", "Suit", {"STATUS Orbiting Earth", "RPOS 6771000 -5.8 17"}},
        // A crew vessel's class, whose last parent point is not its data point.
        {"Vask_Three", "VaskSuit", {"STATUS Orbiting Earth", "RPOS 6771000 -5.8 18"}},
    };
    ASSERT_TRUE(LoadShips(
        ShipsScenario("ISS", {StationShip("ISS"), ships[0], ships[1], ships[2],
                              CrewShip("Vask_Four", "6771000 -5.8 19", "MEMBER 30 70 70")})));
    host.Run(1.0);
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.GetCrewCount(), 1); // only the real crew vessel, behind the others
    EXPECT_STREQ(crew.GetCrewNameByIndex(0), "Four");
    for (const Ship& ship : ships)
        EXPECT_NE(Vessel(ship.name), nullptr) << ship.name;
}

TEST_F(InboundAirlockTest, DataPointValuesBeyondAnyIntegerAreHeldAtTheLimits) {
    // Another module's crew vessel may show anything on its point.
    install.Write("Config/Vessels/VaskOdd.cfg", "Mass = 90\nSize = 1\nBEGIN_ATTACHMENT\n"
                                                "P 0 0 0  0 0 1  0 0 1  SEAT\n"
                                                "P 1e300 -1e300 1e12  0 0 0  0 0 0  V-As\n"
                                                "END_ATTACHMENT\n");
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS"),
                Ship{"Vask_Odd", "VaskOdd", {"STATUS Orbiting Earth", "RPOS 6771000 -5.8 17"}}})));
    StepOneScan();
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.GetCrewCount(), 1);
    EXPECT_EQ(crew.GetCrewAgeByIndex(0), 140);
    EXPECT_EQ(crew.GetCrewPulseByIndex(0), 0);
    EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 300);
}

// A transfer vessel addressed to another station is passed over: the member in the
// airlock behind it comes aboard in the same scan.
TEST_F(InboundAirlockTest, TransferVesselForAnotherStationHoldsUpNobody) {
    ASSERT_TRUE(LoadShips(
        ShipsScenario("ISS", {StationShip("ISS"), CrewShip("VaskTElsewhere", "6771000 200 0"),
                              CrewShip("Vask_Ann", "6771000 -5.8 17")})));
    StepOneScan();
    EXPECT_EQ(Crew().GetCrewCount(), 1);
    EXPECT_EQ(Vessel("Vask_Ann"), nullptr);
    EXPECT_NE(Vessel("VaskTElsewhere"), nullptr);
}

// A crew vessel taken aboard stays in the simulator's list until the frame ends: a second
// station whose airlock box holds it too must not take the same member again.
TEST_F(InboundAirlockTest, TwoStationsDoNotBothTakeOneCrewVessel) {
    ASSERT_TRUE(LoadShips(
        ShipsScenario("ISS", {StationShip("ISS"), StationShip("ISS2", {}, "6771000 0 0"),
                              CrewShip("Vask_Ann", "6771000 -5.8 17", "MEMBER 30 70 60")})));
    StepOneScan();
    EXPECT_EQ(Crew("ISS").GetCrewCount() + Crew("ISS2").GetCrewCount(), 1);
    host.Step();
    EXPECT_EQ(Crew("ISS").GetCrewCount() + Crew("ISS2").GetCrewCount(), 1);
}

} // namespace
} // namespace crewtest
