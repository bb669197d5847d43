// Parsing of the runner's command line.
#include "Options.h"

#include "Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace runner {

namespace {

// Turns the argument list into an Options record or a reason for refusing it. ParseOptions walks
// the arguments once from left to right, splits each option from its value and hands numbers to
// parsers that accept the whole text or nothing. A field whose option is absent keeps the record's
// default, and a repeated option overwrites the earlier value, except that plug-ins add up in the
// order given. The help text asks Script for its command rows instead of listing them here.
bool ParseUnsigned(const std::string& text, unsigned long* value) {
    // strtoul accepts a minus sign and wraps the value, so "-1" would come out as the largest
    // number; signs are refused before it runs.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    // strtoul reports overflow through errno but does not clear it on success, so an old ERANGE
    // would make a good number fail.
    errno = 0;
    const unsigned long v = std::strtoul(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE) return false;
    *value = v;
    return true;
}

bool ParseSize(const std::string& text, int* width, int* height) {
    // The first x splits the text. In "1x2x3" the height part is "2x3", which ParseUnsigned
    // refuses, and a missing side is refused as empty text.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    unsigned long parsedWidth = 0, parsedHeight = 0;
    if (!ParseUnsigned(text.substr(0, x), &parsedWidth) ||
        !ParseUnsigned(text.substr(x + 1), &parsedHeight))
        return false;
    // The bounds are checked before narrowing to int, and the outputs are written only once both
    // sides are good, so a refused size leaves the caller's values alone.
    if (parsedWidth == 0 || parsedHeight == 0 || parsedWidth > 16384 || parsedHeight > 16384)
        return false;
    *width = static_cast<int>(parsedWidth);
    *height = static_cast<int>(parsedHeight);
    return true;
}

} // namespace

bool ParseNumberInRange(const std::string& text, double low, double high, double* value) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan", which isfinite turns away, and it stops at trailing text,
    // so "0.1s" is refused because end points at the "s".
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    if (!(v >= low && v <= high)) return false;
    *value = v;
    return true;
}

const char* UsageText() {
    return "usage: station-sim [--root DIR] [--dt SECONDS] [--seed N] [--hud-size WxH]\n"
           "                   [--plugin NAME]... [--script FILE|-] [--log FILE] [--save FILE]\n"
           "                   [--interactive] SCENARIO\n"
           "       station-sim check [--root DIR] [SCENARIO]...\n";
}

namespace {

// The help's width in columns.
constexpr size_t kHelpColumns = 80;

// The help's part on the options.
const char* OptionsHelpText() {
    return "usage: station-sim [--root DIR] [--dt SECONDS] [--seed N] [--hud-size WxH]\n"
           "                   [--plugin NAME]... [--script FILE|-] [--log FILE] [--save FILE]\n"
           "                   [--interactive] SCENARIO\n"
           "       station-sim check [--root DIR] [SCENARIO]...\n"
           "\n"
           "Runs a scenario of an installation on the headless host: a script, or in a\n"
           "terminal the interactive session (:help there lists its keys and commands).\n"
           "station-sim check reads the installation's files and the scenarios (all of\n"
           "Scenarios/ when none is named) as the station would and prints one line per\n"
           "problem, FILE:LINE: what is wrong and what to do; exit code 0 when there is\n"
           "none, 1 when there are problems, 2 for bad usage.\n"
           "\n"
           "  SCENARIO          the scenario file, relative to the installation or absolute\n"
           "  --root DIR        the installation folder (default: the current folder),\n"
           "                    e.g. build/demo\n"
           "  --dt SECONDS      real time per simulation step (default 0.1)\n"
           "  --seed N          seed of the host's random numbers, 0 to 4294967295 (default 1)\n"
           "  --hud-size WxH    the HUD's size in pixels (default 1024x768)\n"
           "  --plugin NAME     load the plug-in Modules/Plugin/NAME first (repeatable), e.g.\n"
           "                    Tembrel, the sound engine\n"
           "  --script FILE|-   run the script's commands, then exit; - reads standard input\n"
           "  --log FILE        write the host's events to FILE\n"
           "  --save FILE       save the scenario to FILE at the end\n"
           "  --interactive     the interactive session (the default when standard input\n"
           "                    and output are terminals and no script is given)\n"
           "  -h, --help        this text\n"
           "  --version         the version of station-sim and of the station module\n"
           "\n"
           "Options take their value as the next argument or after \"=\" (--dt=0.5). Files\n"
           "you name are taken from the folder you started in.\n"
           "\n"
           "Exit codes: 0 done; 1 a script line failed or the scenario was not saved;\n"
           "2 bad usage; 3 the scenario or the installation could not be loaded, or the\n"
           "simulator would end (a vessel class or its mesh that cannot be read).\n";
}

} // namespace

std::string HelpText() {
    std::string text = OptionsHelpText();
    text += "\nScript commands, one a line (\"#\" starts a comment; in the session after ':'):\n";
    for (const std::string& row : Script::UsageRows(kHelpColumns))
        text += row + "\n";
    return text + "\nExample: station-sim --root build/demo Scenarios/Crewed.scn\n";
}

const char* VersionText() {
    return "station-sim " STATION_VERSION "\n";
}

bool ParseOptions(int argc, char** argv, Options* o, std::string* error) {
    if (argc > 0 && argv[0]) o->program = argv[0];
    // Stores the reason and answers false, so that each refusal below is a single return.
    auto fail = [&](const std::string& reason) {
        *error = reason;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Help and version return at once, before the check for a scenario, so they need none and
        // later arguments go unread. A bad argument further left is still reported first.
        if (arg == "-h" || arg == "--help") {
            o->help = true;
            return true;
        }
        if (arg == "--version") {
            o->version = true;
            return true;
        }
        // Anything without a leading dash is the scenario, and so is a lone "-" unless an option
        // has already taken it as its value.
        if (arg.size() < 2 || arg[0] != '-' || arg == "-") {
            if (!o->scenario.empty())
                return fail("more than one scenario: " + o->scenario + ", " + arg);
            o->scenario = arg;
            continue;
        }
        // This flag takes no value, so it is handled before the splitting. "--interactive=1"
        // passes by here and ends as an unknown option at the bottom of the chain.
        if (arg == "--interactive") {
            o->interactive = true;
            continue;
        }
        std::string value;
        // Only the first "=" splits, so a value may contain more of them: "--log=a=b.txt" names
        // the file a=b.txt.
        const size_t eq = arg.find('=');
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        } else if (arg == "--root" || arg == "--dt" || arg == "--seed" || arg == "--hud-size" ||
                   arg == "--plugin" || arg == "--script" || arg == "--log" || arg == "--save") {
            if (i + 1 >= argc) return fail(arg + " needs a value");
            // The next argument is taken whatever it looks like, which lets "--script -" work.
            // Advancing i keeps the loop from reading the value again as an argument.
            value = argv[++i];
        } else {
            return fail("unknown option " + arg);
        }
        if (value.empty()) return fail(arg + " needs a value");
        unsigned long seed = 0;
        if (arg == "--root")
            o->root = value;
        else if (arg == "--dt") {
            if (!ParseNumberInRange(value, kMinStepSeconds, kMaxStepSeconds, &o->dt))
                return fail("--dt needs a number of seconds from 0.001 to 60");
        } else if (arg == "--seed") {
            // unsigned long may be wider than 32 bits, so the limit is tested before the cast,
            // which would otherwise drop the upper bits.
            if (!ParseUnsigned(value, &seed) || seed > 0xFFFFFFFFul)
                return fail("--seed needs a whole number from 0 to 4294967295");
            o->seed = static_cast<unsigned>(seed);
        } else if (arg == "--hud-size") {
            if (!ParseSize(value, &o->hudWidth, &o->hudHeight))
                return fail("--hud-size needs WIDTHxHEIGHT, e.g. 1024x768");
        } else if (arg == "--plugin")
            o->plugins.push_back(value);
        else if (arg == "--script")
            o->script = value;
        else if (arg == "--log")
            o->log = value;
        else if (arg == "--save")
            o->save = value;
        else
            return fail("unknown option " + arg);
    }
    // Checked after the loop, because options may stand before or after the scenario.
    if (o->scenario.empty()) return fail("no scenario given");
    return true;
}

} // namespace runner
