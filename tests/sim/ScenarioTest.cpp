// Scenario files through the host: what a vessel module is handed, what the host keeps
// of lines nobody knows, the host's own vessel lines, class files, and broken files.
#include "ProbeTest.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The tests write a scenario into the installation, load it through the host, and compare the
// vessels, the saved text or the error with what was written. SetUp runs before a load: it lays
// down the class files and registers the probe, so that a Probe vessel runs module code while Box,
// Fuel and Legacy are built from their files alone. What a module was handed is read from the
// probe's own lines, and what the host made of it from the record that host.Find returns. Saved
// text is loaded again to show that nothing changes on the way.
class ScenarioTest : public probe::ProbeTest {
  protected:
    void SetUp() override {
        // The keys are in mixed case on purpose, and there are no touchdown points, so a landed
        // Box stands on the default ones.
        install.Write("Config/Vessels/Box.cfg", "; a plain box\nmass = 1000\nSIZE = 2\n");
        // The backslashed class name ZOLB\Cargos\Fuel leads to this path. The tank numbers skip 3,
        // so reading stops after 500 and 250. The words after a semicolon must not become part of
        // a value: the mesh name is to be "Drum".
        install.Write("Config/Vessels/ZOLB/Cargos/Fuel.cfg",
                      "ClassName = Fuel\n"
                      "MeshName = Drum ; the drum\n"
                      "Mass = 800\n"
                      "ZoDescription = Spare fuel tank\n"
                      "BEGIN_ATTACHMENT\n"
                      "P 0 0.5 0  0 1 0  0 0 1  ZOLBCG\n"
                      "C 0 -0.5 0  0 -1 0  0 0 1  ZOLBCG LOOSE\n"
                      "END_ATTACHMENT\n"
                      "PropellantResource1 = 500\n"
                      "PropellantResource2 = 250 0.9\n"
                      "PropellantResource4 = 100 ; after a gap: not read\n");
        // This one lies in Config itself and not in Config/Vessels, to test the second place where
        // a class is looked for.
        install.Write("Config/Legacy.cfg", "Mass = 5\n");
        // Fuel names this mesh; without the file its mesh entry would hold a name but no mesh.
        install.Write("Meshes/Drum.msh", testsupport::kMeshFile);
        UseProbe();
    }
};

// The probe reads its block to the end and passes each line on to ParseScenarioLineEx, so one load
// shows both what the module received and what the default parser turned down.
TEST_F(ScenarioTest, AModuleGetsItsBlockCleanedAndTheHostKeepsWhatNobodyKnew) {
    install.Write("Scenarios/Lines.scn", "BEGIN_SHIPS\n"
                                         "B:Probe\n"
                                         "  ; a comment line\n"
                                         "  RPOS 7000000 1 2   ; where it is\n"
                                         "\n"
                                         "\tFOO bar  1\n"
                                         "  RPOS not numbers\n"
                                         "END\n"
                                         "END_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Lines.scn"));
    auto* b = host.Interface<probe::Probe>("B");
    // Comment and blank lines come as empty lines, as the simulator hands them.
    EXPECT_EQ(b->lines, (std::vector<std::string>{"", "RPOS 7000000 1 2", "", "FOO bar  1",
                                                  "RPOS not numbers"}));
    // The first RPOS was understood and is not kept. The second has the right keyword but no
    // numbers, so it counts as unknown just as FOO does. The empty lines are not kept either.
    EXPECT_EQ(host.Find("B")->unknownLines,
              (std::vector<std::string>{"FOO bar  1", "RPOS not numbers"}));
    // The z of 2 is from the first RPOS; the malformed one after it must leave the position alone.
    EXPECT_NEAR(host.Find("B")->pos.z, 2, 1e-12);
}

TEST_F(ScenarioTest, SaveLoadSaveGivesTheSameText) {
    install.Write("Scenarios/Full.scn",
                  "BEGIN_DESC\nSeveral vessels.\n  Indented text stays.\nEND_DESC\n"
                  "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.25\nEND_ENVIRONMENT\n"
                  "BEGIN_FOCUS\n  Ship B\nEND_FOCUS\n"
                  "BEGIN_CAMERA\n  TARGET B\nEND_CAMERA\n"
                  "BEGIN_SHIPS\n"
                  "A:Probe\n  RPOS 7000000.1234 -5 3\n  RVEL 1 2 3\n  AROT 180 -45.5 -180\n"
                  "  VROT 0.1 0 -0.2\n  DOCKINFO 0:1,B\nEND\n"
                  "B:Probe\n  RPOS 7000000 -5 7\n  DOCKINFO 1:0,A\nEND\n"
                  "C:Probe\n  RPOS 7000000 -7 3\n  ATTACHED 0:0,A\nEND\n"
                  "F:ZOLB\\Cargos\\Fuel\n  STATUS Landed Earth\n  POS -80.5 28.25\n  HEADING 90\n"
                  "  PRPLEVEL 0:0.5 1:0.125\n  AFCMODE 24\nEND\n"
                  "L:Legacy\nEND\n"
                  "END_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Full.scn"));
    const std::string first = host.SaveText();
    install.Write("Scenarios/Again.scn", first);
    ASSERT_TRUE(Load("Scenarios/Again.scn"));
    EXPECT_EQ(host.SaveText(), first);

    // The parts that must have survived.
    for (const char* part :
         {"  Indented text stays.\n", "  System Sol\n", "  Date MJD 51982.2500000000\n",
          "BEGIN_CAMERA\n  TARGET B\nEND_CAMERA\n", "  Ship B\n", "  DOCKINFO 0:1,B\n",
          "  ATTACHED 0:0,A\n", "F:ZOLB\\Cargos\\Fuel\n  STATUS Landed Earth\n",
          "  POS -80.5000000 28.2500000\n  HEADING 90.00\n",
          "  AFCMODE 24\n  PRPLEVEL 0:0.500000 1:0.125000\n", "  AROT 180.000 -45.500 180.000\n",
          "  VROT 0.1000 0.0000 -0.2000\n", "  PROBE_VALUE 42\n"})
        EXPECT_NE(first.find(part), std::string::npos) << part << "\nin:\n" << first;
}

// The simulator empties every tank of a vessel it reads from a scenario and fills it from
// PRPLEVEL alone, and saves only what holds something: a host that kept the class file's
// full tank gave a station fuel it lacks there. Its other lines as the simulator writes
// them: no VROT for a vessel that hardly turns, the aerodynamic mode as AFCMODE only.
TEST_F(ScenarioTest, TanksHoldWhatTheirBlockGivesAndASaveWritesOnlyWhatSays) {
    install.Write(
        "Scenarios/Tanks.scn",
        "BEGIN_SHIPS\n"
        "E:ZOLB\\Cargos\\Fuel\n  RPOS 7000000 0 0\n  VROT 0.001 0 0\n  ADCTRL 24\nEND\n"
        "P:ZOLB\\Cargos\\Fuel\n  RPOS 7000000 0 50\n  PRPLEVEL 1:0.25 0:0\n  VROT 0 0.5 0\n"
        "END\nEND_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Tanks.scn"));
    const auto tanks = [&](const char* name) {
        VESSEL* v = host.Interface<VESSEL>(name);
        return std::vector<double>{v->GetPropellantMass(v->GetPropellantHandleByIndex(0)),
                                   v->GetPropellantMass(v->GetPropellantHandleByIndex(1))};
    };
    EXPECT_EQ(tanks("E"), (std::vector<double>{0, 0})) << "no PRPLEVEL: empty";
    EXPECT_EQ(tanks("P"), (std::vector<double>{0, 62.5}));
    EXPECT_EQ(host.Interface<VESSEL>("E")->GetADCtrlMode(), 0u) << "ADCTRL is no key";
    std::string error;
    ASSERT_NE(host.Spawn("N", "ZOLB\\Cargos\\Fuel", "E", _V(0, 0, 90), &error), nullptr) << error;
    EXPECT_EQ(tanks("N"), (std::vector<double>{500, 250})) << "made while running: full";

    const std::string saved = host.SaveText();
    const std::vector<std::string> e = testsupport::SavedBlock(saved, "E:ZOLB\\Cargos\\Fuel");
    for (const std::string& line : e)
        for (const char* left : {"PRPLEVEL", "VROT", "ADCTRL", "AFCMODE"})
            EXPECT_EQ(line.find(left), std::string::npos) << line;
    const std::vector<std::string> p = testsupport::SavedBlock(saved, "P:ZOLB\\Cargos\\Fuel");
    EXPECT_NE(std::find(p.begin(), p.end(), "  PRPLEVEL 1:0.250000"), p.end());
    EXPECT_NE(std::find(p.begin(), p.end(), "  VROT 0.0000 0.5000 0.0000"), p.end());
}

// Docked and attached vessels are put where their ports meet, as the simulator builds the
// group: the file's RPOS and AROT of the second vessel are not used.
TEST_F(ScenarioTest, BoundVesselsArePlacedByTheirPortsNotByTheFile) {
    UseProbe();
    install.Write("Scenarios/Bound.scn", "BEGIN_SHIPS\n"
                                         "A:Probe\n  RPOS 7000000 0 0\n  DOCKINFO 0:0,B\nEND\n"
                                         "B:Probe\n  RPOS 7000500 30 -20\n  AROT 10 20 30\nEND\n"
                                         "C:Probe\n  RPOS 6000000 0 0\n  ATTACHED 0:0,A\nEND\n"
                                         "END_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Bound.scn"));
    const sim::Vessel* b = host.Find("B");
    // A's port 0 at z +2 facing +z; B's port 0 the same, so B is turned half round
    // about y and stands 4 m ahead.
    EXPECT_NEAR(b->pos.x, 7000000, 1e-6);
    EXPECT_NEAR(b->pos.y, 0, 1e-6);
    EXPECT_NEAR(b->pos.z, 4, 1e-6);
    EXPECT_NEAR(b->rot.m33, -1, 1e-9);
    EXPECT_NEAR(b->rot.m22, 1, 1e-9);
    // C's parent point (0,-1,0) meets A's child point (0,1,0), their directions opposed.
    const sim::Vessel* c = host.Find("C");
    EXPECT_NEAR(c->pos.x, 7000000, 1e-6);
    EXPECT_NEAR(c->pos.y, 2, 1e-6);
    EXPECT_NEAR(c->pos.z, 0, 1e-6);
}

// A landed station with a vessel docked to it that comes first in the list, as a deletion
// or a load leaves them: the group stands on the station, where its block puts it. The
// host once built the group from the first vessel and made it the root, so the station
// was put into the docked vessel's orbit (loaded) or took off with it (docked while
// running), and a save loaded back wrote it orbiting.
TEST_F(ScenarioTest, ALandedStationCarriesWhatIsDockedToItWhateverTheOrder) {
    const std::string station = "A:Probe\n  STATUS Landed Earth\n  POS 10 20\n  HEADING 30\n";
    const struct {
        const char* what;
        std::string ships;
        bool dockWhileRunning;
    } cases[] = {
        {"docked in the file",
         "B:Probe\n  RPOS 9000000 0 0\n  DOCKINFO 0:0,A\nEND\n" + station +
             "  DOCKINFO 0:0,B\nEND\n",
         false},
        {"docked while running", "B:Probe\n  RPOS 9000000 0 0\nEND\n" + station + "END\n", true},
    };
    constexpr double kDeg = 3.14159265358979323846 / 180;
    const auto block = [](const std::string& save, const std::string& name) {
        const size_t from = save.find(name + ":Probe\n");
        return from == std::string::npos ? "" : save.substr(from, save.find("END\n", from) - from);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        install.Write("Scenarios/Pair.scn", "BEGIN_SHIPS\n" + c.ships + "END_SHIPS\n");
        ASSERT_TRUE(Load("Scenarios/Pair.scn"));
        std::string error;
        if (c.dockWhileRunning) {
            ASSERT_TRUE(host.Dock("A", 0, "B", 0, &error)) << error;
        }
        host.Step(3);
        const sim::Vessel* a = host.Find("A");
        EXPECT_TRUE(a->landed && a->root == a);
        EXPECT_NEAR(a->lng, 10 * kDeg, 1e-9);
        EXPECT_NEAR(a->lat, 20 * kDeg, 1e-9);
        EXPECT_TRUE(host.Find("B")->landed);
        EXPECT_EQ(host.Find("B")->root, a);

        const std::string first = host.SaveText();
        EXPECT_NE(block(first, "A")
                      .find("  STATUS Landed Earth\n  POS 10.0000000 20.0000000\n"
                            "  HEADING 30.00\n"),
                  std::string::npos)
            << first;
        install.Write("Scenarios/Again.scn", first);
        ASSERT_TRUE(Load("Scenarios/Again.scn"));
        const std::string second = host.SaveText();
        EXPECT_EQ(block(second, "A"), block(first, "A"));
        EXPECT_NE(block(second, "B").find("  STATUS Orbiting Earth\n"), std::string::npos)
            << second;
        EXPECT_EQ(host.Find("B")->root, host.Find("A"));
    }
}

// Values far beyond any orbit: a position was once written cut to 63 characters and
// loaded back as another number, and a turn rate too large to square made the attitude
// NaN after one step. Every digit is written, and a vector that the motion cannot use,
// or a port number that no int holds, is refused like any line the host does not know.
TEST_F(ScenarioTest, HugeValuesAreSavedWholeOrRefused) {
    // The limits differ by use. Squaring 1e120 gives 1e240, which a double holds, but 1e300
    // squared is beyond its range of about 1.8e308. A port of 3e9 is above the largest 32-bit int,
    // 2147483647.
    install.Write("Scenarios/Huge.scn", "BEGIN_SHIPS\nA:Probe\n  RPOS 1e120 0 0\nEND\n"
                                        "B:Probe\n  RPOS 7000000 0 0\n  VROT 1e300 1e300 0\n"
                                        "  DOCKINFO 0:1e308,A\n  ATTACHED 0:3e9,A\nEND\n"
                                        "END_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Huge.scn"));
    // The attitude is checked after a step because a turn rate does its harm only when the motion
    // is integrated.
    host.Step();
    // Exact equality holds even after the step: doubles near 1e120 are more than 1e103 apart, so a
    // small movement is lost in rounding.
    EXPECT_EQ(Vessel("A")->pos.x, 1e120);
    EXPECT_TRUE(std::isfinite(Vessel("B")->rot.m11)) << Vessel("B")->rot.m11;
    const std::vector<std::string>& unknown = Vessel("B")->unknownLines;
    for (const char* line : {"VROT 1e300 1e300 0", "DOCKINFO 0:1e308,A", "ATTACHED 0:3e9,A"})
        EXPECT_NE(std::find(unknown.begin(), unknown.end(), line), unknown.end()) << line;

    const std::string first = host.SaveText();
    install.Write("Scenarios/Again.scn", first);
    ASSERT_TRUE(Load("Scenarios/Again.scn"));
    // In plain decimals this number has 121 digits before the point, and the exact comparison
    // fails if the text loses a digit that matters.
    EXPECT_EQ(Vessel("A")->pos.x, 1e120);
    EXPECT_EQ(host.SaveText(), first);
}

TEST_F(ScenarioTest, GenericVesselsComeFromTheirClassFiles) {
    install.Write("Scenarios/Cargo.scn",
                  "BEGIN_SHIPS\nF:ZOLB\\Cargos\\Fuel\nEND\nL:Legacy\nEND\nX:Box\nEND\nEND_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Cargo.scn"));
    VESSEL* f = host.Interface<VESSEL>("F");
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->GetClassName(), "ZOLB\\Cargos\\Fuel");
    EXPECT_DOUBLE_EQ(f->GetEmptyMass(), 800);
    EXPECT_DOUBLE_EQ(f->GetMass(), 800) << "no PRPLEVEL: the tanks start empty";
    EXPECT_EQ(f->GetPropellantCount(), 2u);
    EXPECT_DOUBLE_EQ(f->GetPropellantMaxMass(f->GetPropellantHandleByIndex(1)), 250);
    ASSERT_EQ(f->AttachmentCount(true), 1u);
    ASSERT_EQ(f->AttachmentCount(false), 1u);
    EXPECT_STREQ(f->GetAttachmentId(f->GetAttachmentHandle(true, 0)), "ZOLBCG");
    VECTOR3 pos, dir, rot;
    f->GetAttachmentParams(f->GetAttachmentHandle(true, 0), pos, dir, rot);
    EXPECT_DOUBLE_EQ(pos.y, 0.5);
    EXPECT_DOUBLE_EQ(rot.z, 1);
    EXPECT_FALSE(host.Find("F")->toChild[0]->loose) << "the simulator has no LOOSE word";
    EXPECT_EQ(f->GetAttachmentHandle(true, 1), nullptr);
    ASSERT_EQ(host.Find("F")->meshes.size(), 1u);
    EXPECT_EQ(host.Find("F")->meshes[0].name, "Drum");
    EXPECT_NE(host.Find("F")->meshes[0].mesh, nullptr);
    EXPECT_DOUBLE_EQ(host.Interface<VESSEL>("L")->GetEmptyMass(), 5) << "Config\\CLASS.cfg";
    EXPECT_DOUBLE_EQ(host.Interface<VESSEL>("X")->GetSize(), 2) << "keys in any case";
}

TEST_F(ScenarioTest, BrokenScenariosAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason; // part of the error
    } const cases[] = {
        {"BEGIN_SHIPS\nA:Nowhere\nEND\nEND_SHIPS\n",
         "vessel A: Config\\Vessels\\Nowhere.cfg: vessel class file not found"},
        {"BEGIN_SHIPS\nA:Box\n  RPOS 1 2 3\nEND_SHIPS\n", "vessel A has no END line"},
        {"BEGIN_SHIPS\nA:Box\nEND\n", "BEGIN_SHIPS without END_SHIPS"},
        // Without a colon the class is the name: "A Box" has no class file.
        {"BEGIN_SHIPS\nA Box\nEND\nEND_SHIPS\n", "Config\\Vessels\\A Box.cfg: vessel class file"},
        // The class is taken as it stands after the colon.
        {"BEGIN_SHIPS\nA: Box\nEND\nEND_SHIPS\n", "Config\\Vessels\\ Box.cfg: vessel class file"},
        {"BEGIN_SHIPS\nA:Box\nEND\n\nB:Box\nEND\nEND_SHIPS\n",
         "line 4: a blank line in BEGIN_SHIPS is a vessel without a name"},
        {"BEGIN_ENVIRONMENT\n  Body Vulcan\nEND_ENVIRONMENT\n", "unknown body \"Vulcan\""},
        {"BEGIN_SHIPS\nA:Box\nEND\na:Box\nEND\nEND_SHIPS\n", "the name a is taken"},
        {"BEGIN_ENVIRONMENT\n  Body Moon\nEND_ENVIRONMENT\nBEGIN_SHIPS\nA:Box\n  STATUS Orbiting "
         "Mars\nEND\nEND_SHIPS\n",
         "body Mars is not the scenario's body Moon"},
        {"hello\n", "line 1: unexpected line"},
    };
    for (const Case& c : cases) {
        install.Write("Scenarios/Bad.scn", c.text);
        std::string error;
        // The host is emptied first, so that the count of 0 below speaks for this load and not for
        // an earlier one.
        host.Unload();
        EXPECT_FALSE(host.Load(install.Root(), "Scenarios/Bad.scn", &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error;
        // Several cases fail after a sound vessel A, such as the one whose second vessel is called
        // a. A refused file must not leave that first vessel behind.
        EXPECT_EQ(host.VesselCount(), 0);
    }
    std::string error;
    EXPECT_FALSE(host.Load(install.Root(), "Scenarios/Missing.scn", &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST_F(ScenarioTest, TheBodyComesFromTheEnvironmentOrTheFirstStatus) {
    install.Write("Scenarios/Moon.scn",
                  "BEGIN_SHIPS\nA:Box\n  STATUS Landed Moon\n  POS 0 90\nEND\nEND_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/Moon.scn"));
    EXPECT_EQ(host.BodyName(), "Moon");
    // POS is longitude, then latitude, so 0 90 is the north pole and the height lies along y: the
    // Moon's radius of 1737400 m plus the 2 m.
    EXPECT_NEAR(host.Find("A")->pos.y, 1737400 + 2, 1e-6)
        << "at the pole, on the simulator's default touchdown points 2 m below the COG";
    EXPECT_NE(oapiGetObjectByName(const_cast<char*>("moon")), nullptr);
}

TEST_F(ScenarioTest, VesselsCreatedWhileRunning) {
    install.Write("Scenarios/One.scn", "BEGIN_SHIPS\nA:Box\n  RPOS 7000000 0 0\nEND\nEND_SHIPS\n");
    ASSERT_TRUE(Load("Scenarios/One.scn"));
    VESSEL* a = host.Interface<VESSEL>("A");

    // The status is filled from A first, so the fields the test does not set, such as the
    // reference body, are valid. The version goes in before the call because it tells the callee
    // which layout it was given.
    VESSELSTATUS2 landed{};
    landed.version = 2;
    a->GetStatusEx(&landed);
    landed.status = 1;
    landed.surf_lng = 0.5;
    landed.surf_lat = -0.25;
    OBJHANDLE h = oapiCreateVesselEx("F1", "ZOLB\\Cargos\\Fuel", &landed);
    ASSERT_NE(h, nullptr);
    VESSEL* f1 = oapiGetVesselInterface(h);
    // Contact is expected straight after creation, with no step in between.
    EXPECT_TRUE(f1->GroundContact());
    VESSELSTATUS2 check{};
    check.version = 2;
    f1->GetStatusEx(&check);
    EXPECT_EQ(check.status, 1);
    EXPECT_NEAR(check.surf_lng, 0.5, 1e-12);
    EXPECT_NEAR(check.surf_lat, -0.25, 1e-12);

    VESSELSTATUS free;
    a->GetStatus(free);
    free.fuel = 0.5;
    free.flag[0] = 2; // the fuel level is applied only when asked for
    OBJHANDLE h2 = oapiCreateVessel("F2", "ZOLB\\Cargos\\Fuel", free);
    ASSERT_NE(h2, nullptr);
    // The first tank holds 500, and a level of 0.5 makes that 250.
    EXPECT_DOUBLE_EQ(oapiGetVesselInterface(h2)->GetPropellantMass(
                         oapiGetVesselInterface(h2)->GetPropellantHandleByIndex(0)),
                     250)
        << "the status's fuel level fills the first tank";

    EXPECT_EQ(oapiCreateVessel("f2", "Box", free), nullptr) << "the name is taken";
    EXPECT_EQ(oapiCreateVessel("Earth", "Box", free), nullptr) << "the body's name";
    EXPECT_EQ(oapiCreateVessel("with space", "Box", free), nullptr);
    // The fuel field still says 0.5. With the flag cleared it must be ignored, which gives 500 +
    // 250 = 750.
    free.flag[0] = 0;
    OBJHANDLE h3 = oapiCreateVessel("F3", "ZOLB\\Cargos\\Fuel", free);
    ASSERT_NE(h3, nullptr);
    EXPECT_DOUBLE_EQ(oapiGetVesselInterface(h3)->GetTotalPropellantMass(), 750)
        << "without the flag the tanks start full";
    // A, F1, F2 and F3. The three refused names added nothing, and unlike a missing class they do
    // not end the simulator.
    EXPECT_EQ(host.VesselCount(), 4);
    EXPECT_TRUE(HasEvent("create\tF1\tZOLB\\Cargos\\Fuel"));
    EXPECT_FALSE(host.Ended());

    // A class without a file ends the simulator; a name that would leave the
    // installation is no file either.
    for (const char* cls : {"Nothing\\Here", "..\\..\\Box"}) {
        // The class tried before has ended the host, so the next one needs a fresh load.
        host.Unload();
        ASSERT_TRUE(Load("Scenarios/One.scn"));
        EXPECT_EQ(oapiCreateVessel("G", cls, free), nullptr) << cls;
        EXPECT_TRUE(host.Ended()) << cls;
        EXPECT_NE(host.EndReason().find("vessel class file not found"), std::string::npos)
            << host.EndReason();
        const double t = host.SimTime();
        host.Step();
        EXPECT_EQ(host.SimTime(), t) << "nothing runs after the end";
    }
}

} // namespace
