// Test support: station-sim started through the command shell.
#include "support/RunStationSim.h"

#include <cstdlib>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace testsupport {

namespace {

#ifdef _WIN32
// Builds one command line for the system's shell, runs it and returns the exit code. The overload
// taking words splits them into a list and hands it to the overload taking arguments, which passes
// the folder, the program, the arguments and the output files through Quote.
std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}
#else
// Within single quotes sh takes every character literally, so a single quote must close the
// string, stand escaped and open it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
#endif

} // namespace

int RunStationSim(const std::string& folder, const std::vector<std::string>& args,
                  const std::string& outFile, const std::string& errFile) {
#ifdef _WIN32
    std::string command =
        "cd /d " + Quote(folder) + " && " + Quote(STATION_BINARY_DIR "/station-sim.exe");
#else
    std::string command = "cd " + Quote(folder) + " && " + Quote(STATION_BINARY_DIR "/station-sim");
#endif
    for (const std::string& arg : args)
        command += " " + Quote(arg);
    command += " >" + Quote(outFile);
    // 2>&1 copies the place standard output has at that moment, so it must follow the >
    // redirection.
    command += errFile == outFile ? std::string(" 2>&1") : " 2>" + Quote(errFile);
    const int status = std::system(command.c_str());
#ifdef _WIN32
    return status; // cmd.exe answers the program's exit code
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

int RunStationSim(const std::string& folder, const std::string& words, const std::string& outFile,
                  const std::string& errFile) {
    std::vector<std::string> args;
    std::string word;
    // inWord is kept apart from word being empty, so that '' gives an empty argument while a run
    // of blanks gives none.
    bool inWord = false, quoted = false;
    for (char c : words) {
        if (c == '\'') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) args.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) args.push_back(word);
    return RunStationSim(folder, args, outFile, errFile);
}

} // namespace testsupport
