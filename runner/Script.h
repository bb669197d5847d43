// The runner's script: one command per line, "#" starts a comment (except in `type` and
// `echo`, whose text is the rest of the line as it stands). The commands are one table,
// Script::Commands() (Script.cpp): each with its usage and its handler; `--help`, the
// session's `:help` and the errors' usages are made from it, and docs/runner.md is held
// to it by the tests of the guides' claims.
// File names are taken from the folder the runner was started in; "-" is standard output.
#pragma once

#include "EventLog.h"
#include "Options.h"
#include "sim/Host.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

class Script;

// A command line as a handler gets it: its words with the comment taken off, and the
// text after the command's name as it stands (for the commands that take it).
struct ScriptArgs {
    const std::vector<std::string>& words;
    const std::string& rest;
};

// One command of the script and of the session's command line.
struct ScriptCommand {
    const char* usage;  // the name, then its arguments, as the help lists it ("step [N]")
    const char* detail; // added to the usage when a line misuses it ("(0.001 to 60)"), or ""
    bool takesRest;     // takes the rest of the line as it stands, "#" and all
    bool (Script::*run)(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    // The usage's first word.
    std::string_view Name() const;
};

class Script {
  public:
    Script(sim::Host& host, EventLog& log, const Options& options, std::string startFolder)
        : host_(host), log_(log), options_(options), startFolder_(std::move(startFolder)) {}

    // Runs the lines in order; stops at the first that fails, with
    // "script line N: reason".
    bool Run(const std::vector<std::string>& lines, std::string* error);
    // Runs one command line, as typed on the interactive session's command line.
    bool RunCommand(const std::string& line, std::string* reason);
    // Where `print` writes: standard output unless a text is given (one line per print).
    void SetPrintTarget(std::string* target) { printTarget_ = target; }
    // Called after every step of `step` and `run` with the share done (0..1); answering
    // false stops the command there, keeping the steps taken, and Stopped() says so.
    using Progress = std::function<bool(double done)>;
    void SetProgress(Progress progress) { progress_ = std::move(progress); }
    // Whether the last command was stopped by its progress; clears the mark.
    bool TakeStopped() {
        const bool stopped = stopped_;
        stopped_ = false;
        return stopped;
    }

    // A file name of the user's, from the folder the runner was started in.
    static std::string UserPath(const std::string& startFolder, const std::string& path);

    // Every command, in the order the help lists them.
    static std::span<const ScriptCommand> Commands();
    // The usages of the commands and then `more`, in rows of at most `width` columns,
    // each indented by two blanks, three blanks between usages: for --help and :help.
    static std::vector<std::string> UsageRows(size_t width, std::span<const char* const> more = {});

  private:
    static const ScriptCommand kCommands[];

    bool Execute(const std::string& line, std::string* reason);
    static bool Usage(const ScriptCommand& command, std::string* reason);

    // The handlers of the table's commands.
    bool StepCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool RunSecondsCommand(const ScriptCommand& command, const ScriptArgs& args,
                           std::string* reason);
    bool DtCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool WarpCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool KeyCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool TypeCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool EscapeCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool FocusCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool PlaceCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool SpawnCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool DockCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool DeleteCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool VisualCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool SaveCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool HudCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool VesselsCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool PrintCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    bool EchoCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason);
    // What print and echo write: the print target's next line, or standard output.
    bool PrintLine(const std::string& text, std::string* reason);
    bool WriteFile(const std::string& path, const std::string& text, std::string* reason) const;
    bool WriteOut(const std::string& text, std::string* reason) const;

    sim::Host& host_;
    EventLog& log_;
    const Options& options_;
    std::string startFolder_;
    std::string* printTarget_ = nullptr;
    Progress progress_;
    bool stopped_ = false;
};

} // namespace runner
