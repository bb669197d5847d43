// A member leaving by EVA, through the host with the installed crew vessel module: the
// crew vessel at the door with the station's state, the exchange record, the roster and
// the empty mass, the names of namesakes, the push of a turning station, the door turn,
// the limits of what is sent, and the refusals that keep the member aboard.
#include "EvaStationTest.h"

#include "crew/DoorRotation.h"

#include <cmath>

namespace crewtest {
namespace {

class EvaLeaveTest : public EvaStationTest {};

TEST_F(EvaLeaveTest, EvaPutsTheMemberAtTheDoorAndWritesHisRecord) {
    // Turned, so that the door's place goes through the station's frame.
    ASSERT_TRUE(
        LoadShips(ShipsScenario("ISS", {StationShip("ISS", {"RVEL 10 20 30", "AROT 30 60 90",
                                                            "VASKCREW Capt-John_Doe-35-70-80"})})));
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.GetCrewCount(), 1);
    const double massBefore = EmptyMass();
    ASSERT_EQ(PublishedSeats(), 7);

    EXPECT_EQ(crew.EvaCrewMember("JOHN DOE"), EvaDone);

    const sim::Vessel* member = Vessel("Vask_Capt-John_Doe");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->className, "Vask");
    EXPECT_NE(member->module, nullptr);
    EXPECT_TRUE(HasEvent("create\tVask_Capt-John_Doe\tVask"));
    const sim::Vessel* iss = Vessel("ISS");
    ExpectNear(member->pos, GlobalOf("ISS", kDoor));
    ExpectNear(member->vel, iss->vel);
    ExpectNear(member->rot, iss->rot);
    ASSERT_EQ(member->meshes.size(), 1u);
    EXPECT_EQ(member->meshes[0].name, "vask/vaskp");

    EXPECT_EQ(crew.GetCrewCount(), 0);
    EXPECT_STREQ(crew.GetLastEvaCrewName(), "John Doe");
    EXPECT_DOUBLE_EQ(EmptyMass(), massBefore - 80);
    EXPECT_EQ(PublishedSeats(), 8);

    const std::string record = install.Read(kEvaFile);
    ASSERT_EQ(record.size(), kTransferRecordBytes);
    bool padded = false;
    EXPECT_EQ(RecordText(record, kRecordName, &padded), "Vask_Capt-John Doe");
    EXPECT_TRUE(padded);
    EXPECT_EQ(RecordText(record, kRecordMesh, &padded), "vask/vaskp");
    EXPECT_TRUE(padded);
    EXPECT_EQ(RecordInt(record, kRecordAge), 35);
    EXPECT_EQ(RecordInt(record, kRecordPulse), 70);
    EXPECT_EQ(RecordInt(record, kRecordAux), 100);
    EXPECT_EQ(RecordInt(record, kRecordWeight), 80);
    EXPECT_EQ(RecordInt(record, kRecordReserved0), 0);
    EXPECT_EQ(RecordInt(record, kRecordReserved1), 0);
    EXPECT_FALSE(install.Exists(kTransferFile));
}

TEST_F(EvaLeaveTest, NamesakesGetTheFirstFreeNumber) {
    ASSERT_TRUE(LoadStation());
    CrewManager& crew = Crew();
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(crew.AddCrewMember("John Doe", 35, 70, 70, ""), 1);

    ASSERT_EQ(crew.EvaCrewMember("John Doe"), EvaDone);
    ASSERT_EQ(crew.EvaCrewMember("John Doe"), EvaDone);
    EXPECT_NE(Vessel("Vask_John_Doe"), nullptr);
    // The number stands after a ".", which no member's name holds.
    EXPECT_NE(Vessel("Vask_John_Doe.1"), nullptr);

    // A freed name is taken again before a higher number.
    ASSERT_TRUE(host.Delete("Vask_John_Doe"));
    host.Step(); // the name is free when the vessel has gone, at the frame's end
    ASSERT_EQ(crew.EvaCrewMember("John Doe"), EvaDone);
    EXPECT_NE(Vessel("Vask_John_Doe"), nullptr);
    EXPECT_EQ(Vessel("Vask_John_Doe.2"), nullptr);
}

// A member whose name a crew vessel outside has taken comes back under his own name, and
// so does one whose name ends in a digit of its own.
TEST_F(EvaLeaveTest, NamesakesComeBackUnderTheirOwnNames) {
    const struct {
        const char* name;
        const char* code;
        const char* outside; // the crew vessel there already
        const char* left;    // the crew vessel he leaves in
    } cases[] = {
        {"Eve", "Sci", "Vask_Sci-Eve", "Vask_Sci-Eve.1"},
        {"eve", "", "Vask_EVE", "Vask_eve.1"},
        {"Eve1", "", "Vask_Eve", "Vask_Eve1"},
        {"Eve1", "", "Vask_Eve1", "Vask_Eve1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        host.Unload();
        ASSERT_TRUE(LoadShips(ShipsScenario(
            "ISS", {StationShip("ISS"), CrewShip(c.outside, "6771000 300 0", "MEMBER 50 70 70")})));
        CrewManager& crew = Crew();
        ASSERT_EQ(crew.AddCrewMember(c.name, 33, 71, 60, c.code), 1);
        ASSERT_EQ(crew.EvaCrewMember(c.name), EvaDone);
        ASSERT_NE(Vessel(c.left), nullptr);
        ASSERT_TRUE(Place(c.left, kOutside));
        host.Step();
        ASSERT_TRUE(Place(c.left, kInsideBox));
        StepOneScan();
        ASSERT_EQ(crew.GetCrewCount(), 1);
        EXPECT_STREQ(crew.GetCrewNameByIndex(0), c.name);
        EXPECT_STREQ(crew.GetCrewFunctionByIndex(0), c.code);
        // The crew vessel read his record under its numbered name.
        EXPECT_EQ(crew.GetCrewAgeByIndex(0), 33);
        EXPECT_EQ(crew.GetCrewPulseByIndex(0), 71);
        EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 60);
        EXPECT_NE(Vessel(c.outside), nullptr);
    }
}

// Two members of one name: the one the operator selects is the one who leaves, by EVA or
// by transfer, and the one the messages name when he comes aboard, beside his namesake.
TEST_F(EvaLeaveTest, TheSelectedNamesakeLeavesAndIsTheOneNamedAboard) {
    const std::vector<std::string> bobs = {"VASKCREW Capt-Bob-60-68-90",
                                           "VASKCREW Sci-Bob-25-72-60"};
    for (bool transfer : {false, true}) {
        SCOPED_TRACE(transfer ? "transfer" : "EVA");
        host.Unload();
        // The receiver of the transfer has a Bob of its own.
        ASSERT_TRUE(transfer ? LoadShips(DockedStationsScenario(bobs, {bobs[0]}))
                             : LoadStation(bobs) != nullptr);
        ASSERT_EQ(host.PressKey(OAPI_KEY_1), 1);
        EXPECT_EQ(Message(),
                  "Sci \"Bob\" aged 25 Selected for EVA or Transfer, please press \"E\" to EVA");
        ASSERT_EQ(host.PressKey(OAPI_KEY_E), 1);
        EXPECT_EQ(Message(), transfer ? "Transfer to docked ship Ok - Bob transfered"
                                      : "EVA OK - Bob left the ship");
        ASSERT_EQ(Crew().GetCrewCount(), 1);
        EXPECT_STREQ(Crew().GetCrewFunctionByIndex(0), "Capt");
        EXPECT_EQ(Crew().GetCrewAgeByIndex(0), 60);
        EXPECT_DOUBLE_EQ(EmptyMass(), kBaseMassKg + 90);

        const std::string vessel = transfer ? "VaskTISS2" : "Vask_Sci-Bob";
        ASSERT_NE(Vessel(vessel), nullptr);
        EXPECT_EQ(RecordInt(install.Read(transfer ? kTransferFile : kEvaFile), kRecordAge), 25);
        if (!transfer) {
            // Back into the airlock once his crew vessel shows him.
            ASSERT_TRUE(Place(vessel, kOutside));
            host.Step();
            ASSERT_TRUE(Place(vessel, kInsideBox));
        }
        host.Run(1.0);
        const std::string aboard = transfer ? "ISS2" : "ISS";
        EXPECT_EQ(Vessel(vessel), nullptr);
        EXPECT_EQ(Crew(aboard).GetCrewCount(), 2);
        EXPECT_EQ(Message(aboard), transfer ? "Sci \"Bob\" aged 25 was transfered to our ship"
                                            : "Sci \"Bob\" aged 25 entered into our ship");
    }
}

TEST_F(EvaLeaveTest, TurningStationPushesTheMemberAlongItsZAxis) {
    ASSERT_TRUE(
        LoadShips(ShipsScenario("ISS", {StationShip("ISS", {"RVEL 0 7000 0", "AROT 0 90 0"})})));
    struct Case {
        VECTOR3 turn; // rad/s about the station's axes
        double push;  // m/s along its +z axis
    };
    const Case cases[] = {
        {{0, 0, 0}, 0},       // not turning: the station's own velocity
        {{0.1, 0, 0}, 0.5},   // 0.1 rad/s about x adds 0.5 m/s
        {{0, -0.1, 0}, 0.5},  // about y, either way round
        {{0.1, 0.2, 0}, 1.5}, // the two add up
        {{0, 0, 0.3}, 0},     // a turn about z does not push
        {{-0.1, 0, 0.3}, 0.5},
    };
    ShuttlePB* station = Station("ISS");
    CrewManager& crew = Crew();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        const std::string name = "M" + std::to_string(index++);
        ASSERT_EQ(crew.AddCrewMember(name.c_str(), 30, 70, 70, ""), 1);
        station->SetAngularVel(c.turn);
        ASSERT_EQ(crew.EvaCrewMember(name.c_str()), EvaDone);
        const sim::Vessel* member = Vessel("Vask_" + name);
        ASSERT_NE(member, nullptr);
        const sim::Vessel* iss = Vessel("ISS");
        ExpectNear(member->vel - iss->vel, mul(iss->rot, _V(0, 0, c.push)), 1e-9);
        ExpectNear(member->pos, GlobalOf("ISS", kDoor));
    }
}

TEST_F(EvaLeaveTest, DoorRotationTurnsTheCrewVesselFromTheStationsOrientation) {
    ASSERT_TRUE(LoadShips(ShipsScenario("ISS", {StationShip("ISS", {"AROT 10 20 30"})})));
    CrewManager& crew = Crew();
    const VECTOR3 turn = {0.3, -0.2, 1.1};
    ASSERT_EQ(crew.SetAirlockDoor(kDoor, turn), 1);
    ASSERT_EQ(crew.AddCrewMember("Ann", 30, 70, 70, ""), 1);
    ASSERT_EQ(crew.EvaCrewMember("Ann"), EvaDone);
    ExpectNear(Vessel("Vask_Ann")->rot, RotateByDoorAngles(Vessel("ISS")->rot, turn));
}

TEST_F(EvaLeaveTest, FromALandedStationTheMemberLeavesStill) {
    // Standing on the Earth, the station's status record gives its height in vrot.x and
    // its attitude against the ground in arot: neither may become the member's spin or
    // attitude in free flight.
    ASSERT_TRUE(
        LoadShips(ShipsScenario("ISS", {Ship{"ISS",
                                             "KorvaneStation",
                                             {"STATUS Landed Earth", "POS -80.5 28.4", "HEADING 70",
                                              "VASKCREW Capt-John_Doe-35-70-80"}}})));
    CrewManager& crew = Crew();
    const VECTOR3 turn = {0.3, -0.2, 1.1};
    ASSERT_EQ(crew.SetAirlockDoor(kDoor, turn), 1);
    host.Step();
    const sim::Vessel* iss = Vessel("ISS");
    ASSERT_TRUE(iss->landed);
    ASSERT_EQ(crew.EvaCrewMember("John Doe"), EvaDone);

    const sim::Vessel* member = Vessel("Vask_Capt-John_Doe");
    ASSERT_NE(member, nullptr);
    EXPECT_FALSE(member->landed);
    ExpectNear(member->angVel, _V(0, 0, 0));
    ExpectNear(member->rot, RotateByDoorAngles(iss->rot, turn));
    ExpectNear(member->pos, GlobalOf("ISS", kDoor));
    ExpectNear(member->vel, iss->vel); // the ground's own speed, some 400 m/s here
    EXPECT_GT(length(iss->vel), 300);

    // From the door he drops to the ground beside the station and stands there, still.
    host.Run(10);
    EXPECT_TRUE(member->landed);
    ExpectNear(member->angVel, _V(0, 0, 0));
    EXPECT_LT(length(member->pos - iss->pos), 30);
}

TEST_F(EvaLeaveTest, AgeAndPulseOutsideTheSentLimitsAreReplaced) {
    ASSERT_TRUE(LoadStation());
    struct Case {
        const char* name;
        int age, pulse;
        int sentAge, sentPulse;
    };
    const Case cases[] = {
        {"Old", 130, 150, 41, 60},
        {"Edge", 120, 140, 120, 140},
        {"Past", 121, 141, 41, 60},
        {"Dead", 1, 0, 1, 0},
    };
    CrewManager& crew = Crew();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(crew.AddCrewMember(c.name, c.age, c.pulse, 90, ""), 1);
        ASSERT_EQ(crew.EvaCrewMember(c.name), EvaDone);
        const std::string record = install.Read(kEvaFile);
        ASSERT_EQ(record.size(), kTransferRecordBytes);
        EXPECT_EQ(RecordInt(record, kRecordAge), c.sentAge);
        EXPECT_EQ(RecordInt(record, kRecordPulse), c.sentPulse);
        EXPECT_EQ(RecordInt(record, kRecordWeight), 90);

        // The crew vessel carries what it was sent.
        ASSERT_TRUE(Place(std::string("Vask_") + c.name, kOutside));
        host.Step();
        const sim::Attachment* data = DataPoint(Vessel(std::string("Vask_") + c.name));
        ASSERT_NE(data, nullptr);
        ExpectNear(data->pos, _V(c.sentAge, c.sentPulse, 90));
    }
}

TEST_F(EvaLeaveTest, RefusalsKeepTheRosterAndLeaveNoLastName) {
    ASSERT_TRUE(LoadStation());
    CrewManager& crew = Crew();
    const std::string longName(40, 'A');

    // With nobody aboard, a name that could never be a member's is refused first.
    EXPECT_EQ(crew.EvaCrewMember(longName.c_str()), NoSuchMember);
    EXPECT_EQ(crew.EvaCrewMember(nullptr), NoSuchMember);
    EXPECT_EQ(crew.EvaCrewMember("Ann"), NoCrewAboard);

    ASSERT_EQ(crew.AddCrewMember("Ann", 30, 70, 70, ""), 1);
    ASSERT_EQ(crew.AddCrewMember("Bob", 30, 70, 70, ""), 1);
    ASSERT_EQ(crew.EvaCrewMember("Bob"), EvaDone);
    ASSERT_STREQ(crew.GetLastEvaCrewName(), "Bob");
    const int vessels = host.VesselCount();
    const double mass = EmptyMass();

    struct Case {
        const char* why;
        const char* name;
        bool airlockOpen;
        EvaResult result;
    };
    const Case cases[] = {
        {"nobody of that name", "Eve", true, NoSuchMember},
        {"a name too long to be looked up", longName.c_str(), true, NoSuchMember},
        {"the airlock is closed", "Ann", false, AirlockClosed},
        {"a closed airlock is told before an unknown name", "Eve", false, AirlockClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(crew.DefineAirlock(c.airlockOpen ? 1 : 0, -1, 1, -6.8f, -4.8f, 15, 20), 1);
        EXPECT_EQ(crew.EvaCrewMember(c.name), c.result);
        EXPECT_STREQ(crew.GetLastEvaCrewName(), "");
        EXPECT_EQ(crew.GetCrewCount(), 1);
        EXPECT_EQ(EmptyMass(), mass);
        EXPECT_EQ(host.VesselCount(), vessels);
    }
}

// Without the crew vessel's class file the simulator would end when asked for the
// vessel; the station asks for none and the member stays aboard. The simulator looks in
// Config\Vessels first, then in Config.
TEST_F(EvaLeaveTest, WithoutTheCrewClassFileTheMemberStaysAboard) {
    ASSERT_TRUE(LoadStation());
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.AddCrewMember("Ann", 30, 70, 70, "Doc"), 1);
    const double mass = EmptyMass();
    const std::string cls = install.Read("Config/Vessels/Vask.cfg");
    install.Remove("Config/Vessels/Vask.cfg");
    install.Remove(kEvaFile);

    EXPECT_EQ(crew.EvaCrewMember("Ann"), CrewClassMissing);
    EXPECT_EQ(Vessel("Vask_Doc-Ann"), nullptr);
    EXPECT_FALSE(install.Exists(kEvaFile));
    EXPECT_EQ(crew.GetCrewCount(), 1);
    EXPECT_STREQ(crew.GetLastEvaCrewName(), "");
    EXPECT_EQ(EmptyMass(), mass);
    EXPECT_EQ(PublishedSeats(), 7);

    install.Write("Config/Vask.cfg", cls);
    EXPECT_NE(crew.EvaCrewMember("Ann"), CrewClassMissing);
}

// An exchange file that cannot be written leaves the member aboard: the crew vessel
// would not know him. A folder of the file's name stands for a file that cannot be
// written, for root too.
TEST_F(EvaLeaveTest, AnExchangeFileThatCannotBeWrittenKeepsTheMemberAboard) {
    for (const char* file : {kEvaFile, kTransferFile}) {
        SCOPED_TRACE(file);
        host.Unload();
        ASSERT_TRUE(LoadShips(file == kEvaFile ? ShipsScenario("ISS", {StationShip("ISS")})
                                               : DockedStationsScenario()));
        CrewManager& crew = Crew();
        ASSERT_EQ(crew.AddCrewMember("Ann", 30, 70, 70, "Doc"), 1);
        const double mass = EmptyMass();
        const int vessels = host.VesselCount();
        install.Remove(file);
        install.Write(std::string(file) + "/keep", "");

        EXPECT_EQ(crew.EvaCrewMember("Ann"), ExchangeFileError);
        EXPECT_EQ(host.VesselCount(), vessels);
        EXPECT_EQ(crew.GetCrewCount(), 1);
        EXPECT_EQ(EmptyMass(), mass);
        EXPECT_FALSE(crew.HasPendingTransfer());
        install.Remove(std::string(file) + "/keep");
        install.Remove(file);
    }
}

TEST_F(EvaLeaveTest, EvaIsRefusedWhenEveryNumberedNameIsTaken) {
    ASSERT_TRUE(LoadStation());
    install.Write("Config/Vessels/Marker.cfg", "Mass = 10\nSize = 1\n");
    std::string error;
    ASSERT_NE(host.Spawn("Vask_John_Doe", "Marker", "ISS", _V(0, 100, 0), &error), nullptr)
        << error;
    for (int i = 1; i <= 399; ++i)
        ASSERT_NE(host.Spawn("Vask_John_Doe." + std::to_string(i), "Marker", "ISS",
                             _V(0, 100, 2.0 * i), &error),
                  nullptr)
            << error;
    CrewManager& crew = Crew();
    ASSERT_EQ(crew.AddCrewMember("John Doe", 35, 70, 70, ""), 1);
    const int vessels = host.VesselCount();
    install.Remove(kEvaFile);

    EXPECT_EQ(crew.EvaCrewMember("John Doe"), CrewSystemError);
    EXPECT_EQ(host.VesselCount(), vessels);
    EXPECT_EQ(crew.GetCrewCount(), 1);
    EXPECT_STREQ(crew.GetLastEvaCrewName(), "");
    EXPECT_FALSE(install.Exists(kEvaFile)); // a refused request leaves no file behind

    // The last number is still a name of its own.
    ASSERT_TRUE(host.Delete("Vask_John_Doe.399"));
    host.Step();
    EXPECT_EQ(crew.EvaCrewMember("John Doe"), EvaDone);
    const sim::Vessel* member = Vessel("Vask_John_Doe.399");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->className, "Vask");
}

} // namespace
} // namespace crewtest
