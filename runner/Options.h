// The runner's command line:
//   station-sim [--root DIR] [--dt SECONDS] [--seed N] [--hud-size WxH] [--plugin NAME]...
//               [--script FILE|-] [--log FILE] [--save FILE] [--interactive] SCENARIO
// Options take their value as the next argument or after "=".
#pragma once

#include <string>
#include <vector>

namespace runner {

// What a step may be made of: real seconds per step (--dt, the script's dt) and the time
// acceleration (the script's warp, the simulator's own range). Within them a step stays
// a finite number of seconds, and so do the positions it moves.
constexpr double kMinStepSeconds = 0.001;
constexpr double kMaxStepSeconds = 60.0;
constexpr double kMinWarp = 0.1;
constexpr double kMaxWarp = 100000.0;

// True when text is a whole finite number from low to high; stores it then.
bool ParseNumberInRange(const std::string& text, double low, double high, double* value);

struct Options {
    std::string root = ".";
    double dt = 0.1;
    unsigned seed = 1;
    int hudWidth = 1024, hudHeight = 768;
    std::vector<std::string> plugins;
    std::string script; // "-" reads standard input; empty: no script
    std::string log;
    std::string save;
    bool interactive = false;
    bool help = false;
    bool version = false; // --version: the project's version
    std::string scenario;
    std::string program; // the runner as it was started (argv[0])
};

// False with the reason for bad usage.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);
const char* UsageText();
// The usage text with every option and the script's commands, for --help.
std::string HelpText();
// "station-sim VERSION", the project's version, for --version.
const char* VersionText();

} // namespace runner
