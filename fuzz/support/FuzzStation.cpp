// The fuzz targets' host, installation and checks.
#include "support/FuzzStation.h"

#include "sim/Text.h"
#include "station/ShuttlePB.h"
#include "support/StationInvariants.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

// The station module's entry points, linked into every target.
extern "C" VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel);
extern "C" void ovcExit(VESSEL* vessel);

namespace fuzzsupport {

namespace fs = std::filesystem;

// Reads the environment variable once, on the first call, and keeps the parts for the life of the
// process, so a later change to it has no effect. Unset, the list is empty and no message matches.
bool IsIgnored(const std::string& message) {
    static const std::vector<std::string> ignored = [] {
        std::vector<std::string> parts;
        const char* list = std::getenv("STATION_FUZZ_IGNORE");
        std::string part;
        for (const char* c = list ? list : "";; ++c) {
            if (*c == '|' || *c == '\0') {
                // An empty part is dropped because find("") succeeds in any message and would make
                // every fault an ignored one. "a||b|" therefore gives just "a" and "b".
                if (!part.empty()) parts.push_back(part);
                part.clear();
                if (!*c) break;
            } else {
                part += *c;
            }
        }
        return parts;
    }();
    for (const std::string& part : ignored)
        if (message.find(part) != std::string::npos) return true;
    return false;
}

[[noreturn]] void Die(const std::string& message) {
    // The exception unwinds to Guarded, which ends only the current input. The abort below ends
    // the process, and without running the atexit handlers, so RemoveRoot does not run then.
    if (IsIgnored(message)) throw IgnoredFault{message};
    std::fprintf(stderr, "fuzz: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

namespace {

constexpr const char* kFreshScenario = "Scenarios/FuzzStation.scn";
constexpr const char* kInputScenario = "Scenarios/FuzzInput.scn";
constexpr const char* kRoundTripScenario = "Scenarios/FuzzRoundTrip.scn";

// Removed when the process ends; a target stopped by a signal leaves it in TMPDIR.
std::string gRoot;

// Runs as an exit handler, where an escaping exception would terminate the process, hence the
// error_code form of remove_all.
void RemoveRoot() {
    std::error_code ignored;
    if (!gRoot.empty()) fs::remove_all(gRoot, ignored);
}

void WriteFile(const fs::path& path, const std::string& content) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing flushes what the stream still buffers, so the test after it also catches a write
    // that fails only at that point. A folder that could not be created shows up there too, since
    // the file then does not open.
    out.close();
    if (!out) Die("cannot write " + path.string());
}

// The demo's own files and the built modules, in a folder of this process, with the
// plain station's scenario.
std::string MakeInstallation() {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and afterwards pattern
    // holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "station-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Die("cannot make a temporary folder");
    gRoot = pattern;
    std::atexit(RemoveRoot);
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    // The order matters: the modules are copied over the demo's files, and overwrite_existing lets
    // a built module replace one of the same name that came with the demo.
    for (const auto& [from, to] : {std::pair<fs::path, fs::path>{STATION_SOURCE_DIR "/demo", gRoot},
                                   {STATION_INSTALL_DIR "/Modules", gRoot + "/Modules"}}) {
        std::error_code error;
        fs::create_directories(to, error);
        fs::copy(from, to, options, error);
        if (error) Die("cannot copy " + from.string() + ": " + error.message());
    }
    // Written after the copies, so that no copied file can replace it. It goes through WriteFile
    // with gRoot, not WriteInstallFile: that one calls Root(), whose static is still being
    // initialised by this very function.
    WriteFile(gRoot + "/" + kFreshScenario, StationScenario({}));
    return gRoot;
}

} // namespace

const std::string& Root() {
    static const std::string root = MakeInstallation();
    return root;
}

sim::Host& Host() {
    // Allocated once and not deleted, so no host destructor runs among the other statics at
    // process exit.
    static sim::Host* host = [] {
        auto* h = new sim::Host;
        h->RegisterModule("KorvaneStation", &ovcInit, &ovcExit);
        std::string error;
        if (!h->Open(Root(), &error)) Die(error);
        return h;
    }();
    return *host;
}

std::string InstallPath(const std::string& relative) {
    return Root() + "/" + relative;
}

void WriteInstallFile(const std::string& relative, const std::string& content) {
    WriteFile(InstallPath(relative), content);
}

void RemoveInstallFile(const std::string& relative) {
    // A folder may stand in a file's place (an exchange file that cannot be written).
    std::error_code ignored;
    fs::remove_all(InstallPath(relative), ignored);
}

// The lines go in unchecked, just before the END of the ship's block. StationScenario({"A 1"})
// puts "  A 1" after RVEL; a line for which EndsVesselBlock is true would close the block early.
std::string StationScenario(const std::vector<std::string>& blockLines) {
    std::string text =
        "BEGIN_ENVIRONMENT\n  Body Earth\n  Date MJD 60000.000000\n"
        "END_ENVIRONMENT\n\nBEGIN_FOCUS\n  Ship ISS\nEND_FOCUS\n\nBEGIN_SHIPS\n"
        "ISS:KorvaneStation\n  STATUS Orbiting Earth\n  RPOS 6771000.000 0.000 0.000\n"
        "  RVEL 0.0000 0.0000 0.0000\n";
    for (const std::string& line : blockLines)
        text += "  " + line + "\n";
    text += "END\nEND_SHIPS\n";
    return text;
}

bool LoadScenarioText(const std::string& text) {
    WriteInstallFile(kInputScenario, text);
    std::string error;
    return Host().LoadScenario(kInputScenario, &error);
}

ShuttlePB& FreshStation() {
    std::string error;
    if (!Host().LoadScenario(kFreshScenario, &error))
        Die("the plain station does not load: " + error);
    ShuttlePB* station = Station();
    if (!station) Die("the plain station is missing");
    return *station;
}

ShuttlePB* Station() {
    return Host().Interface<ShuttlePB>(kStationName);
}

void FinishLoad(ShuttlePB& station) {
    // A block without further lines: only what follows the last line runs.
    station.clbkLoadStateEx(nullptr, nullptr);
}

// "a\n\nb" gives "a", "" and "b", while "a\n" gives only "a": a final line feed adds no empty
// line. A carriage return stays part of its line.
std::vector<std::string> SplitLines(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(data[i]);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Zero bytes inside the input are copied as they are, so a reader of C strings sees the text end
// at the first of them.
std::vector<char> InputText(const uint8_t* data, size_t size) {
    std::vector<char> text(size + 1);
    for (size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(data[i]);
    text[size] = '\0';
    return text;
}

bool EndsVesselBlock(const std::string& line) {
    const std::string_view text = line;
    const size_t comment = text.find(';');
    const std::string_view bare =
        comment == std::string_view::npos ? text : text.substr(0, comment);
    // END is compared with the comment cut off, END_SHIPS with the whole line: " end ; x" counts
    // as an end, "END_SHIPS ; x" does not.
    return sim::EqualNoCase(sim::Trim(bare), "END") ||
           sim::EqualNoCase(sim::Trim(text), "END_SHIPS");
}

void Require(const std::string& failure, const char* when) {
    if (!failure.empty()) Die(std::string(when) + ": " + failure);
}

std::vector<std::string> StationNames() {
    std::vector<std::string> names;
    sim::Host& host = Host();
    for (int i = 0; i < host.VesselCount(); ++i) {
        const sim::Vessel* v = host.VesselAt(i);
        if (v && v->iface && !v->killPending && v->className == "KorvaneStation")
            names.push_back(v->name);
    }
    return names;
}

void CheckStations(const char* when) {
    for (const std::string& name : StationNames())
        Require(testsupport::CheckStation(Host(), name), (std::string(when) + ", " + name).c_str());
}

void CheckAll(const char* when) {
    sim::Host& host = Host();
    if (StationNames().empty()) return;
    CheckStations(when);

    host.Step();
    // The names are collected again because the step may have changed which vessels exist; the
    // null test covers a station that goes while the loop runs.
    for (const std::string& name : StationNames()) {
        ShuttlePB* station = host.Interface<ShuttlePB>(name);
        if (station) Require(testsupport::CheckReservesAfterStep(*station), when);
    }
    CheckStations(when);

    // Most inputs leave the stations as they were loaded: a save already seen to load
    // back to itself is not loaded again, which spares the second load for them.
    static std::set<std::string> knownGood;
    const std::string saved = host.SaveText();
    if (knownGood.count(saved)) return;
    Require(testsupport::CheckRoundTrip(host, kRoundTripScenario), when);
    CheckStations(when);
    // Reached only when every check above passed, since Require does not return on a failure. The
    // limit of 64 bounds the memory; later saves are still checked, just not remembered.
    if (knownGood.size() < 64) knownGood.insert(saved);
}

int Guarded(int (*run)(const uint8_t*, size_t), const uint8_t* data, size_t size) {
    try {
        return run(data, size);
    } catch (const IgnoredFault&) {
        return -1;
    }
}

bool LoadInstalledScenario(const std::string& relative) {
    std::string error;
    return Host().LoadScenario(relative, &error);
}

} // namespace fuzzsupport

// libFuzzer's start: the host opens the installation (its working folder) before the
// first input, so every input sees the same folder. Paths on the command line that the
// fuzzer uses later would then point elsewhere, so relative ones are refused.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        const std::string arg = (*argv)[i];
        std::string path;
        // An argument without a dash is taken for a path, and so is the value of the two artifact
        // options: "-artifact_prefix=out/" gives "out/" and is refused. Other options, such as
        // "-runs=10", leave path empty and pass.
        if (arg.empty() || arg[0] != '-')
            path = arg;
        else if (arg.rfind("-artifact_prefix=", 0) == 0 ||
                 arg.rfind("-exact_artifact_path=", 0) == 0)
            path = arg.substr(arg.find('=') + 1);
        if (!path.empty() && path[0] != '/')
            fuzzsupport::Die("give absolute paths, the target works inside its installation: " +
                             arg);
    }
    fuzzsupport::Host();
    return 0;
}
