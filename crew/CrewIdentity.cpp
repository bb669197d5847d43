// The crew identity table: entry 0 for members without a code, then one entry per
// identity file found, then the built-in identities when few files were found. Only the
// files' names carry data: meshpart "-" description "-" code ".cfg".
#include "crew/CrewIdentity.h"

#include "platform/BoundedText.h"
#include "platform/FileSearch.h"

#include <cstring>

namespace {

constexpr const char* kMeshPrefix = "vask/";
constexpr const char* kDefaultMesh = "vask/vask";
// With the 5 characters of the prefix, the longest mesh part gives 23 characters, which fits the
// 24 of an entry's mesh.
constexpr size_t kMeshPartChars = 18;
constexpr size_t kCodeMinChars = 2;
// Files fill the table up to this count; the built-ins follow only while few came from files.
constexpr int kFileEntriesLimit = 253;
// Thirteen fitting files bring the count to 14, so the built-ins still follow; a fourteenth makes
// it 15 and leaves them out.
constexpr int kBuiltInThreshold = kIdentityFilesWithoutBuiltIns; // counting entry 0

// Here mesh is the full path, prefix included, whereas a file name gives only the part after
// "vask/".
struct BuiltInIdentity {
    const char* code;
    const char* mesh;
    const char* description;
};

constexpr BuiltInIdentity kBuiltIns[] = {
    {"Capt", "vask/vaskp", "pilot"},
    {"Ast", "vask/vask", "astronaut"},
    {"Sec", "vask/vaskSEC", "security"},
    {"Vip", "vask/vaskVIP", "vip"},
    {"Sci", "vask/vaskSCI", "scientist"},
    {"Bio", "vask/vaskSCI", "biologist"},
    {"Doc", "vask/vaskMED", "doctor"},
    {"Geo", "vask/vaskSCI", "geologist"},
    {"Exo", "vask/vaskSCI", "exobiologist"},
    {"Clim", "vask/vaskSCI", "climatologist"},
    {"APhy", "vask/vaskSCI", "astrophysicist"},
    {"Chem", "vask/vaskSCI", "chemist"},
    {"Eng", "vask/vaskTECH", "engineer"},
    {"Min", "vask/vaskTECH", "miner"},
    {"Tech", "vask/vaskTECH", "technician"},
    {"Spe", "vask/vaskTECH", "mission specialist"},
};
constexpr int kBuiltInCount = static_cast<int>(sizeof kBuiltIns / sizeof kBuiltIns[0]);
static_assert(kFileEntriesLimit <= kMaxIdentities);
// The built-ins are appended without a bounds check in the loop, so this has to hold: at most 14
// entries plus 16 built-ins make 30.
static_assert(kBuiltInThreshold + 1 + kBuiltInCount <= kMaxIdentities);

CrewIdentityTable gIdentities;
// Whether gIdentities holds a built table; it is empty until the first build.
bool gIdentitiesBuilt = false;

void SetEntry(CrewIdentity& entry, const char* code, size_t codeLength, const char* mesh,
              const char* description, size_t descriptionLength) {
    platform::CopyText(entry.code, sizeof entry.code, code, codeLength);
    platform::CopyText(entry.mesh, sizeof entry.mesh, mesh);
    platform::CopyText(entry.description, sizeof entry.description, description, descriptionLength);
}

} // namespace

// Takes the text up to the first "-" as the mesh part, up to the second as the description, and
// from there to the next "." as the code. "vaskSCI-biologist-Bio.cfg" gives the mesh
// "vask/vaskSCI", the description "biologist" and the code "Bio". An empty mesh part or
// description is accepted.
bool ParseIdentityFileName(const char* fileName, CrewIdentity& entry, IdentityNameFault* fault) {
    auto refuse = [fault](IdentityNameFault why) {
        if (fault) *fault = why;
        return false;
    };
    if (fault) *fault = IdentityNameFault::None;
    if (!fileName) return refuse(IdentityNameFault::NoFirstDash);
    const char* firstDash = std::strchr(fileName, '-');
    if (!firstDash) return refuse(IdentityNameFault::NoFirstDash);
    const size_t meshPartLength = static_cast<size_t>(firstDash - fileName);
    if (meshPartLength > kMeshPartChars) return refuse(IdentityNameFault::MeshPartTooLong);
    const char* description = firstDash + 1;
    const char* secondDash = std::strchr(description, '-');
    if (!secondDash) return refuse(IdentityNameFault::NoSecondDash);
    const char* code = secondDash + 1;
    // The search starts at the code, so a "." in the mesh part or description does no harm.
    const char* dot = std::strchr(code, '.');
    if (!dot) return refuse(IdentityNameFault::NoDot);
    const size_t codeLength = static_cast<size_t>(dot - code);
    if (codeLength < kCodeMinChars) return refuse(IdentityNameFault::CodeTooShort);
    if (codeLength > kIdentityCodeChars) return refuse(IdentityNameFault::CodeTooLong);

    char mesh[kIdentityMeshChars + 1];
    // The precision stops the copy at the first "-", since the mesh part has no terminator of its
    // own.
    platform::FormatText(mesh, sizeof mesh, "%s%.*s", kMeshPrefix, static_cast<int>(meshPartLength),
                         fileName);
    // The entry is touched only after the last check, which is what leaves it unchanged on a
    // refusal.
    entry = CrewIdentity{};
    SetEntry(entry, code, codeLength, mesh, description,
             static_cast<size_t>(secondDash - description));
    return true;
}

const CrewIdentityTable& GetCrewIdentityTable() {
    return gIdentities;
}

void BuildIdentityTable() {
    // Clearing first matters on a rebuild: SelectCrewMesh takes the first empty mesh as the end of
    // the table, so no old entries may remain behind the new ones.
    gIdentities = CrewIdentityTable{};
    SetEntry(gIdentities.entries[0], "", 0, kDefaultMesh, "passenger", static_cast<size_t>(-1));
    gIdentities.count = 1;

    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(kIdentityFilePattern, &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // The count includes entry 0, so at most 252 files are taken.
            if (gIdentities.count >= kFileEntriesLimit) break;
            // The name is read within its buffer even if the search left it unterminated.
            char name[sizeof found.cFileName + 1];
            platform::CopyText(name, sizeof name, found.cFileName, sizeof found.cFileName);
            // The name is parsed straight into the next free slot; a refused one leaves the slot
            // empty and the count as it was, so the next file uses it.
            if (ParseIdentityFileName(name, gIdentities.entries[gIdentities.count]))
                ++gIdentities.count;
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }

    // Built-ins go behind the file entries, so a file with the code "Capt" wins over the built-in
    // pilot in both lookups.
    if (gIdentities.count <= kBuiltInThreshold) {
        for (const BuiltInIdentity& builtIn : kBuiltIns)
            SetEntry(gIdentities.entries[gIdentities.count++], builtIn.code,
                     static_cast<size_t>(-1), builtIn.mesh, builtIn.description,
                     static_cast<size_t>(-1));
    }
    gIdentitiesBuilt = true;
}

void EnsureIdentityTable() {
    if (!gIdentitiesBuilt) BuildIdentityTable();
}

void ForgetIdentityTable() {
    gIdentities = CrewIdentityTable{};
    gIdentitiesBuilt = false;
}

// Compares without regard to case, unlike FindCrewDescription: "bio" finds the built-in
// biologist's mesh here but no description there. A result from an entry points into the table, so
// rebuilding or forgetting the table changes the text behind it.
const char* SelectCrewMesh(const char* functionCode) {
    if (!functionCode || functionCode[0] == '\0') return kDefaultMesh;
    for (const CrewIdentity& entry : gIdentities.entries) {
        // Every filled entry has at least "vask/" as its mesh, so an empty one marks the end; in
        // an unbuilt table that is entry 0, and the default is returned.
        if (entry.mesh[0] == '\0') break;
        if (platform::CompareNoCase(entry.code, functionCode) == 0) return entry.mesh;
    }
    return kDefaultMesh;
}

const char* FindCrewDescription(const char* functionCode) {
    // A null or empty code matches entry 0, giving "passenger" once the table is built and an
    // empty text before that.
    const char* code = functionCode ? functionCode : "";
    for (const CrewIdentity& entry : gIdentities.entries)
        if (std::strcmp(entry.code, code) == 0) return entry.description;
    return nullptr;
}
