// The crew identity table: function codes with their crew vessel mesh and description,
// from the identity files' names and the built-in identities. One table per loaded
// module, built by the first station's crew start-up.
#pragma once

constexpr int kMaxIdentities = 255;
constexpr int kIdentityCodeChars = 4;
constexpr int kIdentityMeshChars = 24;
constexpr int kIdentityDescriptionChars = 24;
// The identity files, found by the platform's file search.
constexpr const char* kIdentityFilePattern = "config\\VASKIdConfig\\*.cfg";
// With this many fitting identity files or more, the built-in identities are left out.
constexpr int kIdentityFilesWithoutBuiltIns = 14;

struct CrewIdentity {
    char code[kIdentityCodeChars + 1];
    char mesh[kIdentityMeshChars + 1];
    char description[kIdentityDescriptionChars + 1];
};

struct CrewIdentityTable {
    CrewIdentity entries[kMaxIdentities];
    int count;
};

// The module-wide table (entries beyond the count are empty).
const CrewIdentityTable& GetCrewIdentityTable();
// Fills the table from the files "config\VASKIdConfig\*.cfg" and the built-ins.
void BuildIdentityTable();
// Builds the table unless it has been built since the module was loaded (or last
// forgotten): every station of the module shares the one the first start-up found.
void EnsureIdentityTable();
// Empties the table and marks it unbuilt, as in a freshly loaded module, so that the next
// start-up builds it from the identity folder it then finds.
void ForgetIdentityTable();

// Why an identity file name does not fit; the table skips such a file without a word.
enum class IdentityNameFault {
    None,
    NoFirstDash,
    MeshPartTooLong, // more than 18 characters before the first "-"
    NoSecondDash,
    NoDot,        // no "." after the code
    CodeTooShort, // fewer than 2 characters
    CodeTooLong,  // more than 4 characters
};

// Splits an identity file name (meshpart-description-code.cfg) into an entry; false
// when the name does not fit (the fault, when asked for, says why), and the entry is
// then left as it was.
bool ParseIdentityFileName(const char* fileName, CrewIdentity& entry,
                           IdentityNameFault* fault = nullptr);
// The mesh for a function code, "vask/vask" when none matches.
const char* SelectCrewMesh(const char* functionCode);
// The description of the first entry whose code equals functionCode exactly, or null.
const char* FindCrewDescription(const char* functionCode);
