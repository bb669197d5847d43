// The station's sound connection seen from outside: station-sim runs a scenario in a
// scratch installation, with the stand-in engine loaded as a plug-in or not, and the
// test reads the connection log and the engine's call log that the run leaves.
#include "sound/SoundTestKit.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// A copy of the demo installation with a scenario of `stations` stations named ISS1,
// ISS2, ... and, when given, an engine build laid in as Modules/Plugin/Tembrel.so.
class SoundRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("sound-run-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(root_);
        fs::copy(STATION_INSTALL_DIR, root_, fs::copy_options::recursive);
        fs::remove(root_ / "Modules/Plugin/Tembrel.so");
    }
    void TearDown() override { fs::remove_all(root_); }

    void LayEngine(const std::string& build) {
        fs::create_directories(root_ / "Modules/Plugin");
        fs::copy_file(build, root_ / "Modules/Plugin/Tembrel.so",
                      fs::copy_options::overwrite_existing);
    }

    void WriteScenario(int stations) {
        std::ofstream scn(root_ / "Scenarios/SoundTest.scn");
        scn << "BEGIN_DESC\nsound test\nEND_DESC\n\nBEGIN_FOCUS\n  Ship ISS1\nEND_FOCUS\n\n"
               "BEGIN_SHIPS\n";
        for (int n = 1; n <= stations; ++n)
            scn << "ISS" << n << ":ShuttlePB\n  STATUS Orbiting Earth\n  RPOS "
                << 6800000 + 1000 * n << " 0 0\n  RVEL 0 7600 0\nEND\n";
        scn << "END_SHIPS\n";
    }

    // Runs the scenario; returns the runner's exit code.
    int Run(bool withEngine) {
        const std::string command =
            std::string("'") + STATION_BINARY_DIR + "/station-sim' --root '" + root_.string() +
            "'" + (withEngine ? " --plugin Tembrel" : "") + " Scenarios/SoundTest.scn > '" +
            (root_ / "run.out").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string RunOutput() const { return ReadText(root_ / "run.out"); }
    fs::path Log() const { return root_ / "Tembrel_Log.txt"; }
    fs::path Calls() const { return root_ / "Tembrel_Calls.txt"; }

    fs::path root_;
};

TEST_F(SoundRun, WithoutTheEngineEachStationLogsErr01AndNothingIsCalled) {
    // The engine lies in the installation, but the simulator was not asked to load it:
    // the station must not load it on its own.
    LayEngine(soundtest::kEnginePath);
    WriteScenario(2);
    ASSERT_EQ(Run(false), 0) << RunOutput();
    EXPECT_EQ(LogMessages(Log()), (std::vector<std::string>{kNotInstalled, kNotInstalled}));
    EXPECT_TRUE(
        ReadText(Log()).starts_with("Tembrel Log Started\n*****************************\n\n----"));
    EXPECT_FALSE(fs::exists(Calls()));
}

TEST_F(SoundRun, EngineLackingAFunctionIsLoggedAndNeverAskedForAnIdentifier) {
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
        fs::remove(Log());
        LayEngine(soundtest::EngineWithout(c.missing));
        ASSERT_EQ(Run(true), 0) << RunOutput();
        EXPECT_EQ(LogMessages(Log()), std::vector<std::string>{c.entry});
        // The station is silent: not even its welcome message reaches the engine.
        EXPECT_FALSE(fs::exists(Calls()));
    }
}

TEST_F(SoundRun, EngineGetsReplacementsAndOptionsInOrderAndNoWelcomeSound) {
    LayEngine(soundtest::kEnginePath);
    WriteScenario(2);
    ASSERT_EQ(Run(true), 0) << RunOutput();
    std::vector<std::string> expected = RegistrationCalls("ISS1", 0);
    const std::vector<std::string> second = RegistrationCalls("ISS2", 1);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(ReadLines(Calls()), expected);
    EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(SoundRun, StationWithIdentifier60GetsNoCalls) {
    LayEngine(soundtest::kEnginePath);
    WriteScenario(61);
    ASSERT_EQ(Run(true), 0) << RunOutput();
    const std::vector<std::string> calls = ReadLines(Calls());
    ASSERT_EQ(calls.size(), 60 * RegistrationCalls("", 0).size() + 1);
    EXPECT_EQ(calls.back(), "GetVesselSoundID3(\"ISS61\") = 60");
}

TEST_F(SoundRun, LogHoldsAtMost101EntriesPerModuleLoadAndIsAppendedToByTheNext) {
    WriteScenario(105);
    ASSERT_EQ(Run(false), 0) << RunOutput();
    EXPECT_EQ(LogMessages(Log()).size(), 101u);
    // A new run is a new module load: it appends to the log without a second header.
    ASSERT_EQ(Run(false), 0) << RunOutput();
    EXPECT_EQ(LogMessages(Log()).size(), 202u);
    const std::string log = ReadText(Log());
    EXPECT_EQ(log.find("Tembrel Log Started"), 0u);
    EXPECT_EQ(log.find("Tembrel Log Started", 1), std::string::npos);
}

} // namespace
