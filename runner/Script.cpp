// Running the runner's script commands on the host.
#include "Script.h"

#include "HudOutput.h"
#include "KeyNames.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace runner {

namespace {

// Splits at runs of whitespace, so doubled blanks give no empty words and a blank text gives no
// words at all. There is no quoting: a name with a blank in it becomes two words, which the
// handlers' word counts then refuse.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// Accepts the text only if the whole of it is one finite number; `value` is written on success
// alone, so a caller's default survives a refusal.
bool Number(const std::string& text, double* value) {
    char* end = nullptr;
    // strtod sets errno on a range error but never resets it, so an old ERANGE would otherwise
    // refuse a good number.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // Each test catches something different: an empty text would pass as 0 because `end` already
    // stands on the terminator, "5x" leaves `end` at the x, "1e999" gives ERANGE, and "inf" and
    // "nan" are read by strtod but are not finite.
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

// The whole-number twin of Number, for step counts and ports: base 10, zero or more. "1.5" stops
// at the point and "-1" is below zero, so both are refused, and `value` then keeps what it had.
bool Count(const std::string& text, long* value) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || v < 0) return false;
    *value = v;
    return true;
}

// Always answers false, so that a handler can set its reason and leave in one `return Fail(...)`.
bool Fail(std::string* reason, const std::string& text) {
    *reason = text;
    return false;
}

// %g keeps six significant digits and drops trailing zeros: 0.1 gives "0.1" and 100000 gives
// "100000", while an exponent appears only from a million up or below 0.0001.
std::string FormatShort(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::string Script::UserPath(const std::string& startFolder, const std::string& path) {
    // An empty name stays empty; joined, it would turn into the start folder itself.
    if (path.empty() || sim::Host::IsAbsolutePath(path)) return path;
    return startFolder + "/" + path;
}

bool Script::Run(const std::vector<std::string>& lines, std::string* error) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string reason;
        const bool done = Execute(lines[i], &reason);
        // Catches the log before either exit below, so the events of a failing or ending command
        // are collected too. The end of the host is tested first and wins over the command's own
        // reason.
        log_.Catch(host_);
        // Where the simulator would end, the run ends too, with its reason.
        if (host_.Ended()) {
            *error = "script line " + std::to_string(i + 1) +
                     ": the simulator ends here: " + host_.EndReason();
            return false;
        }
        if (!done) {
            *error = "script line " + std::to_string(i + 1) + ": " + reason;
            return false;
        }
    }
    return true;
}

// "-" for a file is standard output, except on the interactive screen, which it would
// overwrite.
bool Script::WriteOut(const std::string& text, std::string* reason) const {
    // With a print target set, standard output is refused for files. PrintLine comes here only
    // without a target, so print and echo never meet this refusal.
    if (printTarget_) return Fail(reason, "\"-\" is the screen here: name a file");
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return true;
}

// Run's step for a single line, with the reason left bare of a line number. The result tells only
// how the command went; host_.Ended() is not asked here.
bool Script::RunCommand(const std::string& line, std::string* reason) {
    const bool done = Execute(line, reason);
    log_.Catch(host_);
    return done;
}

bool Script::WriteFile(const std::string& path, const std::string& text,
                       std::string* reason) const {
    // Must come before UserPath, which would make "-" a file of that name in the start folder.
    if (path == "-") return WriteOut(text, reason);
    const std::string full = UserPath(startFolder_, path);
    // Binary mode keeps each "\n" as one byte where text mode would write "\r\n"; an existing file
    // is replaced.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write error that shows up only then still reaches the test
    // below. A failed open sets the same state, so one test covers opening, writing and closing.
    out.close();
    if (!out) return Fail(reason, "cannot write " + path);
    return true;
}

// The commands, in the order the help lists them.
const ScriptCommand Script::kCommands[] = {
    {"step [N]", "", false, &Script::StepCommand},
    {"run SECONDS", "", false, &Script::RunSecondsCommand},
    {"dt SECONDS", "(0.001 to 60)", false, &Script::DtCommand},
    {"warp FACTOR", "(0.1 to 100000)", false, &Script::WarpCommand},
    {"key KEY", "(KEY: [Shift+][Ctrl+][Alt+]NAME)", false, &Script::KeyCommand},
    {"type TEXT", "", true, &Script::TypeCommand},
    {"escape", "", false, &Script::EscapeCommand},
    {"focus NAME", "", false, &Script::FocusCommand},
    {"place NAME REF X Y Z", "", false, &Script::PlaceCommand},
    {"spawn NAME CLASS REF X Y Z", "", false, &Script::SpawnCommand},
    {"delete NAME", "", false, &Script::DeleteCommand},
    {"dock NAME PORT NAME PORT", "(ports from 0)", false, &Script::DockCommand},
    {"visual NAME", "", false, &Script::VisualCommand},
    {"save FILE", "", false, &Script::SaveCommand},
    {"hud FILE", "", false, &Script::HudCommand},
    {"hud-svg FILE", "", false, &Script::HudCommand},
    {"hud-ansi FILE", "", false, &Script::HudCommand},
    {"vessels FILE", "", false, &Script::VesselsCommand},
    {"print debug|warp|time|focus", "", false, &Script::PrintCommand},
    {"echo TEXT", "", true, &Script::EchoCommand},
};

// The view points into the table's literal, so it stays valid. A usage without a blank, such as
// "escape", is its own name: find answers npos and substr takes the whole text.
std::string_view ScriptCommand::Name() const {
    const std::string_view text(usage);
    return text.substr(0, text.find(' '));
}

// A span over the static table: nothing is copied, and the caller may keep it.
std::span<const ScriptCommand> Script::Commands() {
    return kCommands;
}

// Fills rows greedily in table order, then with `more`. A usage is never split, so one wider than
// `width` gets a row of its own that exceeds it.
std::vector<std::string> Script::UsageRows(size_t width, std::span<const char* const> more) {
    std::vector<std::string> usages;
    for (const ScriptCommand& command : kCommands)
        usages.push_back(command.usage);
    usages.insert(usages.end(), more.begin(), more.end());
    std::vector<std::string> rows;
    std::string row;
    for (const std::string& usage : usages) {
        // The 3 is the gap before the next usage. "  step [N]" has 10 columns, so adding "run
        // SECONDS" (11) makes 24; at a width of 23 it would start a new row.
        if (!row.empty() && row.size() + 3 + usage.size() > width) {
            rows.push_back(row);
            row.clear();
        }
        row += row.empty() ? "  " + usage : "   " + usage;
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

// Builds the reason from the table's row: a bad `dt` line gives "usage: dt SECONDS (0.001 to 60)".
// The range there is plain text, so a change of the limits DtCommand or WarpCommand tests has to
// be made in the table as well.
bool Script::Usage(const ScriptCommand& command, std::string* reason) {
    std::string text = std::string("usage: ") + command.usage;
    if (*command.detail) text += std::string(" ") + command.detail;
    return Fail(reason, text);
}

// Finds the table's row for the line in two passes: first the commands that take the rest as it
// stands, then, with the comment cut off, those that take words. Blank and comment-only lines
// succeed and do nothing.
bool Script::Execute(const std::string& raw, std::string* reason) {
    std::string line = raw;
    // Lines of a file with CRLF ends may still carry the "\r", which would otherwise stick to the
    // last word or to echoed text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return true;
    line = line.substr(start);

    // `echo` and `type` take the rest of the line as it stands, "#" and all.
    static const std::vector<std::string> kNoWords;
    const size_t nameEnd = line.find_first_of(" \t");
    // A view into `line` itself, so it must not be used once `line` is cut at the "#" below.
    const std::string_view name = std::string_view(line).substr(0, nameEnd);
    // Drops just the one separator after the name: "echo  hi" with two blanks leaves " hi".
    // ScriptArgs holds references, so `rest` has to outlive the handler's call, as it does here.
    const std::string rest = nameEnd == std::string::npos ? "" : line.substr(nameEnd + 1);
    for (const ScriptCommand& command : kCommands)
        if (command.takesRest && command.Name() == name)
            return (this->*command.run)(command, ScriptArgs{kNoWords, rest}, reason);

    // Cuts at the first "#" wherever it stands, even inside a word, so the file names of these
    // commands cannot contain one.
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    const std::vector<std::string> words = Words(line);
    // Happens when the line starts with "#"; words[0] below relies on this return.
    if (words.empty()) return true;
    for (const ScriptCommand& command : kCommands)
        if (!command.takesRest && command.Name() == words[0])
            return (this->*command.run)(command, ScriptArgs{words, rest}, reason);
    return Fail(reason, "unknown command \"" + words[0] + "\"");
}

// Without a progress callback the host takes all the steps in one call; with one they are taken
// singly, so that it can be asked after each. "step" alone means one step, and "step 0" is
// accepted.
bool Script::StepCommand(const ScriptCommand& command, const ScriptArgs& args,
                         std::string* reason) {
    const std::vector<std::string>& words = args.words;
    long n = 1;
    if (words.size() > 2 || (words.size() == 2 && !Count(words[1], &n)))
        return Usage(command, reason);
    // The cap of a billion keeps the count within int for the cast below.
    const long steps = std::min(n, 1000000000L);
    if (!progress_) {
        host_.Step(static_cast<int>(steps));
        return true;
    }
    for (long i = 0; i < steps; ++i) {
        host_.Step();
        // The share includes the step just taken: "step 4" reports 0.25, 0.5, 0.75 and 1.
        if (!progress_(static_cast<double>(i + 1) / static_cast<double>(steps))) {
            // Being stopped is not a failure: the command still answers true, and the caller
            // learns of the stop from TakeStopped().
            stopped_ = true;
            break;
        }
    }
    return true;
}

bool Script::RunSecondsCommand(const ScriptCommand& command, const ScriptArgs& args,
                               std::string* reason) {
    double seconds = 0;
    if (args.words.size() != 2 || !Number(args.words[1], &seconds) || seconds < 0)
        return Usage(command, reason);
    if (!progress_) {
        host_.Run(seconds);
        return true;
    }
    // As Host::Run, one step at a time.
    const double begin = host_.SimTime();
    const double end = begin + seconds;
    // The tolerance keeps rounding in the summed time from costing an extra step. It is a
    // billionth of the end time, but at least 1e-9 s: for an end at 1000 s, a time within 0.000001
    // s of it counts as reached.
    while (host_.SimTime() < end - 1e-9 * std::max(1.0, std::fabs(end))) {
        host_.Step();
        // The last step may pass the end, as 1.2 s of a 1 s run, hence the cap at 1. The division
        // cannot meet zero seconds, because the loop is not entered then.
        if (!progress_(std::min(1.0, (host_.SimTime() - begin) / seconds))) {
            stopped_ = true;
            break;
        }
    }
    return true;
}

bool Script::DtCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason) {
    double seconds = 0;
    if (args.words.size() != 2 ||
        !ParseNumberInRange(args.words[1], kMinStepSeconds, kMaxStepSeconds, &seconds))
        return Usage(command, reason);
    host_.SetStepLength(seconds);
    return true;
}

bool Script::WarpCommand(const ScriptCommand& command, const ScriptArgs& args,
                         std::string* reason) {
    double factor = 0;
    if (args.words.size() != 2 || !ParseNumberInRange(args.words[1], kMinWarp, kMaxWarp, &factor))
        return Usage(command, reason);
    host_.SetWarp(factor);
    return true;
}

// Checks the line before the host's state, so a misspelt key is reported even when no vessel has
// the focus. An open input box refuses the key; only `type` and `escape` deal with a box.
bool Script::KeyCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason) {
    const std::vector<std::string>& words = args.words;
    KeyPress key;
    if (words.size() != 2) return Usage(command, reason);
    if (!ParseKeyChord(words[1], &key)) return Fail(reason, "unknown key \"" + words[1] + "\"");
    if (!host_.FocusVessel()) return Fail(reason, "no vessel has the focus");
    if (host_.OpenInputBox()) return Fail(reason, "an input box is open (type or escape first)");
    host_.PressKey(key.code, key.shift, key.ctrl, key.alt);
    return true;
}

bool Script::TypeCommand(const ScriptCommand&, const ScriptArgs& args, std::string* reason) {
    // Only a negative answer means that no box was open; zero counts as success, so a bare "type"
    // is not refused here.
    if (host_.TypeText(args.rest) < 0) return Fail(reason, "no input box is open");
    return true;
}

bool Script::EscapeCommand(const ScriptCommand& command, const ScriptArgs& args,
                           std::string* reason) {
    if (args.words.size() != 1) return Usage(command, reason);
    if (!host_.Escape()) return Fail(reason, "no input box is open");
    return true;
}

bool Script::FocusCommand(const ScriptCommand& command, const ScriptArgs& args,
                          std::string* reason) {
    if (args.words.size() != 2) return Usage(command, reason);
    if (!host_.Focus(args.words[1])) return Fail(reason, "no vessel " + args.words[1]);
    return true;
}

namespace {

// The three numbers from words[first] on, which must end the line.
bool Position(const std::vector<std::string>& words, size_t first, VECTOR3* pos) {
    // The size test comes first and guards the indexes. It also assures the callers of their words
    // before `first`: "place A B 1 2 3" has 6 words, which is 3 + 3. After a refusal `pos` may be
    // partly filled.
    return words.size() == first + 3 && Number(words[first], &pos->x) &&
           Number(words[first + 1], &pos->y) && Number(words[first + 2], &pos->z);
}

} // namespace

bool Script::PlaceCommand(const ScriptCommand& command, const ScriptArgs& args,
                          std::string* reason) {
    VECTOR3 pos{};
    if (!Position(args.words, 3, &pos)) return Usage(command, reason);
    // The numbers are checked here, the names by the host, which is handed `reason` for its own
    // refusals.
    return host_.Place(args.words[1], args.words[2], pos, reason);
}

bool Script::SpawnCommand(const ScriptCommand& command, const ScriptArgs& args,
                          std::string* reason) {
    const std::vector<std::string>& words = args.words;
    VECTOR3 pos{};
    if (!Position(words, 4, &pos)) return Usage(command, reason);
    // The spawned vessel's pointer serves only as the sign of success.
    return host_.Spawn(words[1], words[2], words[3], pos, reason) != nullptr;
}

bool Script::DockCommand(const ScriptCommand& command, const ScriptArgs& args,
                         std::string* reason) {
    const std::vector<std::string>& words = args.words;
    long portA = 0, portB = 0;
    // Both ports are limited to 1000 before they are narrowed to int for the host.
    if (words.size() != 5 || !Count(words[2], &portA) || !Count(words[4], &portB) || portA > 1000 ||
        portB > 1000)
        return Usage(command, reason);
    return host_.Dock(words[1], static_cast<int>(portA), words[3], static_cast<int>(portB), reason);
}

bool Script::DeleteCommand(const ScriptCommand& command, const ScriptArgs& args,
                           std::string* reason) {
    if (args.words.size() != 2) return Usage(command, reason);
    if (!host_.Delete(args.words[1])) return Fail(reason, "no vessel " + args.words[1]);
    return true;
}

bool Script::VisualCommand(const ScriptCommand& command, const ScriptArgs& args,
                           std::string* reason) {
    if (args.words.size() != 2) return Usage(command, reason);
    if (!host_.RecreateVisual(args.words[1])) return Fail(reason, "no vessel " + args.words[1]);
    return true;
}

bool Script::SaveCommand(const ScriptCommand& command, const ScriptArgs& args,
                         std::string* reason) {
    if (args.words.size() != 2) return Usage(command, reason);
    // Standard output gets the saved text directly; a real file name is resolved from the start
    // folder and left to the host to write.
    if (args.words[1] == "-") return WriteOut(host_.SaveText(), reason);
    return host_.Save(UserPath(startFolder_, args.words[1]), reason);
}

bool Script::HudCommand(const ScriptCommand& command, const ScriptArgs& args, std::string* reason) {
    if (args.words.size() != 2) return Usage(command, reason);
    const std::string_view name = command.Name();
    // One handler serves three rows of the table and tells them apart by name. Any name but the
    // first two means Ansi, so a further row that points here needs its own case.
    const HudFormat format = name == "hud"       ? HudFormat::Text
                             : name == "hud-svg" ? HudFormat::Svg
                                                 : HudFormat::Ansi;
    std::string text;
    // Rendered in full before the file is opened, so a failed rendering leaves an existing file as
    // it was.
    if (!RenderHud(format, host_.DrawHud(), options_.hudWidth, options_.hudHeight, &text, reason))
        return false;
    return WriteFile(args.words[1], text, reason);
}

bool Script::VesselsCommand(const ScriptCommand& command, const ScriptArgs& args,
                            std::string* reason) {
    if (args.words.size() != 2) return Usage(command, reason);
    return WriteFile(args.words[1], sim::FormatVessels(host_), reason);
}

bool Script::PrintCommand(const ScriptCommand& command, const ScriptArgs& args,
                          std::string* reason) {
    if (args.words.size() != 2) return Usage(command, reason);
    const std::string& what = args.words[1];
    std::string text;
    if (what == "debug")
        text = host_.DebugLine();
    else if (what == "warp")
        text = FormatShort(host_.Warp());
    else if (what == "time") {
        char t[64];
        // Always three decimals: 12.5 s prints as "12.500".
        std::snprintf(t, sizeof t, "%.3f", host_.SimTime());
        text = t;
    } else if (what == "focus")
        text = host_.FocusVessel() ? host_.FocusVessel()->name : "none";
    else
        return Usage(command, reason);
    return PrintLine(text, reason);
}

bool Script::EchoCommand(const ScriptCommand&, const ScriptArgs& args, std::string* reason) {
    // A bare "echo" has an empty rest and prints an empty line.
    return PrintLine(args.rest, reason);
}

bool Script::PrintLine(const std::string& text, std::string* reason) {
    if (printTarget_) {
        *printTarget_ += text + "\n";
        // Appending lets the target gather several prints; the session clears its text before each
        // command and shows the last line of it.
        return true;
    }
    return WriteOut(text + "\n", reason);
}

} // namespace runner
