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

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

bool Number(const std::string& text, double* value) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

bool Count(const std::string& text, long* value) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || v < 0) return false;
    *value = v;
    return true;
}

bool Fail(std::string* reason, const std::string& text) {
    *reason = text;
    return false;
}

std::string FormatShort(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::string Script::UserPath(const std::string& startFolder, const std::string& path) {
    if (path.empty() || sim::Host::IsAbsolutePath(path)) return path;
    return startFolder + "/" + path;
}

bool Script::Run(const std::vector<std::string>& lines, std::string* error) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string reason;
        const bool done = Execute(lines[i], &reason);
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
    if (printTarget_) return Fail(reason, "\"-\" is the screen here: name a file");
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return true;
}

bool Script::RunCommand(const std::string& line, std::string* reason) {
    const bool done = Execute(line, reason);
    log_.Catch(host_);
    return done;
}

bool Script::WriteFile(const std::string& path, const std::string& text,
                       std::string* reason) const {
    if (path == "-") return WriteOut(text, reason);
    const std::string full = UserPath(startFolder_, path);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) return Fail(reason, "cannot write " + path);
    return true;
}

bool Script::Execute(const std::string& raw, std::string* reason) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return true;
    line = line.substr(start);

    // `echo` writes the rest of the line as it stands, "#" and all.
    if (line.rfind("echo", 0) == 0 && (line.size() == 4 || line[4] == ' ' || line[4] == '\t')) {
        const std::string text = (line.size() > 5 ? line.substr(5) : "") + "\n";
        if (printTarget_) {
            *printTarget_ += text;
            return true;
        }
        return WriteOut(text, reason);
    }
    // `type` takes the rest of the line as it stands, "#" and all.
    if (line.rfind("type", 0) == 0 && (line.size() == 4 || line[4] == ' ' || line[4] == '\t')) {
        const std::string text = line.size() > 5 ? line.substr(5) : "";
        const int result = host_.TypeText(text);
        if (result < 0) return Fail(reason, "no input box is open");
        return true;
    }

    const size_t hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    const std::string& cmd = words[0];
    auto usage = [&](const char* text) { return Fail(reason, std::string("usage: ") + text); };

    if (cmd == "step") {
        long n = 1;
        if (words.size() > 2 || (words.size() == 2 && !Count(words[1], &n)))
            return usage("step [N]");
        const long steps = std::min(n, 1000000000L);
        if (!progress_) {
            host_.Step(static_cast<int>(steps));
            return true;
        }
        for (long i = 0; i < steps; ++i) {
            host_.Step();
            if (!progress_(static_cast<double>(i + 1) / static_cast<double>(steps))) {
                stopped_ = true;
                break;
            }
        }
        return true;
    }
    if (cmd == "run") {
        double seconds = 0;
        if (words.size() != 2 || !Number(words[1], &seconds) || seconds < 0)
            return usage("run SECONDS");
        if (!progress_) {
            host_.Run(seconds);
            return true;
        }
        // As Host::Run, one step at a time.
        const double begin = host_.SimTime();
        const double end = begin + seconds;
        while (host_.SimTime() < end - 1e-9 * std::max(1.0, std::fabs(end))) {
            host_.Step();
            if (!progress_(std::min(1.0, (host_.SimTime() - begin) / seconds))) {
                stopped_ = true;
                break;
            }
        }
        return true;
    }
    if (cmd == "dt") {
        double seconds = 0;
        if (words.size() != 2 ||
            !ParseNumberInRange(words[1], kMinStepSeconds, kMaxStepSeconds, &seconds))
            return usage("dt SECONDS (0.001 to 60)");
        host_.SetStepLength(seconds);
        return true;
    }
    if (cmd == "warp") {
        double factor = 0;
        if (words.size() != 2 || !ParseNumberInRange(words[1], kMinWarp, kMaxWarp, &factor))
            return usage("warp FACTOR (0.1 to 100000)");
        host_.SetWarp(factor);
        return true;
    }
    if (cmd == "key") {
        KeyPress key;
        if (words.size() != 2) return usage("key [Shift+][Ctrl+][Alt+]NAME");
        if (!ParseKeyChord(words[1], &key)) return Fail(reason, "unknown key \"" + words[1] + "\"");
        if (!host_.FocusVessel()) return Fail(reason, "no vessel has the focus");
        if (host_.OpenInputBox())
            return Fail(reason, "an input box is open (type or escape first)");
        host_.PressKey(key.code, key.shift, key.ctrl, key.alt);
        return true;
    }
    if (cmd == "escape") {
        if (words.size() != 1) return usage("escape");
        if (!host_.Escape()) return Fail(reason, "no input box is open");
        return true;
    }
    if (cmd == "focus") {
        if (words.size() != 2) return usage("focus NAME");
        if (!host_.Focus(words[1])) return Fail(reason, "no vessel " + words[1]);
        return true;
    }
    if (cmd == "place" || cmd == "spawn") {
        const bool spawn = cmd == "spawn";
        const size_t first = spawn ? 4 : 3;
        VECTOR3 pos{};
        if (words.size() != first + 3 || !Number(words[first], &pos.x) ||
            !Number(words[first + 1], &pos.y) || !Number(words[first + 2], &pos.z))
            return usage(spawn ? "spawn NAME CLASS REF X Y Z" : "place NAME REF X Y Z");
        if (spawn) return host_.Spawn(words[1], words[2], words[3], pos, reason) != nullptr;
        return host_.Place(words[1], words[2], pos, reason);
    }
    if (cmd == "dock") {
        long portA = 0, portB = 0;
        if (words.size() != 5 || !Count(words[2], &portA) || !Count(words[4], &portB) ||
            portA > 1000 || portB > 1000)
            return usage("dock NAME PORT NAME PORT (ports from 0)");
        return host_.Dock(words[1], static_cast<int>(portA), words[3], static_cast<int>(portB),
                          reason);
    }
    if (cmd == "delete") {
        if (words.size() != 2) return usage("delete NAME");
        if (!host_.Delete(words[1])) return Fail(reason, "no vessel " + words[1]);
        return true;
    }
    if (cmd == "visual") {
        if (words.size() != 2) return usage("visual NAME");
        if (!host_.RecreateVisual(words[1])) return Fail(reason, "no vessel " + words[1]);
        return true;
    }
    if (cmd == "save") {
        if (words.size() != 2) return usage("save FILE");
        if (words[1] == "-") return WriteOut(host_.SaveText(), reason);
        return host_.Save(UserPath(startFolder_, words[1]), reason);
    }
    if (cmd == "hud" || cmd == "hud-svg" || cmd == "hud-ansi") {
        if (words.size() != 2) return usage((cmd + " FILE").c_str());
        const HudFormat format = cmd == "hud"       ? HudFormat::Text
                                 : cmd == "hud-svg" ? HudFormat::Svg
                                                    : HudFormat::Ansi;
        std::string text;
        if (!RenderHud(format, host_.DrawHud(), options_.hudWidth, options_.hudHeight, &text,
                       reason))
            return false;
        return WriteFile(words[1], text, reason);
    }
    if (cmd == "vessels") {
        if (words.size() != 2) return usage("vessels FILE");
        return WriteFile(words[1], sim::FormatVessels(host_), reason);
    }
    if (cmd == "print") {
        if (words.size() != 2) return usage("print debug|warp|time|focus");
        std::string text;
        if (words[1] == "debug")
            text = host_.DebugLine();
        else if (words[1] == "warp")
            text = FormatShort(host_.Warp());
        else if (words[1] == "time") {
            char t[64];
            std::snprintf(t, sizeof t, "%.3f", host_.SimTime());
            text = t;
        } else if (words[1] == "focus")
            text = host_.FocusVessel() ? host_.FocusVessel()->name : "none";
        else
            return usage("print debug|warp|time|focus");
        if (printTarget_) {
            *printTarget_ += text + "\n";
            return true;
        }
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        return true;
    }
    return Fail(reason, "unknown command \"" + cmd + "\"");
}

} // namespace runner
