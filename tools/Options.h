// The runner's command line:
//   station-sim [--root DIR] [--dt SECONDS] [--seed N] [--hud-size WxH] [--plugin NAME]...
//               [--script FILE|-] [--log FILE] [--save FILE] [--interactive] SCENARIO
// Options take their value as the next argument or after "=".
#pragma once

#include <string>
#include <vector>

namespace runner {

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
    std::string scenario;
    std::string program; // the runner as it was started (argv[0])
};

// False with the reason for bad usage.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);
const char* UsageText();
// The usage text with every option, for --help.
const char* HelpText();

} // namespace runner
