// Test support: runs of the built station-sim as a user makes them, and the fixture of the
// tests that make them.
//
//   StationSimRun     what a run hands back: its exit code, its standard output (also line
//                     by line) and its standard error; the files it wrote are in the folder
//                     it ran in.
//   RunStationSimIn   runs station-sim in a folder (RunStationSim.h) and reads back what
//                     it printed, for a test on another fixture.
//   StationSimTest    a copy of the demo installation (`install`) and a folder of its own
//                     (`work`) that the runner starts in and that receives what a script
//                     writes. Run(words) runs exactly the words; RunIn(args) names the
//                     installation first (--root); RunScript(script, args) writes the
//                     script as run.script in `work` and runs it on the installation.
//
//   const testsupport::StationSimRun r = RunScript("step 3\nvessels -\n", "Scenarios/ISS.scn");
//   ASSERT_EQ(r.code, 0) << r.err;
//   EXPECT_NE(r.out.find("ISS"), std::string::npos);
#pragma once

#include "support/RunStationSim.h"
#include "support/TempInstall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

struct StationSimRun {
    int code = -1;                  // the exit code; -1 when the runner did not exit normally
    std::string out;                // standard output
    std::string err;                // standard error
    std::vector<std::string> lines; // the standard output line by line, without line ends
};

// station-sim started in `folder`, its standard output and error written there as
// stdout.txt and stderr.txt and read back. The words are split as RunStationSim splits them.
StationSimRun RunStationSimIn(const std::string& folder, const std::vector<std::string>& args);
StationSimRun RunStationSimIn(const std::string& folder, const std::string& words);

class StationSimTest : public ::testing::Test {
  protected:
    void SetUp() override { install.CopyDemo(); }

    // station-sim from `work` with these arguments as they stand.
    StationSimRun Run(const std::vector<std::string>& args) {
        return RunStationSimIn(work.Root(), args);
    }
    StationSimRun Run(const std::string& words) { return RunStationSimIn(work.Root(), words); }
    // The same with the installation as the root, named ahead of the arguments.
    StationSimRun RunIn(std::vector<std::string> args) {
        args.insert(args.begin(), {"--root", install.Root()});
        return Run(args);
    }
    StationSimRun RunIn(const std::string& words) {
        return Run("--root '" + install.Root() + "' " + words);
    }
    // The script written to work/run.script and run with the installation as the root,
    // the arguments (a scenario among them) after it.
    StationSimRun RunScript(const std::string& script, std::vector<std::string> args) {
        work.Write("run.script", script);
        args.insert(args.begin(), {"--script", "run.script"});
        return RunIn(args);
    }

    TempInstall install; // the installation
    TempInstall work;    // where the user runs it from
};

} // namespace testsupport
