// The demo tour as a fixed point: two runs give the same bytes, and what a run gives is
// what tests/golden/tour/ holds. The outputs are the runner's standard output (the HUD
// pages as terminal text, the vessel lists and the scenario as the tour saves it), the
// --log file and the --save file.
//
// A change that alters what the tour shows updates the golden files on purpose:
//
//     cmake --build build --target update-golden
//
// then review `git diff tests/golden` and commit the new files with the change.
#include "support/GoldenFile.h"
#include "support/RunStationSim.h"
#include "support/TempInstall.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// What one run of the tour leaves, by the name of its golden file.
struct TourOutputs {
    std::string out;    // tour.out: standard output
    std::string log;    // tour.log: --log
    std::string saved;  // tour.scn: --save
    std::string errors; // standard error, expected empty
    int exitCode = -1;
};

struct OutputFile {
    const char* name;
    std::string TourOutputs::*text;
};
const OutputFile kOutputFiles[] = {
    {"tour.out", &TourOutputs::out},
    {"tour.log", &TourOutputs::log},
    {"tour.scn", &TourOutputs::saved},
};

const std::string kGoldenFolder = testsupport::GoldenFolder() + "tour/";

// The tour on a fresh copy of the demo installation, started from a folder of its own
// that receives the files it writes.
TourOutputs RunTour() {
    testsupport::TempInstall install;
    testsupport::TempInstall work;
    install.CopyDemo();
    TourOutputs outputs;
    outputs.exitCode = testsupport::RunStationSim(
        work.Root(),
        {"--root", install.Root(), "--script", STATION_SOURCE_DIR "/demo/tour.script", "--log",
         "tour.log", "--save", "tour.scn", "Scenarios/Crewed.scn"},
        work.Path("tour.out"), work.Path("err.txt"));
    outputs.out = work.Read("tour.out");
    outputs.log = work.Read("tour.log");
    outputs.saved = work.Read("tour.scn");
    outputs.errors = work.Read("err.txt");
    return outputs;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where two texts part: the first differing line of each, with its number, so that a
// failure says what changed without printing 80 kB of terminal text.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "the same lines, different line ends";
        if (!moreA || !moreB || lineA != lineB)
            return "line " + std::to_string(number) +
                   ":\n  expected: " + (moreA ? lineA : "(end)") +
                   "\n  actual:   " + (moreB ? lineB : "(end)");
    }
}

void ExpectRunSucceeded(const TourOutputs& run) {
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    for (const OutputFile& file : kOutputFiles)
        EXPECT_FALSE((run.*file.text).empty()) << file.name << " is empty";
}

TEST(TourDeterminism, TwoRunsGiveTheSameBytes) {
    const TourOutputs first = RunTour();
    const TourOutputs second = RunTour();
    ExpectRunSucceeded(first);
    for (const OutputFile& file : kOutputFiles)
        EXPECT_TRUE(first.*file.text == second.*file.text)
            << file.name << " differs between two runs at "
            << FirstDifference(first.*file.text, second.*file.text);
}

TEST(TourGolden, OutputsAreTheGoldenFiles) {
    const TourOutputs run = RunTour();
    ExpectRunSucceeded(run);
    // Set by the update-golden target, which rewrites the files instead of comparing.
    if (testsupport::UpdatingGoldenFiles()) {
        for (const OutputFile& file : kOutputFiles) {
            std::ofstream out(kGoldenFolder + file.name, std::ios::binary | std::ios::trunc);
            out << run.*file.text;
            ASSERT_TRUE(out.good()) << "cannot write " << kGoldenFolder << file.name;
        }
        return;
    }
    for (const OutputFile& file : kOutputFiles) {
        const std::string golden = ReadFile(kGoldenFolder + file.name);
        EXPECT_TRUE(golden == run.*file.text)
            << file.name << " is not tests/golden/tour/" << file.name << " at "
            << FirstDifference(golden, run.*file.text)
            << "\nIf the change is meant, run: cmake --build build --target update-golden";
    }
}

} // namespace
