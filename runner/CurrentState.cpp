// Saving the session's end state, and the command that resumes it.
#include "CurrentState.h"

#include "ScreenText.h"
#include "ShellWord.h"

#include "platform/Paths.h"

#include <cstdio>
#include <cstdlib>

namespace runner {

namespace {

// Saving resolves the scenario path, lets the host write to it, and prints the resume command only
// once that has succeeded. A failure goes to standard error and gives exit code 1 instead of 0.
const char kCurrentState[] = "Scenarios\\(Current state).scn";
// The spelling for the command line; ResolvePath takes either separator, so both name the same
// file.
const char kCurrentStateShown[] = "Scenarios/(Current state).scn";

} // namespace

int SaveCurrentState(sim::Host& host, const Options& options) {
    char path[4096];
    // Reported as it stands when ResolvePath fails, because Save, which is handed this string, is
    // then not called.
    std::string error = "the scenario folder cannot be named";
    if (platform::ResolvePath(kCurrentState, path, sizeof path) && host.Save(path, &error)) {
        std::printf("station-sim: the scenario is saved as Scenarios/(Current state).scn in %s\n",
                    options.root.c_str());
        std::printf("station-sim: to go on from there: %s\n", ResumeCommand(options).c_str());
        return 0;
    }
    std::fprintf(stderr, "station-sim: the scenario was not saved: %s\n", error.c_str());
    return 1;
}

std::string ResumeCommand(const Options& options) {
    const char* wrapper = std::getenv("STATION_SIM_RESUME");
    // The wrapper goes in without ShellWord, so it may carry arguments of its own; no session
    // option is added here.
    if (wrapper && *wrapper) return std::string(wrapper) + " " + ShellWord(kCurrentStateShown);
    std::string command = ShellWord(options.program.empty() ? "station-sim" : options.program);
    // Appended piece by piece: GCC 12 at -O3 takes `" " + ShellWord(word)`, an insert at
    // the front, for an overlapping copy (-Wrestrict) that cannot happen.
    auto add = [&](const std::string& word) { command.append(" ").append(ShellWord(word)); };
    if (options.root != ".") {
        add("--root");
        add(options.root);
    }
    for (const std::string& plugin : options.plugins) {
        add("--plugin");
        add(plugin);
    }
    const Options defaults;
    if (options.dt != defaults.dt) add("--dt=" + Fixed(options.dt, 6));
    if (options.seed != defaults.seed) add("--seed=" + std::to_string(options.seed));
    // Either dimension differing from the default writes both, as the option takes them as one
    // pair.
    if (options.hudWidth != defaults.hudWidth || options.hudHeight != defaults.hudHeight)
        add("--hud-size=" + std::to_string(options.hudWidth) + "x" +
            std::to_string(options.hudHeight));
    add(kCurrentStateShown);
    return command;
}

} // namespace runner
