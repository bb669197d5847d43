// The station's sounds through the headless host, and once through station-sim: the
// shipped station module runs a scenario in a scratch installation, with the stand-in
// engine loaded as a plug-in or not, and the test reads the connection log and the
// engine's call log left behind.
#include "sim/Host.h"
#include "support/RunStationSim.h"
#include "support/Scenario.h"
#include "support/StationTest.h"
#include "sound/SoundTestKit.h"
#include "station/ShuttlePB.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using soundtest::LogMessages;
using soundtest::ReadLines;
using soundtest::ReadText;

const std::string kNotInstalled = "ERR01= Vessel->ConnectToTembrelDLL3: Unable to connect to "
                                  "Tembrel 3.5 - not installed or activated";

// The calls of one station's connection: its identifier, the ten stock replacements and
// the eight engine options, in that order.
std::vector<std::string> RegistrationCalls(const std::string& vessel, int id) {
    const std::string i = std::to_string(id);
    std::vector<std::string> calls = {"GetVesselSoundID3(\"" + vessel + "\") = " + i};
    const char* const files[] = {"aircond",   "ambiance1", "ambiance2", "ambiance3", "ambiance4",
                                 "ambiance5", "ambiance6", "ambiance7", "ambiance8", "ambiance9"};
    int stock = 14;
    for (const char* file : files)
        calls.push_back("ReplaceStockTembrel3(" + i + ", \"Sound\\ZAZUROZ\\" + file + ".wav\", " +
                        std::to_string(stock++) + ") = 1");
    const int options[][2] = {{14, 1}, {3, 0}, {1, 0}, {9, 0}, {12, 0}, {16, 0}, {17, 0}, {8, 0}};
    for (const auto& o : options)
        calls.push_back("SoundOption3(" + i + ", " + std::to_string(o[0]) + ", " +
                        std::to_string(o[1]) + ") = 1");
    return calls;
}

// A copy of the demo installation without an engine in Modules/Plugin until a test lays
// one in, and a scenario of stations named ISS1, ISS2, ...
class StationSounds : public testsupport::StationTest {
  protected:
    void SetUp() override {
        install.Remove("Modules/Plugin/" + testsupport::ModuleFile("Tembrel"));
    }

    void LayEngine(const std::string& build) {
        fs::create_directories(install.Path("Modules/Plugin"));
        fs::copy_file(build, install.Path("Modules/Plugin/" + testsupport::ModuleFile("Tembrel")),
                      fs::copy_options::overwrite_existing);
    }

    void WriteScenario(int stations) {
        std::string ships;
        for (int n = 1; n <= stations; ++n)
            ships += testsupport::OrbitingShip("ISS" + std::to_string(n), "KorvaneStation",
                                               {"RVEL 0 7600 0"}, 0, 0, 6800000 + 1000 * n);
        install.Write(testsupport::kTestScenario, testsupport::Scenario(ships));
    }

    // Opens the installation, loads the engine plug-in when asked, then the scenario.
    void Load(bool withEngine) {
        std::string error;
        ASSERT_TRUE(host.Open(install.Root(), &error)) << error;
        if (withEngine) {
            ASSERT_TRUE(host.LoadPlugin("Tembrel", &error)) << error;
        }
        ASSERT_TRUE(host.LoadScenario(testsupport::kTestScenario, &error)) << error;
    }

    // Runs the scenario with station-sim and a script; answers the exit code.
    int RunRunner(const std::string& options, const std::string& script) {
        install.Write("sound.script", script);
        std::vector<std::string> args = {"--root", install.Root()};
        std::istringstream words(options);
        for (std::string word; words >> word;)
            args.push_back(word);
        for (const char* arg : {"--script", "sound.script", testsupport::kTestScenario})
            args.push_back(arg);
        const std::string out = install.Path("runner-out.txt");
        return testsupport::RunStationSim(install.Root(), args, out, out);
    }

    int SoundId(const std::string& station) const {
        const ShuttlePB* s = host.Interface<ShuttlePB>(station);
        return s ? s->Sounds().Id() : -999;
    }

    // A dock change posts one message on the focus station.
    void PostMessages(int count) {
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(host.PressKey(OAPI_KEY_ADD), 1);
    }

    fs::path Log() const { return install.Path("Tembrel_Log.txt"); }
    fs::path Calls() const { return install.Path("Tembrel_Calls.txt"); }
};

TEST_F(StationSounds, WithoutTheEngineEachStationLogsErr01AndStaysSilent) {
    // The engine lies in the installation, but the simulator was not asked to load it:
    // the station must not load it on its own.
    LayEngine(soundtest::kEnginePath);
    WriteScenario(2);
    Load(false);
    EXPECT_EQ(SoundId("ISS1"), -1);
    EXPECT_EQ(SoundId("ISS2"), -1);
    PostMessages(2);
    host.Step(3);
    EXPECT_EQ(LogMessages(Log()), (std::vector<std::string>{kNotInstalled, kNotInstalled}));
    EXPECT_TRUE(
        ReadText(Log()).starts_with("Tembrel Log Started\n*****************************\n\n----"));
    EXPECT_FALSE(fs::exists(Calls()));
}

TEST_F(StationSounds, EngineLackingAFunctionIsLoggedAndNeverCalled) {
    struct Case {
        const char* missing;
        const char* entry;
    };
    const Case cases[] = {
        {"SetFrequency",
         "ERR02= ConnectToTembrelDLL3: Unable to find routines missing Tembrel3.5 ?"},
        {"GetVesselSoundID3", "ERR03= unable to connect to GetMyID, Older Tembrel.dll ?"},
    };
    WriteScenario(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        host.Unload();
        fs::remove(Log());
        LayEngine(soundtest::EngineWithout(c.missing));
        Load(true);
        EXPECT_EQ(SoundId("ISS1"), -1);
        PostMessages(1);
        EXPECT_EQ(LogMessages(Log()), std::vector<std::string>{c.entry});
        EXPECT_FALSE(fs::exists(Calls()));
    }
}

TEST_F(StationSounds, EachStationRegistersReplacementsAndOptionsAndTheWelcomeIsSilent) {
    LayEngine(soundtest::kEnginePath);
    WriteScenario(2);
    Load(true);
    EXPECT_EQ(SoundId("ISS1"), 0);
    EXPECT_EQ(SoundId("ISS2"), 1);
    // Both welcome messages were posted before the connection, so no wave was loaded.
    std::vector<std::string> expected = RegistrationCalls("ISS1", 0);
    const std::vector<std::string> second = RegistrationCalls("ISS2", 1);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(ReadLines(Calls()), expected);
    EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(StationSounds, MessagesGoRoundSlots50To52) {
    LayEngine(soundtest::kEnginePath);
    WriteScenario(1);
    Load(true);
    const size_t registration = ReadLines(Calls()).size();
    // Four messages within one step: the fourth takes the first slot again.
    PostMessages(4);
    std::vector<std::string> calls = ReadLines(Calls());
    ASSERT_GE(calls.size(), registration);
    calls.erase(calls.begin(), calls.begin() + static_cast<long>(registration));
    std::vector<std::string> expected;
    for (int slot : {50, 51, 52, 50}) {
        const std::string s = std::to_string(slot);
        expected.push_back("LoadVesselWaveTembrel3(0, " + s +
                           ", \"Sound\\ZAZUROZ\\ding.wav\", 8) = 1");
        expected.push_back("PlayVesselWaveTembrel3(0, " + s + ", 0, 255, 0) = 1");
    }
    EXPECT_EQ(calls, expected);
}

TEST_F(StationSounds, StationWithIdentifier60IsNeverCalledAgain) {
    LayEngine(soundtest::kEnginePath);
    WriteScenario(61);
    Load(true);
    EXPECT_EQ(SoundId("ISS61"), 60);
    ASSERT_TRUE(host.Focus("ISS61"));
    PostMessages(1);
    const std::vector<std::string> calls = ReadLines(Calls());
    ASSERT_EQ(calls.size(), 60 * RegistrationCalls("", 0).size() + 1);
    EXPECT_EQ(calls.back(), "GetVesselSoundID3(\"ISS61\") = 60");
}

TEST_F(StationSounds, LogHoldsAtMost101EntriesPerModuleLoadAndTheNextLoadAppends) {
    WriteScenario(105);
    Load(false);
    EXPECT_EQ(LogMessages(Log()).size(), 101u);
    // Unloading closes the station module; loaded again it starts counting anew and
    // appends to the log without a second header.
    host.Unload();
    Load(false);
    EXPECT_EQ(LogMessages(Log()).size(), 202u);
    const std::string log = ReadText(Log());
    EXPECT_EQ(log.find("Tembrel Log Started"), 0u);
    EXPECT_EQ(log.find("Tembrel Log Started", 1), std::string::npos);
}

} // namespace

TEST_F(StationSounds, RunnerLoadsTheEngineOnlyWhenAskedBeforeTheScenario) {
    LayEngine(soundtest::kEnginePath);
    WriteScenario(1);
    ASSERT_EQ(RunRunner("", "key NumPlus\n"), 0);
    EXPECT_EQ(LogMessages(Log()), std::vector<std::string>{kNotInstalled});
    EXPECT_FALSE(fs::exists(Calls()));

    fs::remove(Log());
    ASSERT_EQ(RunRunner("--plugin Tembrel", "key NumPlus\n"), 0);
    std::vector<std::string> expected = RegistrationCalls("ISS1", 0);
    expected.push_back("LoadVesselWaveTembrel3(0, 50, \"Sound\\ZAZUROZ\\ding.wav\", 8) = 1");
    expected.push_back("PlayVesselWaveTembrel3(0, 50, 0, 255, 0) = 1");
    EXPECT_EQ(ReadLines(Calls()), expected);
    EXPECT_FALSE(fs::exists(Log()));
}
