// The runner's script: one command per line, "#" starts a comment (except in `type` and
// `echo`, whose text is the rest of the line as it stands).
//   step [N] | run SECONDS | dt SECONDS | warp FACTOR | key KEY | type TEXT | escape
//   focus NAME | place NAME REF X Y Z | spawn NAME CLASS REF X Y Z | delete NAME
//   dock NAME PORT NAME PORT
//   visual NAME | save FILE | hud FILE | hud-svg FILE | hud-ansi FILE | vessels FILE
//   print debug|warp|time|focus | echo TEXT
// File names are taken from the folder the runner was started in; "-" is standard output.
#pragma once

#include "EventLog.h"
#include "Options.h"
#include "sim/Host.h"

#include <functional>
#include <string>
#include <vector>

namespace runner {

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

  private:
    bool Execute(const std::string& line, std::string* reason);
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
