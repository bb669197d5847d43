// The host's services to a module: meshes and visuals, input boxes, time and time
// acceleration, random numbers, the debug line, the HUD canvas and the event log.
#include "ProbeTest.h"
#include "sim/Hotkeys.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// These tests call the oapi functions and vessel methods as a module would, then read the outcome
// from the host's side: its state, its event log or its recorded HUD. The fixture loads a scenario
// with the single ship P, run by Probe, and keeps a pointer to that module object. Tests that need
// a vessel class of their own unload this scenario, register the class under the same name "Probe"
// and load again; from then on they leave the fixture's pointer alone. The key tests at the end
// need no host and check plain tables.
class ServicesTest : public probe::ProbeTest {
  protected:
    // The mesh files are written and the module chosen before the scenario is loaded. A failed
    // ASSERT here makes gtest skip the test body, so no test runs with a null p.
    void SetUp() override {
        install.Write("Meshes/Drum.msh", testsupport::kMeshFile);
        install.Write("Meshes/Junk.msh", "not a mesh\n");
        UseProbe();
        ASSERT_TRUE(LoadScenarioText("BEGIN_SHIPS\nP:Probe\n  RPOS 7000000 0 0\nEND\nEND_SHIPS\n"));
        p = host.Interface<probe::Probe>("P");
    }

    probe::Probe* p = nullptr;
};

TEST_F(ServicesTest, LoadedMeshesAreNewAndTheCallersToDelete) {
    // Every call a new mesh, an empty one for a file that is missing, no mesh file or
    // outside the installation: never null.
    const int before = host.MeshesHeldByModules();
    MESHHANDLE a = oapiLoadMesh("drum");
    MESHHANDLE b = oapiLoadMesh("Drum");
    // The handles of these three are not kept, so they stay counted: 2 + 3 = 5 meshes held after
    // the loop, and 3 once a and b are deleted. The counts are taken relative to the number held
    // before.
    const char* empties[] = {"Missing", "Junk", "..\\Scenarios\\One"};
    for (const char* name : empties)
        EXPECT_NE(oapiLoadMesh(name), nullptr) << name;
    EXPECT_NE(a, nullptr);
    EXPECT_NE(a, b) << "a mesh of its own each time";
    EXPECT_EQ(host.MeshesHeldByModules(), before + 5);
    oapiDeleteMesh(a);
    oapiDeleteMesh(b);
    EXPECT_EQ(host.MeshesHeldByModules(), before + 3);
}

TEST_F(ServicesTest, MeshesByIndex) {
    const sim::Vessel* v = host.Find("P");
    EXPECT_EQ(p->AddMesh("Drum"), 0u);
    MESHHANDLE drum = oapiLoadMesh("Drum");
    // Slot 0 is taken by AddMesh, so inserting at 24 grows the list to 25 entries, with 1 to 23
    // not present.
    EXPECT_EQ(p->InsertMesh(drum, 24), 24u) << "beyond the end: the gap stays empty";
    ASSERT_EQ(v->meshes.size(), 25u);
    EXPECT_FALSE(v->meshes[5].present);
    p->SetMeshVisibilityMode(24, MESHVIS_EXTERNAL);
    EXPECT_EQ(p->InsertMesh("Missing", 24), 24u) << "replaces what is there";
    // The slot keeps the name asked for even though no mesh could be loaded, so a test can tell a
    // failed load from an empty slot.
    EXPECT_EQ(v->meshes[24].name, "Missing");
    EXPECT_EQ(v->meshes[24].mesh, nullptr);
    EXPECT_TRUE(p->DelMesh(24));
    EXPECT_FALSE(p->DelMesh(24)) << "already gone";
    EXPECT_FALSE(p->DelMesh(99));
    // Slot 0 is still in use and 1 was never filled, so the new mesh goes there and not to 24 or
    // to the end of the list.
    EXPECT_EQ(p->AddMesh("Drum"), 1u) << "the first free slot";
    // The handle was loaded by this test and is still its own to delete, though the slot it was
    // inserted in has since been replaced and deleted.
    oapiDeleteMesh(drum);
}

TEST_F(ServicesTest, VisualAndItsRecordedTransforms) {
    // This is a pointer to the handle, not the handle itself. The same pointer is read again after
    // the visual is recreated and must then give the new handle, so a module may keep it.
    VISHANDLE* vis = oapiObjectVisualPtr(p->GetHandle());
    ASSERT_NE(vis, nullptr);
    ASSERT_EQ(*vis, p->visual);
    MESHGROUP_TRANSFORM mt{};
    mt.transform = MESHGROUP_TRANSFORM::ROTATE;
    mt.nmesh = 24;
    mt.ngrp = -1;
    mt.P.rotparam.axis = _V(1, 0, 0);
    mt.P.rotparam.angle = 0.5f;
    EXPECT_TRUE(p->MeshgroupTransform(*vis, mt));
    EXPECT_FALSE(p->MeshgroupTransform(nullptr, mt));

    ASSERT_TRUE(host.RecreateVisual("P"));
    EXPECT_NE(*vis, nullptr);
    EXPECT_EQ(*vis, p->visual);
    EXPECT_TRUE(p->MeshgroupTransform(*vis, mt));
    // Three transforms were asked for, but the one with a null visual was refused and leaves no
    // record. The two kept ones carry the number of the visual they were applied to, 1 before the
    // recreation and 2 after.
    ASSERT_EQ(host.MeshTransforms().size(), 2u);
    EXPECT_EQ(host.MeshTransforms()[0].visual, 1);
    EXPECT_EQ(host.MeshTransforms()[1].visual, 2);
    EXPECT_EQ(host.MeshTransforms()[1].transform.nmesh, 24);
    EXPECT_FLOAT_EQ(host.MeshTransforms()[1].transform.P.rotparam.angle, 0.5f);
}

// Handed to the box as its user data, so each box in a test can have its own record of calls and
// its own answer.
struct BoxCalls {
    std::vector<std::string> texts;
    bool accept = false;
};

// The return value decides what happens to the box: false refuses the entry and leaves it open
// (TypeText gives 0), true closes it (TypeText gives 1). The text is recorded in both cases, so
// refused entries count in texts too.
bool BoxCallback(void*, char* text, void* data) {
    auto* calls = static_cast<BoxCalls*>(data);
    calls->texts.push_back(text);
    return calls->accept;
}

TEST_F(ServicesTest, OneInputBoxAtATime) {
    BoxCalls first, second;
    char title[] = "Enter crew's age";
    EXPECT_EQ(host.TypeText("x"), -1) << "no box";
    oapiOpenInputBox(title, BoxCallback, nullptr, 30, &first);
    ASSERT_NE(host.OpenInputBox(), nullptr);
    EXPECT_EQ(host.OpenInputBox()->width, 30);
    EXPECT_EQ(host.PressKey(OAPI_KEY_K), -1) << "the box holds the keyboard";
    EXPECT_EQ(host.TypeText("7"), 0) << "refused";
    EXPECT_EQ(host.OpenInputBox()->title, "Enter crew's age")
        << "a refused entry keeps the box open";

    // Another box replaces it; the first one's callback is never called again.
    char other[] = "Another";
    oapiOpenInputBox(other, BoxCallback, nullptr, 4, &second);
    ASSERT_NE(host.OpenInputBox(), nullptr);
    EXPECT_EQ(host.OpenInputBox()->title, "Another");
    second.accept = true;
    EXPECT_EQ(host.TypeText("07"), 1);
    EXPECT_EQ(host.OpenInputBox(), nullptr) << "nothing waits behind it";
    // Entries reach the callback as text, unconverted: "07" keeps its leading zero.
    EXPECT_EQ(first.texts, (std::vector<std::string>{"7"}));
    EXPECT_EQ(second.texts, (std::vector<std::string>{"07"}));

    oapiOpenInputBox(title, BoxCallback, nullptr, 30, &first);
    EXPECT_TRUE(host.Escape());
    EXPECT_FALSE(host.Escape());
    EXPECT_EQ(first.texts.size(), 1u) << "escape calls nothing";

    const std::vector<std::string> events = EventLines();
    // Only the last six lines are compared, as the load has logged before them. They show that
    // replacing a box logs the closing of the old one before the opening of the new, and that the
    // refused "7" logs nothing.
    const std::vector<std::string> boxEvents(events.end() - 6, events.end());
    EXPECT_EQ(boxEvents,
              (std::vector<std::string>{"inputbox\tEnter crew's age\t30", "inputbox-closed",
                                        "inputbox\tAnother\t4", "inputbox-closed",
                                        "inputbox\tEnter crew's age\t30", "inputbox-closed"}));

    // A mouse click in the window closes the box without its callback, while running only.
    oapiOpenInputBox(title, BoxCallback, nullptr, 30, &first);
    host.SetPaused(true);
    EXPECT_FALSE(host.Click());
    EXPECT_NE(host.OpenInputBox(), nullptr) << "paused, the click does nothing";
    host.SetPaused(false);
    EXPECT_TRUE(host.Click());
    EXPECT_EQ(host.OpenInputBox(), nullptr);
    EXPECT_FALSE(host.Click());
    EXPECT_EQ(first.texts.size(), 1u) << "the click calls nothing";
}

TEST_F(ServicesTest, ABoxStaysOpenWhenTheVesselThatOpenedItEnds) {
    // As in the simulator: the box is the module's to look after. Enter then calls the
    // callback with the data it was given (here a record that outlives the vessel).
    static BoxCalls calls;
    // The record is static because a local class such as Opener cannot use its function's
    // automatic variables. It therefore keeps its contents if the test is repeated in one process,
    // and has to be reset here.
    calls = BoxCalls{};
    struct Opener : probe::Probe {
        using Probe::Probe;
        void clbkPostStep(double, double, double) override {
            char title[] = "Name?";
            // Without the flag every step would open a fresh box in place of the last, and the one
            // under test would not be the one first opened.
            if (!opened) oapiOpenInputBox(title, BoxCallback, nullptr, 20, &calls);
            opened = true;
        }
        bool opened = false;
    };
    host.Unload();
    host.RegisterModule(
        "Probe", [](OBJHANDLE h, int f) -> VESSEL* { return new Opener(h, f); }, &probe::Exit);
    ASSERT_TRUE(Load(testsupport::kTestScenario));
    // The class file has to exist before a Box can be spawned. The second vessel remains in the
    // scenario when P is deleted.
    install.Write("Config/Vessels/Box.cfg", "Mass = 10\n");
    std::string error;
    ASSERT_NE(host.Spawn("Other", "Box", "P", {0, 0, 50}, &error), nullptr) << error;
    host.Step();
    ASSERT_NE(host.OpenInputBox(), nullptr);
    ASSERT_TRUE(host.Delete("P"));
    // A deleted vessel is still there until the frame ends, so this step is what makes P go.
    host.Step();
    EXPECT_EQ(host.Find("P"), nullptr);
    ASSERT_NE(host.OpenInputBox(), nullptr) << "still open";
    calls.accept = true;
    EXPECT_EQ(host.TypeText("Bob"), 1);
    EXPECT_EQ(calls.texts, (std::vector<std::string>{"Bob"}));
}

TEST_F(ServicesTest, NoKeyReachesAVesselWhilePaused) {
    host.SetPaused(true);
    const double t = host.SimTime();
    host.Step();
    EXPECT_EQ(host.SimTime(), t) << "time stands still";
    EXPECT_EQ(host.PressKey(OAPI_KEY_K), -1);
    host.SetPaused(false);
    EXPECT_EQ(host.PressKey(OAPI_KEY_K), 1);
}

TEST_F(ServicesTest, TimeAccelerationAndSystemTime) {
    // Two steps of 0.1 s real time, the first at acceleration 1 and the second at 10, give 0.1 +
    // 1.0 = 1.1 s of simulated time but only 0.2 s of system time.
    host.SetStepLength(0.1);
    host.Step();
    EXPECT_NEAR(oapiGetSimStep(), 0.1, 1e-15);
    oapiSetTimeAcceleration(10);
    host.Step();
    EXPECT_NEAR(oapiGetSimStep(), 1.0, 1e-12) << "step = real step x acceleration";
    EXPECT_NEAR(oapiGetSimTime(), 1.1, 1e-12);
    EXPECT_NEAR(oapiGetSysTime(), 0.2, 1e-12) << "system time runs unaccelerated";
    EXPECT_EQ(host.Run(5), 5);
    EXPECT_DOUBLE_EQ(oapiGetTimeAcceleration(), 10);
    oapiSetTimeAcceleration(1e9);
    EXPECT_DOUBLE_EQ(oapiGetTimeAcceleration(), 100000) << "clamped to the simulator's range";
    // Requests are recorded as the module made them, before clamping: 1e9 appears here although
    // 100000 is in force.
    EXPECT_EQ(host.WarpRequests(), (std::vector<double>{10, 1e9}));
    EXPECT_TRUE(HasEvent("warp\t10"));
    // No step has run since the second request, so the last one the vessel saw is still 0.1 x 10.
    EXPECT_EQ(p->steps.back().simdt, 1.0);
}

TEST_F(ServicesTest, RandomNumbersRepeatForASeed) {
    auto draw = [] {
        std::vector<double> v;
        for (int i = 0; i < 5; ++i)
            v.push_back(oapiRand());
        return v;
    };
    host.SetSeed(7);
    const std::vector<double> first = draw();
    // Seeding again restarts the sequence; without it the second draw would go on from the sixth
    // number.
    host.SetSeed(7);
    EXPECT_EQ(draw(), first);
    for (double x : first) {
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 1);
    }
}

TEST_F(ServicesTest, DebugLineIsLoggedWhenItChanges) {
    // The module writes straight into this buffer and makes no call to announce it, so the host
    // can notice a change only by looking, which the test has it do by stepping.
    char* line = oapiDebugString();
    std::strcpy(line, "Oxygen low");
    host.Step();
    host.Step();
    std::strcpy(line, "");
    host.Step();
    EXPECT_EQ(host.DebugLine(), "");
    int debugEvents = 0;
    // A search that may only match at position 0 is a test for the prefix. Two events are expected
    // from three steps: the text appearing, nothing for the step where it stayed the same, and the
    // text being cleared.
    for (const std::string& e : EventLines())
        if (e.rfind("debug\t", 0) == 0) ++debugEvents;
    EXPECT_EQ(debugEvents, 2);
    EXPECT_TRUE(HasEvent("debug\tOxygen low"));
    // A full buffer without its terminator is read as 256 characters, no further.
    std::memset(line, 'x', 256);
    host.Step();
    EXPECT_EQ(host.DebugLine().size(), 256u);
}

TEST_F(ServicesTest, HudCanvasRecordsTextColourAndAlignment) {
    struct Painter : probe::Probe {
        using Probe::clbkDrawHUD;
        using Probe::Probe;
        bool clbkDrawHUD(int, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) override {
            skp->Text(10, 20, "first", 5);
            // The lowest byte is red, as in a Windows COLORREF, so 0x0080FF is logged as FF8000 in
            // red, green, blue order.
            skp->SetTextColor(0x0080FF);
            skp->SetTextAlign(oapi::Sketchpad::CENTER);
            // With a width of 800 this lands at x = 400. The count of 7 ends the text just before
            // the tab, which would otherwise add a column to the tab-separated line.
            skp->Text(hps->W / 2, 40, "centred\tand cut here", 7);
            skp->Text(0, 60, "short", 99); // a count past the end stops at the end
            return true;
        }
    };
    host.Unload();
    host.RegisterModule(
        "Probe", [](OBJHANDLE h, int f) -> VESSEL* { return new Painter(h, f); }, &probe::Exit);
    host.SetHudSize(800, 600);
    ASSERT_TRUE(Load(testsupport::kTestScenario));
    const std::vector<sim::HudText>& texts = host.DrawHud();
    ASSERT_EQ(texts.size(), 3u);
    // The first text was drawn before any setting was changed, so it shows the defaults, 00FF00
    // and left. The later two keep the colour and alignment set between them.
    EXPECT_EQ(sim::FormatHud(texts), "10\t20\t00FF00\tL\tfirst\n"
                                     "400\t40\tFF8000\tC\tcentred\n"
                                     "0\t60\tFF8000\tC\tshort\n");
    host.Step();
    // The same painter has now drawn twice: texts carried over would make six, and a carried-over
    // colour would show FF8000 on the first.
    EXPECT_EQ(host.LastHud().size(), 3u) << "each frame starts empty";
    EXPECT_EQ(host.LastHud()[0].colour, 0x00FF00u) << "and with the HUD's colour";
}

TEST_F(ServicesTest, FramesOfChangingLengthsRecordTheirOwnTexts) {
    // The canvas keeps the strings of earlier frames for reuse; what a frame records must
    // still be its own texts, whatever was longer or shorter before.
    struct Painter : probe::Probe {
        using Probe::clbkDrawHUD;
        using Probe::Probe;
        bool clbkDrawHUD(int, const HUDPAINTSPEC*, oapi::Sketchpad* skp) override {
            // The three frames come round in turn, and null entries are skipped, so the last of
            // them draws nothing at all.
            for (const char* text : frames[frame % 3])
                if (text) skp->Text(0, 0, text, static_cast<int>(std::strlen(text)));
            ++frame;
            return true;
        }
        const char* frames[3][3] = {{"a rather long first text of the frame", "b", nullptr},
                                    {"c", "a second text longer than anything before", "e"},
                                    {nullptr, nullptr, nullptr}};
        int frame = 0;
    };
    host.Unload();
    host.RegisterModule(
        "Probe", [](OBJHANDLE h, int f) -> VESSEL* { return new Painter(h, f); }, &probe::Exit);
    ASSERT_TRUE(Load(testsupport::kTestScenario));
    const std::vector<std::vector<std::string>> expected = {
        {"a rather long first text of the frame", "b"},
        {"c", "a second text longer than anything before", "e"},
        {},
    };
    // Two rounds make six frames, so the long texts are also recorded after an empty frame. No
    // step may be added between loading and this loop: a step draws a frame as well, which would
    // move the painter's counter out of line with the expected list.
    for (int round = 0; round < 2; ++round)
        for (const auto& frame : expected) {
            std::vector<std::string> texts;
            for (const sim::HudText& t : host.DrawHud())
                texts.push_back(t.text);
            EXPECT_EQ(texts, frame) << "round " << round;
        }
}

TEST_F(ServicesTest, OnlyAVessel3IsAskedForItsHud) {
    // The host draws as the simulator's external graphics clients do: through VESSEL3's
    // Sketchpad callback, never the device-context form; a VESSEL2 class (version 1) gets
    // no HUD call at all.
    struct OldPainter final : VESSEL2 {
        using VESSEL2::VESSEL2;
        // Counts the calls to the device-context form, which must stay at 0 both for the steps and
        // for the explicit draw.
        void clbkDrawHUD(int, const HUDPAINTSPEC*, HDC) override { ++calls; }
        int calls = 0;
    };
    // Static so that the creation function, a lambda without captures that converts to a plain
    // function pointer, can still hand the object to the test.
    static OldPainter* painter = nullptr;
    host.Unload();
    // The exit function casts back to OldPainter before deleting, because VESSEL has no virtual
    // destructor to find the right one.
    host.RegisterModule(
        "Probe", [](OBJHANDLE h, int f) -> VESSEL* { return painter = new OldPainter(h, f); },
        [](VESSEL* v) { delete static_cast<OldPainter*>(v); });
    ASSERT_TRUE(Load(testsupport::kTestScenario));
    ASSERT_NE(painter, nullptr);
    host.Step(2);
    EXPECT_TRUE(host.DrawHud().empty());
    EXPECT_EQ(painter->calls, 0);
    host.Unload();
    painter = nullptr;

    host.RegisterModule("Probe", &probe::Init, &probe::Exit);
    ASSERT_TRUE(Load(testsupport::kTestScenario));
    // Clears what was logged while loading, so the list below holds just the step and the draw.
    // The step accounts for the first clbkDrawHUD, after both step callbacks, and DrawHud for the
    // second.
    probe::Log().clear();
    host.Step();
    host.DrawHud();
    EXPECT_EQ(probe::Log(), (std::vector<std::string>{"P:clbkPreStep", "P:clbkPostStep",
                                                      "P:clbkDrawHUD", "P:clbkDrawHUD"}));
}

TEST_F(ServicesTest, StepsDrawNoFrameWhenFramesAreDrawnApart) {
    host.SetHudEveryStep(false);
    probe::Log().clear();
    host.Step(3);
    host.SetHudEveryStep(true);
    // Other callbacks may well be logged during these steps; the HUD call alone must be absent.
    for (const std::string& entry : probe::Log())
        EXPECT_EQ(entry.find("clbkDrawHUD"), std::string::npos) << entry;
    // With drawing switched back on, the HUD call comes last in a step, so it is the final entry
    // of the log.
    host.Step();
    EXPECT_EQ(probe::Log().back(), "P:clbkDrawHUD");
}

TEST_F(ServicesTest, HandlesOfVesselsThatLeftAnswerNothing) {
    install.Write("Config/Vessels/Box.cfg", "Mass = 10\n");
    std::string error;
    sim::Vessel* box = host.Spawn("B", "Box", "P", {0, 0, 10}, &error);
    ASSERT_NE(box, nullptr) << error;
    // The handle is the vessel's own address, and it is kept past the vessel's end on purpose: the
    // host has to answer for an address that is no longer, or never was, a vessel.
    OBJHANDLE handle = box;
    EXPECT_NE(oapiGetVesselInterface(handle), nullptr);
    ASSERT_TRUE(host.Delete("B"));
    EXPECT_NE(oapiGetVesselInterface(handle), nullptr) << "until the frame ends";
    host.Step();
    EXPECT_EQ(oapiGetVesselInterface(handle), nullptr);
    // Starts as "x" so that the empty string afterwards proves the call wrote to the buffer and
    // did not just leave it alone.
    char name[16] = "x";
    oapiGetObjectName(handle, name, sizeof name);
    EXPECT_STREQ(name, "");
    int local = 0;
    EXPECT_EQ(oapiGetVesselInterface(&local), nullptr) << "never a vessel";
    EXPECT_NE(oapiGetVesselInterface(host.Find("P")), nullptr);
    // The name left with the vessel; names are found without regard to case.
    EXPECT_EQ(host.Find("b"), nullptr);
    // Spawning under "b" succeeds only because "B" has left, and both spellings then find the new
    // vessel.
    ASSERT_NE(host.Spawn("b", "Box", "P", {0, 0, 20}, &error), nullptr) << error;
    EXPECT_EQ(host.Find("B"), host.Find("b"));
    EXPECT_EQ(oapiGetVesselByName(const_cast<char*>("B")), host.Find("b"));
}

} // namespace

namespace {

// The simulator's own keys, which it acts on first and still passes on.
TEST(SimulatorHotkeys, TheSimulatorsOwnKeysAreKnown) {
    const struct {
        DWORD key;
        bool shift, ctrl;
        bool simulators;
    } cases[] = {
        {OAPI_KEY_S, false, true, true},   // quicksave: the station's fuel refill too
        {OAPI_KEY_F6, false, false, true}, // options: the station's crew page too
        {OAPI_KEY_F8, false, false, true}, // panel mode: the station's settings page too
        {OAPI_KEY_F3, false, false, true},
        {OAPI_KEY_P, false, true, true},
        {OAPI_KEY_F5, false, false, false},
        {OAPI_KEY_S, false, false, false},
        {OAPI_KEY_F8, true, false, false},
        {OAPI_KEY_ADD, false, false, true}, // full thrust while held: the station's next dock
        {OAPI_KEY_UP, false, false, true},  // the panel's shift: the station's cargo slots
        {OAPI_KEY_ADD, false, true, false}, // bound (main thrust), but not one that is said
    };
    // A null answer means the key is not one of those listed as the simulator's. Modifiers count:
    // F8 alone is known but Shift+F8 is not, and Ctrl+S is known but S alone is not.
    for (const auto& c : cases)
        EXPECT_EQ(sim::SimulatorHotkey(c.key, c.shift, c.ctrl, false) != nullptr, c.simulators)
            << c.key << (c.ctrl ? " ctrl" : "") << (c.shift ? " shift" : "");

    // The whole key map, for the station's second keys: bound or not, modifiers exact.
    const struct {
        // This table covers a wider question than the one above: the Add key with Ctrl is bound
        // yet gives null there, so neither function can stand in for the other.
        DWORD key;
        bool shift, ctrl, alt;
        bool bound;
    } map[] = {
        {OAPI_KEY_F6, false, false, false, true},
        {OAPI_KEY_6, false, false, false, false},
        {OAPI_KEY_F1, false, false, true, true},
        {OAPI_KEY_F6, true, false, false, false},
        {OAPI_KEY_U, false, true, false, false},
        {OAPI_KEY_S, false, true, false, true},
        {OAPI_KEY_R, false, true, true, true},
        {OAPI_KEY_I, false, false, false, false},
        {OAPI_KEY_NUMPAD8, false, false, false, true},
        {OAPI_KEY_NUMPAD7, false, false, false, false},
    };
    // Exact modifiers work both ways: F6 is bound and Shift+F6 is not, while S is bound here only
    // together with Ctrl.
    for (const auto& m : map)
        EXPECT_EQ(sim::SimulatorBindsKey(m.key, m.shift, m.ctrl, m.alt), m.bound)
            << m.key << (m.shift ? " shift" : "") << (m.ctrl ? " ctrl" : "")
            << (m.alt ? " alt" : "");
}

} // namespace
