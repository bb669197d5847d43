// The cargo files under "config\vessels\ZOLB\Cargos\": the three readers that take
// entries out of them (for loading a cargo into a slot, for a catalogue line, and for
// the description of any vessel class) and the case-blind text search they share.
// The cargo system never writes these files.
#pragma once

#include <cstddef>

constexpr const char* kCargoFolder = "config\\vessels\\ZOLB\\Cargos\\";
// The id of the parent attachment point that marks a vessel, and its cargo file, as
// cargo; compared exactly.
constexpr const char* kCargoMarkerId = "ZOLBCG";
constexpr const char* kClassFolder = "config\\vessels\\";
// What the catalogue lists of the cargo folder, through the platform's file search.
constexpr const char* kCatalogueFiles = "*.cfg";
// A class name that starts with this names a cargo file of that name.
constexpr const char* kCargoClassPrefix = "ZOLB\\Cargos\\";

constexpr int kCargoDescriptionChars = 29;
constexpr int kCargoNameChars = 98;
constexpr int kVesselNamePrefixChars = 7;
constexpr double kCargoMaxMassKg = 10000.0;
constexpr int kCatalogueMaxMassKg = 10000;

// Longest piece of a physical line that each reader examines at once; a longer line
// goes on as further pieces, each examined like a line of its own.
constexpr int kLoadPieceChars = 254;
constexpr int kCataloguePieceChars = 149;
constexpr int kClassPieceChars = 99;

// A mesh name is one word of one loading piece.
constexpr int kCargoMeshNameChars = kLoadPieceChars;

// Only this many characters of a search pattern take part.
constexpr int kFindPatternChars = 21;

// Position of the first occurrence of pattern in text, comparing ASCII letters without
// regard to case, or null. An empty text or pattern finds nothing.
const char* FindTextNoCase(const char* text, const char* pattern);

// The name a caller gives for a cargo ("Fuel", "Fuel.cfg", "ZOLB\Cargos\Fuel", a class
// name) made into the name below the cargo folder: what follows "ZOLB\Cargos\", if the
// name holds it, cut to kCargoNameChars characters.
void NormaliseCargoName(const char* given, char* out, size_t outSize);

// Whether the cargo of this normalised name, once in a slot, is saved under a name that
// opens the same file again. A slot keeps the name less a ".cfg" at its end, and a name
// holding ".cfg" is opened as it stands: "Dot.v2.cfg.cfg" would be kept as "Dot.v2.cfg",
// which opens "Dot.v2.cfg".
bool CargoNameLoadsBack(const char* normalisedName);

// Whether a scenario line can hold the name: the station's cargo line ends a name at a
// comma, a ";" starts a comment, and a released cargo's class stands after "NAME:" on its
// own line, where a blank, a tab or another control character would split or cut it.
bool CargoNameFitsScenarioLine(const char* normalisedName);

enum class CargoFileStatus {
    Read,       // every required entry found, mass within bounds
    Refused,    // the name "none"
    Unreadable, // the file cannot be opened
    Incomplete, // mesh, description, mass or the cargo marker line is missing
    BadMass,    // mass below 0 or above kCargoMaxMassKg
};

struct CargoFileEntries {
    char meshName[kCargoMeshNameChars + 1];
    char vesselNamePrefix[kVesselNamePrefixChars + 1];
    char description[kCargoDescriptionChars + 1];
    double massKg;
};

// Where the loading reader found each entry of a cargo file: the line number from 1 of
// the last piece that gave it, 0 when it found none. The station refuses a cargo file
// without saying which entry it lacks; the installation check says it.
struct CargoFileReport {
    int meshLine;
    int descriptionLine;
    int massLine;
    int markerLine;
    int massNotNumberLine; // the last "Mass" entry, when its value is no number; else 0
};

// Reads the cargo file of a normalised name for loading it into a slot; ".cfg" is added
// unless the name holds it. The entries are filled as far as the file gives them.
CargoFileStatus ReadCargoFile(const char* normalisedName, CargoFileEntries* entries,
                              CargoFileReport* report = nullptr);

struct CatalogueLineValues {
    char description[kCargoDescriptionChars + 1]; // "unknow" when the file has none
    int massKg;                                   // 0 when the file has none
};

// Reads what a catalogue line shows of the file `entry` (a name found in the cargo
// folder, extension included). Returns false when the file cannot be opened.
bool ReadCatalogueLineValues(const char* entry, CatalogueLineValues* values);

// 1 when the description in the class file of `className` (below "config\vessels\",
// ".cfg" added unless the name holds it) contains pattern without regard to case, else 0.
int ClassDescriptionContains(const char* className, const char* pattern);
