// Test support: runs of station-sim, with what they printed read back.
#include "support/StationSimTest.h"

#include "support/TextLines.h"

#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

// A file that cannot be opened gives "", the same as an empty one, so a caller cannot tell the two
// apart here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Must be called after the run has ended, since it reads the two files as they stand at that
// moment.
StationSimRun ReadBack(const std::string& folder, int code) {
    StationSimRun run;
    run.code = code;
    run.out = ReadFile(folder + "/stdout.txt");
    run.err = ReadFile(folder + "/stderr.txt");
    run.lines = TextLines(run.out);
    return run;
}

} // namespace

StationSimRun RunStationSimIn(const std::string& folder, const std::vector<std::string>& args) {
    // The run is an argument of ReadBack, so it has returned its exit code before either file is
    // opened.
    return ReadBack(folder,
                    RunStationSim(folder, args, folder + "/stdout.txt", folder + "/stderr.txt"));
}

StationSimRun RunStationSimIn(const std::string& folder, const std::string& words) {
    return ReadBack(folder,
                    RunStationSim(folder, words, folder + "/stdout.txt", folder + "/stderr.txt"));
}

} // namespace testsupport
