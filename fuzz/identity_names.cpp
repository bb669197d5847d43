// Identity file names, one per input line: each split on its own, then all of them
// laid in the identity folder for the table to be built from, and members of a fresh
// station given the codes the table holds.
#include "support/FuzzStation.h"
#include "support/LineMutator.h"

#include "crew/CrewIdentity.h"
#include "station/ShuttlePB.h"

#include <cstring>
#include <filesystem>

namespace {

// Takes the input down two paths: every line goes through ParseIdentityFileName as bare text, then
// the lines that can be file names become empty files for BuildIdentityTable to read. The folder
// has to be emptied and filled before the table is built, and the table checked before a fresh
// station's crew takes its codes from it. Broken rules are reported through fuzzsupport::Require,
// with the stage they showed up in.
constexpr const char* kIdentityFolder = "Config/VASKIdConfig";

// Searches within the field's own size, so a field filled to its last byte without a terminator is
// found without reading past it.
bool Terminated(const char* text, size_t size) {
    return std::memchr(text, '\0', size) != nullptr;
}

void CheckEntry(const CrewIdentity& entry, const char* when) {
    if (!Terminated(entry.code, sizeof entry.code) || !Terminated(entry.mesh, sizeof entry.mesh) ||
        !Terminated(entry.description, sizeof entry.description))
        fuzzsupport::Require("an identity entry is not terminated", when);
}

// A name the file system can hold as one file of the folder.
bool UsableFileName(const std::string& name) {
    // A slash would lead out of the folder, and a zero byte would cut the path short. Names
    // refused here have still been through the parser.
    return !name.empty() && name.size() < 256 && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

namespace {

const fuzzsupport::LineGrammar& Grammar() {
    static const fuzzsupport::LineGrammar grammar{{
                                                      {"vask{code}-{name}-{code}.cfg"},
                                                      {"vask{name}-{text}-{code}.cfg"},
                                                      {"{name}.cfg"},
                                                  },
                                                  24};
    return grammar;
}

} // namespace

STATION_LINE_MUTATOR(Grammar)

static int RunInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> names = fuzzsupport::SplitLines(data, size);
    for (const std::string& name : names) {
        const std::vector<char> text =
            fuzzsupport::InputText(reinterpret_cast<const uint8_t*>(name.data()), name.size());
        CrewIdentity entry{};
        // Refusing a name is a valid answer; only accepted names are held to the rules below.
        if (!ParseIdentityFileName(text.data(), entry)) continue;
        // Has to come before the strlen below, which relies on the terminator.
        CheckEntry(entry, "identity name");
        const size_t codeLength = std::strlen(entry.code);
        if (codeLength < 2 || codeLength > 4 || std::strncmp(entry.mesh, "vask/", 5) != 0)
            fuzzsupport::Require(std::string("the name gave code \"") + entry.code +
                                     "\" and mesh \"" + entry.mesh + "\"",
                                 "identity name");
    }

    namespace fs = std::filesystem;
    const fs::path folder = fuzzsupport::InstallPath(kIdentityFolder);
    std::error_code ignored;
    // Files left by an earlier input would otherwise join this table.
    fs::remove_all(folder, ignored);
    fs::create_directories(folder, ignored);
    for (const std::string& name : names)
        if (UsableFileName(name))
            fuzzsupport::WriteInstallFile(std::string(kIdentityFolder) + "/" + name, "");

    BuildIdentityTable();
    const CrewIdentityTable& table = GetCrewIdentityTable();
    if (table.count < 1 || table.count > kMaxIdentities)
        fuzzsupport::Require("the identity table counts " + std::to_string(table.count),
                             "identity table");
    if (std::strcmp(table.entries[0].description, "passenger") != 0)
        fuzzsupport::Require("entry 0 is not the passenger", "identity table");
    // Runs past the count to find leftovers of a larger table: with a count of 2, entries from 2
    // on must have no code and no mesh. SelectCrewMesh must give a terminated name for their empty
    // codes too.
    for (int i = 0; i < kMaxIdentities; ++i) {
        CheckEntry(table.entries[i], "identity table");
        if (i >= table.count && (table.entries[i].code[0] || table.entries[i].mesh[0]))
            fuzzsupport::Require("an entry past the count is not empty", "identity table");
        if (!Terminated(SelectCrewMesh(table.entries[i].code), kIdentityMeshChars + 1))
            fuzzsupport::Require("a crew mesh is not terminated", "identity table");
    }

    ShuttlePB& station = fuzzsupport::FreshStation();
    // Starts after the passenger in entry 0 and stops when the seats are full or the codes run
    // out.
    for (int i = 1; i < table.count && station.Crew().GetCrewCount() < kStationSeats; ++i)
        station.Crew().AddCrewMember("Crew Member", 30, 70, 70, table.entries[i].code);
    station.RebuildCrewLines();
    fuzzsupport::CheckAll("identity crew");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
