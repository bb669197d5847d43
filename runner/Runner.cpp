// The runner: runs a scenario of an installation on the headless host, scripted or
// interactive, and saves it; `check` reads an installation's files instead (checker/Check.h).
#include "Runner.h"

#include "checker/Check.h"
#include "EventLog.h"
#include "Interactive.h"
#include "Options.h"
#include "Script.h"
#include "sim/Host.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Carries one command line from its arguments to an exit code. After the options are parsed, the
// script is read and the log opened, then the host is configured, opens the installation and loads
// the plug-ins before the scenario. Either the script or the session then drives the host, and the
// requested save comes last. Failures up to the end of the script return on the spot, so a failed
// script never reaches that save.
constexpr int kDone = 0;
constexpr int kScriptFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kLoadFailed = 3;

std::string CurrentFolder() {
    char buffer[4096];
    // getcwd fails when the path does not fit the buffer; "." then stands for the current folder.
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

bool ReadLines(std::istream& in, std::vector<std::string>* lines) {
    std::string line;
    while (std::getline(in, line))
        lines->push_back(line);
    // Reaching the end of the input does not set the bad bit, so an empty script counts as read;
    // only a real read error gives false.
    return !in.bad();
}

// An installation holds the simulator's Config and Modules folders.
bool LooksLikeInstallation(const std::string& startFolder, const std::string& root) {
    const std::string folder = runner::Script::UserPath(startFolder, root);
    struct stat info {};
    // One of the two folders is enough. The answer only decides whether a hint about --root
    // follows a failed scenario load.
    for (const char* part : {"/Config", "/Modules"})
        if (::stat((folder + part).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    return false;
}

int Usage(const std::string& reason) {
    std::fprintf(stderr, "station-sim: %s\n%s", reason.c_str(), runner::UsageText());
    return kBadUsage;
}

} // namespace

int runner::Main(int argc, char** argv) {
#ifdef _WIN32
    // Lines end in "\n" alone, as on Linux, so that the outputs compare across systems.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    // "check" counts only as the first argument. The shifted argv puts it where the program's name
    // normally stands.
    if (argc > 1 && std::string(argv[1]) == "check") return checker::RunCheck(argc - 1, argv + 1);

    runner::Options options;
    std::string error;
    if (!runner::ParseOptions(argc, argv, &options, &error)) return Usage(error);
    if (options.help) {
        std::fputs(runner::HelpText().c_str(), stdout);
        return kDone;
    }
    if (options.version) {
        std::fputs(runner::VersionText(), stdout);
        return kDone;
    }

    // Everything the user named is found from here, before the host moves into the
    // installation folder.
    const std::string startFolder = CurrentFolder();
    std::vector<std::string> script;
    const bool scripted = !options.script.empty();
    if (options.script == "-") {
        ReadLines(std::cin, &script);
    } else if (scripted) {
        std::ifstream in(runner::Script::UserPath(startFolder, options.script));
        if (!in || !ReadLines(in, &script)) return Usage("cannot read script " + options.script);
    }
    runner::EventLog log;
    if (!options.log.empty() && !log.Open(runner::Script::UserPath(startFolder, options.log)))
        return Usage("cannot write log " + options.log);
    // A script wins over --interactive when both are given. With no script, no flag and no
    // terminal, neither branch below runs, and the scenario is just loaded and, if asked, saved.
    const bool interactive = !scripted && (options.interactive || runner::InteractiveTerminal());
    if (interactive && options.interactive && !runner::InteractiveAvailable())
        return Usage("--interactive is not available in this build");
    // A session chosen by default has already passed this test, so the message appears only for an
    // explicit --interactive.
    if (interactive && !runner::InteractiveTerminal())
        return Usage("--interactive needs a terminal on standard input and output");

    sim::Host host;
    host.SetStepLength(options.dt);
    host.SetSeed(options.seed);
    host.SetHudSize(options.hudWidth, options.hudHeight);
    if (!host.Open(options.root, &error)) {
        std::fprintf(stderr, "station-sim: %s\n", error.c_str());
        return kLoadFailed;
    }
    for (const std::string& plugin : options.plugins)
        if (!host.LoadPlugin(plugin, &error)) {
            std::fprintf(stderr, "station-sim: %s\n", error.c_str());
            return kLoadFailed;
        }
    if (!host.LoadScenario(options.scenario, &error)) {
        std::fprintf(stderr, "station-sim: %s\n", error.c_str());
        if (!LooksLikeInstallation(startFolder, options.root))
            std::fprintf(stderr,
                         "station-sim: %s is no installation (it has no Config or Modules "
                         "folder); name one with --root DIR, e.g. --root build/demo\n",
                         options.root.c_str());
        return kLoadFailed;
    }
    log.Catch(host);

    int code = kDone;
    if (scripted) {
        runner::Script runScript(host, log, options, startFolder);
        if (!runScript.Run(script, &error)) {
            // A simulation that ended during the script exits with 3, like a failed load, while an
            // ordinary failing script line exits with 1.
            if (host.Ended()) {
                std::fprintf(stderr, "station-sim: %s\n", error.c_str());
                return kLoadFailed;
            }
            std::fprintf(stderr, "%s\n", error.c_str());
            return kScriptFailed;
        }
    } else if (interactive && runner::InteractiveAvailable()) {
        // The session's code is kept, not returned, so the save below is still tried after a
        // session that failed with 1.
        code = runner::RunInteractive(host, log, options, startFolder);
        log.Catch(host);
    }

    if (!options.save.empty() &&
        !host.Save(runner::Script::UserPath(startFolder, options.save), &error)) {
        std::fprintf(stderr, "station-sim: %s\n", error.c_str());
        return kScriptFailed;
    }
    log.Catch(host);
    return code;
}
