// The installed stand-in crew vessel module as the crew system meets it: an EVA vessel
// takes its member from the exchange file and shows him only once it has left the
// door; a crew vessel from a scenario shows him at once and saves him again; the keys
// move the crew vessel that has the focus; its HUD shows the way to the airlock box.
#include "EvaStationTest.h"

#include <sstream>

namespace crewtest {
namespace {

class CrewVesselTest : public EvaStationTest {
  protected:
    // The block of one vessel in a saved scenario.
    static std::string Block(const std::string& saved, const std::string& header) {
        const size_t start = saved.find(header + "\n");
        if (start == std::string::npos) return "";
        return saved.substr(start, saved.find("END\n", start) - start);
    }
};

TEST_F(CrewVesselTest, EvaVesselShowsItsMemberOnceMoreThanTwoMetresFromTheDoor) {
    // The station moves fast; what counts is the distance from it.
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS", {"RVEL 0 7000 0", "VASKCREW Doc-Ann-33-72-61"})})));
    ASSERT_EQ(Crew().EvaCrewMember("Ann"), EvaDone);
    const std::string member = "Vask_Doc-Ann";
    host.Run(5.0);
    ASSERT_NE(Vessel(member), nullptr);
    EXPECT_EQ(Vessel(member)->toParent.size(), 1u);
    EXPECT_EQ(Vessel(member)->meshes.at(0).name, "vask/vaskMED");

    ASSERT_TRUE(Place(member, kDoor + _V(0, 0, 1.9)));
    host.Step();
    EXPECT_EQ(DataPoint(Vessel(member)), nullptr);

    ASSERT_TRUE(Place(member, kDoor + _V(0, 0, 2.1)));
    host.Step();
    const sim::Attachment* data = DataPoint(Vessel(member));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->toParent);
    EXPECT_FALSE(data->loose);
    ExpectNear(data->pos, _V(33, 72, 61));
    EXPECT_EQ(Vessel(member)->toParent.size(), 2u);

    // Shown once: back at the door the point stays, and no second one comes.
    ASSERT_TRUE(Place(member, kDoor + _V(0, 0, 30)));
    host.Step();
    EXPECT_EQ(Vessel(member)->toParent.size(), 2u);
}

TEST_F(CrewVesselTest, MemberPushedOutByATurningStationFloatsClearOnHisOwn) {
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS", {"VROT 5.729577951 0 0", "VASKCREW -Ann-30-70-70"})})));
    ASSERT_EQ(Crew().EvaCrewMember("Ann"), EvaDone);
    host.Run(3.5); // 0.5 m/s: not yet 2 m out
    EXPECT_EQ(DataPoint(Vessel("Vask_Ann")), nullptr);
    host.Run(1.0);
    EXPECT_NE(DataPoint(Vessel("Vask_Ann")), nullptr);
}

TEST_F(CrewVesselTest, RecordForAnotherVesselIsNotTaken) {
    ASSERT_TRUE(
        LoadShips(ShipsScenario("ISS", {StationShip("ISS", {"VASKCREW Capt-Bob-50-80-90"})})));
    ASSERT_EQ(Crew().EvaCrewMember("Bob"), EvaDone);
    std::string error;
    ASSERT_NE(host.Spawn("Vask_Ann", "Vask", "ISS", kDoor, &error), nullptr) << error;
    ASSERT_TRUE(Place("Vask_Ann", kOutside));
    host.Step();
    const sim::Attachment* data = DataPoint(Vessel("Vask_Ann"));
    ASSERT_NE(data, nullptr);
    ExpectNear(data->pos, _V(30, 70, 70)); // the module's default member
    EXPECT_EQ(Vessel("Vask_Ann")->meshes.at(0).name, "vask/vask");
}

TEST_F(CrewVesselTest, ScenarioCrewVesselsShowTheirMemberAtOnceAndSaveHim) {
    ASSERT_TRUE(LoadShips(ShipsScenario("ISS", {StationShip("ISS"),
                                                Ship{"Vask_Sci-Eve",
                                                     "Vask",
                                                     {"STATUS Orbiting Earth", "RPOS 6771000 300 0",
                                                      "MEMBER 28 66 58", "MESH vask/vaskSCI"}},
                                                CrewShip("Vask_Max", "6771000 310 0", "")})));
    const sim::Attachment* eve = DataPoint(Vessel("Vask_Sci-Eve"));
    ASSERT_NE(eve, nullptr);
    ExpectNear(eve->pos, _V(28, 66, 58));
    EXPECT_EQ(Vessel("Vask_Sci-Eve")->meshes.at(0).name, "vask/vaskSCI");
    EXPECT_TRUE(Vessel("Vask_Sci-Eve")->unknownLines.empty());
    const sim::Attachment* max = DataPoint(Vessel("Vask_Max"));
    ASSERT_NE(max, nullptr);
    ExpectNear(max->pos, _V(30, 70, 70));

    const std::string saved = host.SaveText();
    const std::string block = Block(saved, "Vask_Sci-Eve:Vask");
    EXPECT_NE(block.find("\n  MEMBER 28 66 58\n"), std::string::npos) << block;
    EXPECT_NE(block.find("\n  MESH vask/vaskSCI\n"), std::string::npos) << block;
    EXPECT_NE(block.find("\n  RPOS "), std::string::npos) << block;

    // Loaded back, the member is the same and comes aboard as he would have.
    ASSERT_TRUE(ReloadScenarioText(saved));
    ASSERT_NE(DataPoint(Vessel("Vask_Sci-Eve")), nullptr);
    ExpectNear(DataPoint(Vessel("Vask_Sci-Eve"))->pos, _V(28, 66, 58));
    ASSERT_TRUE(Place("Vask_Sci-Eve", kInsideBox));
    StepOneScan();
    ASSERT_EQ(Crew().GetCrewCount(), 1);
    EXPECT_STREQ(Crew().GetCrewNameByIndex(0), "Eve");
    EXPECT_EQ(Crew().GetCrewAgeByIndex(0), 28);
}

TEST_F(CrewVesselTest, SavedTransferVesselKeepsTheMemberItWasGiven) {
    ASSERT_TRUE(LoadShips(DockedStationsScenario({"VASKCREW Capt-John_Doe-35-70-80"})));
    ASSERT_EQ(Crew("ISS").EvaCrewMember("John Doe"), TransferDone);
    const std::string block = Block(host.SaveText(), "VaskTISS2:Vask");
    EXPECT_NE(block.find("\n  MEMBER 35 70 80\n"), std::string::npos) << block;
}

TEST_F(CrewVesselTest, KeysMoveTheCrewVesselThatHasTheFocus) {
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS"), Ship{"Vask_Ann",
                                         "Vask",
                                         {"STATUS Orbiting Earth", "RPOS 6771000 300 0",
                                          "RVEL 1 2 3", "AROT 0 90 0", "MEMBER 30 70 70"}}})));
    ASSERT_TRUE(host.Focus("Vask_Ann"));
    const sim::Vessel* ann = Vessel("Vask_Ann");
    const VECTOR3 drift = ann->vel;
    struct Case {
        DWORD key;
        VECTOR3 push; // m/s, in the crew vessel's own frame
    };
    const Case cases[] = {
        {OAPI_KEY_UP, {0, 0, 0.2}},    {OAPI_KEY_DOWN, {0, 0, -0.2}},
        {OAPI_KEY_RIGHT, {0.2, 0, 0}}, {OAPI_KEY_LEFT, {-0.2, 0, 0}},
        {OAPI_KEY_ADD, {0, 0.2, 0}},   {OAPI_KEY_SUBTRACT, {0, -0.2, 0}},
    };
    VECTOR3 expected = drift;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(host.PressKey(c.key), 1);
        EXPECT_EQ(host.PressKey(c.key), 1);
        expected = expected + mul(ann->rot, c.push * 2);
        ExpectNear(ann->vel, expected, 1e-9);
    }
    // Space stops him against the station, whatever his drift.
    ASSERT_EQ(host.PressKey(OAPI_KEY_UP), 1);
    ASSERT_EQ(host.PressKey(OAPI_KEY_RIGHT), 1);
    EXPECT_EQ(host.PressKey(OAPI_KEY_SPACE), 1);
    ExpectNear(ann->vel, Vessel("ISS")->vel, 1e-9);
    EXPECT_EQ(host.PressKey(OAPI_KEY_A), 0);

    // Flown back into the airlock with the key that pushes him along the station's +z,
    // he comes aboard and the focus goes back to the station.
    ASSERT_TRUE(Place("Vask_Ann", kDoor + _V(0, 0, -3.0)));
    const VECTOR3 towardsBox = tmul(ann->rot, mul(Vessel("ISS")->rot, _V(0, 0, 1)));
    const Case* best = &cases[0];
    for (const Case& c : cases)
        if (dotp(c.push, towardsBox) > dotp(best->push, towardsBox)) best = &c;
    ASSERT_GT(dotp(best->push, towardsBox), 0.19);
    ASSERT_EQ(host.PressKey(best->key), 1);
    host.Run(20.0);
    EXPECT_EQ(Vessel("Vask_Ann"), nullptr);
    EXPECT_EQ(Crew().GetCrewCount(), 1);
    EXPECT_EQ(host.FocusVessel()->name, "ISS");
}

// The crew vessel's HUD: the texts of one frame, joined by line ends.
std::string HudOf(sim::Host& host) {
    std::string all;
    for (const sim::HudText& t : host.DrawHud())
        all += t.text + "\n";
    return all;
}

TEST_F(CrewVesselTest, HudShowsTheWayToTheActiveDocksAirlockBox) {
    ASSERT_TRUE(LoadShips(
        ShipsScenario("ISS", {StationShip("ISS", {"RVEL 0 7000 0", "VASKCREW Doc-Ann-33-72-61"}),
                              StationShip("Far", {}, "6771000 0 900")})));
    ASSERT_EQ(Crew().EvaCrewMember("Ann"), EvaDone);
    host.Step();
    ASSERT_TRUE(host.Focus("Vask_Doc-Ann"));
    std::string hud = HudOf(host);
    EXPECT_NE(hud.find("CREW MEMBER ON EVA: Vask_Doc-Ann\n"), std::string::npos) << hud;
    EXPECT_NE(hud.find("Nearest station: ISS "), std::string::npos) << hud;
    EXPECT_NE(hud.find("Active dock: 1 (airlock open, 8 seats free)"), std::string::npos) << hud;
    EXPECT_NE(hud.find("INSIDE the airlock box: go more than 2 m from the door first"),
              std::string::npos)
        << hud;

    // Out of the box below dock 1 and stopped there: 4 m to its centre, straight ahead.
    ASSERT_TRUE(Place("Vask_Doc-Ann", _V(0, -5.8, 13.5)));
    host.Step();
    hud = HudOf(host);
    EXPECT_NE(hud.find("To the airlock box: 4.0 m\n  x +0.0 m (Right/Left)  y +0.0 m (+/-)  z "
                       "+4.0 m (Up/Down)\n"),
              std::string::npos)
        << hud;
    EXPECT_NE(hud.find("Speed against ISS: 0.00 m/s"), std::string::npos) << hud;
    EXPECT_NE(hud.find("Outside the airlock box\n"), std::string::npos) << hud;

    // Another active dock moves the box the HUD points to.
    Station("ISS")->ChangeActiveDock(1);
    Station("ISS")->ChangeActiveDock(1);
    hud = HudOf(host);
    EXPECT_NE(hud.find("Active dock: 3 (airlock open"), std::string::npos) << hud;
    EXPECT_NE(hud.find("z -41.0..-36.3"), std::string::npos) << hud;
}

} // namespace
} // namespace crewtest
