// The cargo file readers and the text helpers they share.
#include "cargo/CargoFiles.h"

#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kUnknownDescription = "unknow";
// Room for a folder, a name from outside and an extension; a path that does not fit is
// treated as a file that is not there rather than opened cut short.
constexpr size_t kPathChars = 512;

// Unlike std::isspace, this does not depend on the locale and takes a negative char without
// undefined behaviour.
bool IsWordSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Reads a file piece by piece, with room for `pieceChars` characters, so that a longer
// physical line arrives as several pieces. A NUL byte ends a piece's text as any control
// byte ends a value, but neither ends its line nor joins the next one to it.
class PieceReader {
  public:
    PieceReader(FILE* file, char* buffer, int pieceChars)
        : file_(file), buffer_(buffer), size_(pieceChars + 1) {}
    bool Next() {
        if (lineEnded_) ++line_;
        const size_t length = platform::ReadLinePiece(file_, buffer_, static_cast<size_t>(size_));
        if (length == 0) return false;
        lineEnded_ = length > 0 && buffer_[length - 1] == '\n';
        return true;
    }
    // The physical line, from 1, that the last piece belongs to.
    int Line() const { return line_; }

  private:
    FILE* file_;
    char* buffer_;
    int size_;
    int line_ = 0;
    bool lineEnded_ = true;
};

// Only the very first character counts: a ";" after a blank does not make a comment, while a
// continuation piece that happens to start with ";" is skipped.
bool IsComment(const char* piece) {
    return piece[0] == ';';
}

// Case matters, and the key is matched as a prefix, not as a whole word, so "MassTotal = 5" also
// begins with "Mass".
bool BeginsWith(const char* piece, const char* key) {
    return std::strncmp(piece, key, std::strlen(key)) == 0;
}

// Value of an entry: after the first "=", spaces skipped (tabs are part of the value).
// Null when the piece holds no "=".
const char* EntryValue(const char* piece) {
    const char* equals = std::strchr(piece, '=');
    if (!equals) return nullptr;
    const char* value = equals + 1;
    while (*value == ' ')
        ++value;
    return value;
}

// Null means either that the key is not at the start or that no "=" follows; both let a chain of
// tests go on to its next key.
const char* KeyValue(const char* piece, const char* key) {
    return BeginsWith(piece, key) ? EntryValue(piece) : nullptr;
}

// First whitespace-delimited word of a value, cut to maxChars.
void CopyFirstWord(const char* value, char* out, size_t outSize, size_t maxChars) {
    // EntryValue leaves tabs in place, so they are skipped here. A blank value gives an empty
    // word.
    while (IsWordSpace(*value))
        ++value;
    size_t length = 0;
    while (value[length] != '\0' && !IsWordSpace(value[length]))
        ++length;
    platform::CopyText(out, outSize, value, length < maxChars ? length : maxChars);
}

// A description ends at 29 characters, at ";", at a control byte below 14 and at a byte
// of 128 or above; blanks before the end stay part of it.
void CopyDescription(const char* value, char* out, size_t outSize) {
    size_t length = 0;
    while (length < static_cast<size_t>(kCargoDescriptionChars)) {
        // The cast makes bytes from 128 up compare as such where char is signed. The terminating
        // null is below 14 too, which keeps the loop inside the text; so is a tab, so a value
        // starting with one gives an empty description.
        const unsigned char c = static_cast<unsigned char>(value[length]);
        if (c < 14 || c >= 128 || c == ';') break;
        ++length;
    }
    platform::CopyText(out, outSize, value, length);
}

bool HoldsCfgExtension(const char* name) {
    return FindTextNoCase(name, ".cfg") != nullptr;
}

// The path buffer must hold kPathChars bytes, as its size is not passed. For "Fuel" in the cargo
// folder the wanted length is 27 + 4 + 4 = 35.
bool BuildPath(char* path, const char* folder, const char* name, bool addExtension) {
    const char* extension = addExtension ? ".cfg" : "";
    const size_t wanted = std::strlen(folder) + std::strlen(name) + std::strlen(extension);
    return platform::FormatText(path, kPathChars, "%s%s%s", folder, name, extension) == wanted;
}

} // namespace

const char* FindTextNoCase(const char* text, const char* pattern) {
    if (!text || !pattern || text[0] == '\0' || pattern[0] == '\0') return nullptr;
    const size_t patternChars = platform::BoundedLength(pattern, kFindPatternChars);
    for (const char* at = text; *at != '\0'; ++at) {
        if (platform::CompareNoCase(at, pattern, patternChars) == 0) return at;
    }
    return nullptr;
}

bool CargoNameLoadsBack(const char* normalisedName) {
    constexpr size_t kExtensionChars = 4;
    const char* name = normalisedName ? normalisedName : "";
    const size_t length = std::strlen(name);
    // A name without ".cfg" at its end loses nothing when a slot keeps it, so it needs no further
    // test.
    if (length <= kExtensionChars ||
        platform::CompareNoCase(name + length - kExtensionChars, ".cfg") != 0)
        return true;
    const char* first = FindTextNoCase(name, ".cfg");
    // The ending must be the first ".cfg" in the name. "Fuel.cfg" has it at 4 = 8 - 4 and passes;
    // "Dot.v2.cfg.cfg" has it at 6, not at 14 - 4 = 10, and fails.
    return first == name + length - kExtensionChars;
}

bool CargoNameFitsScenarioLine(const char* normalisedName) {
    for (const char* c = normalisedName ? normalisedName : ""; *c; ++c) {
        // Unsigned, so that bytes from 128 up pass instead of comparing as negative values below
        // the blank.
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (byte <= ' ' || byte == 0x7F || *c == ',' || *c == ';') return false;
    }
    return true;
}

void NormaliseCargoName(const char* given, char* out, size_t outSize) {
    const char* name = given ? given : "";
    if (const char* prefix = FindTextNoCase(name, kCargoClassPrefix))
        name = prefix + std::strlen(kCargoClassPrefix);
    platform::CopyText(out, outSize, name, kCargoNameChars);
}

CargoFileStatus ReadCargoFile(const char* normalisedName, CargoFileEntries* entries,
                              CargoFileReport* report) {
    CargoFileReport scratch;
    // Line numbers are written without testing for a report each time; without one they go to the
    // scratch copy.
    CargoFileReport& found = report ? *report : scratch;
    found = CargoFileReport{};
    // Cleared before the first return, so a refused or unreadable file never leaves a previous
    // cargo's values behind.
    entries->meshName[0] = '\0';
    entries->vesselNamePrefix[0] = '\0';
    entries->description[0] = '\0';
    entries->massKg = 0.0;

    if (std::strcmp(normalisedName, "none") == 0) return CargoFileStatus::Refused;

    char path[kPathChars];
    if (!BuildPath(path, kCargoFolder, normalisedName, !HoldsCfgExtension(normalisedName)))
        return CargoFileStatus::Unreadable;
    FILE* file = platform::OpenFile(path, "r");
    if (!file) return CargoFileStatus::Unreadable;

    bool meshFound = false, descriptionFound = false, massFound = false, markerFound = false;
    char piece[kLoadPieceChars + 1];
    PieceReader reader(file, piece, kLoadPieceChars);
    // Entries may come in any order, and a repeated one overwrites the earlier, so the last
    // counts.
    while (reader.Next()) {
        if (IsComment(piece)) continue;
        if (const char* value = KeyValue(piece, "MeshName")) {
            CopyFirstWord(value, entries->meshName, sizeof entries->meshName, kCargoMeshNameChars);
            meshFound = true;
            found.meshLine = reader.Line();
        } else if (const char* value = KeyValue(piece, "zoForceName")) {
            // This entry is optional: no flag records it, and a file without it leaves the prefix
            // empty.
            CopyFirstWord(value, entries->vesselNamePrefix, sizeof entries->vesselNamePrefix,
                          kVesselNamePrefixChars);
        } else if (const char* value = KeyValue(piece, "ZoDescription")) {
            CopyDescription(value, entries->description, sizeof entries->description);
            descriptionFound = true;
            found.descriptionLine = reader.Line();
        } else if (const char* value = KeyValue(piece, "Mass")) {
            // A value that is no number leaves the mass as it was; NaN is no number.
            char* end = nullptr;
            const double mass = std::strtod(value, &end);
            const bool number = end != value && !std::isnan(mass);
            if (number) entries->massKg = mass;
            // A later valid "Mass" clears the mark of an earlier bad one. "Mass=200" followed by
            // "Mass=abc" keeps 200 and reports the second line.
            found.massNotNumberLine = number ? 0 : reader.Line();
            massFound = true;
            found.massLine = reader.Line();
        } else if (piece[0] == 'P' && std::strstr(piece, kCargoMarkerId)) {
            markerFound = true;
            found.markerLine = reader.Line();
        }
    }
    std::fclose(file);

    if (!meshFound || !descriptionFound || !massFound || !markerFound)
        return CargoFileStatus::Incomplete;
    // Both bounds are allowed, 0 and 10000. NaN was kept out above; an infinite value, which
    // strtod accepts, fails here.
    if (entries->massKg < 0.0 || entries->massKg > kCargoMaxMassKg) return CargoFileStatus::BadMass;
    return CargoFileStatus::Read;
}

bool ReadCatalogueLineValues(const char* entry, CatalogueLineValues* values) {
    platform::CopyText(values->description, sizeof values->description, kUnknownDescription);
    values->massKg = 0;

    char path[kPathChars];
    if (!BuildPath(path, kCargoFolder, entry ? entry : "", false)) return false;
    FILE* file = platform::OpenFile(path, "r");
    if (!file) return false;

    char piece[kCataloguePieceChars + 1];
    PieceReader reader(file, piece, kCataloguePieceChars);
    while (reader.Next()) {
        if (IsComment(piece)) continue;
        if (BeginsWith(piece, "ZoDescription")) {
            const char* value = EntryValue(piece);
            // Skips the whole piece, so the mass test below does not see it either.
            if (!value) continue;
            CopyDescription(value, values->description, sizeof values->description);
        }
        // Any key or text that mentions a mass counts here, whatever its case.
        if (FindTextNoCase(piece, "mass")) {
            if (const char* value = EntryValue(piece)) {
                const int mass = platform::ReadLeadingInteger(value);
                // Clamped for display only: 25000 shows as 10000 and -5 as 0, though ReadCargoFile
                // refuses such masses.
                values->massKg =
                    mass < 0 ? 0 : (mass > kCatalogueMaxMassKg ? kCatalogueMaxMassKg : mass);
            }
        }
    }
    std::fclose(file);
    return true;
}

int ClassDescriptionContains(const char* className, const char* pattern) {
    if (!className) return 0;
    char path[kPathChars];
    // A class name such as "ZOLB\Cargos\Fuel" leads from this folder into the cargo folder, so
    // cargo vessels are covered without a special case.
    if (!BuildPath(path, kClassFolder, className, !HoldsCfgExtension(className))) return 0;
    FILE* file = platform::OpenFile(path, "r");
    if (!file) return 0;

    int contains = 0;
    char piece[kClassPieceChars + 1];
    PieceReader reader(file, piece, kClassPieceChars);
    while (reader.Next()) {
        if (IsComment(piece)) continue;
        if (const char* value = KeyValue(piece, "ZoDescription")) {
            char description[kCargoDescriptionChars + 1];
            CopyDescription(value, description, sizeof description);
            contains = FindTextNoCase(description, pattern) ? 1 : 0;
            // The first description decides, whereas ReadCargoFile keeps the last. The pattern is
            // sought only in the 29 characters that are kept.
            break;
        }
    }
    std::fclose(file);
    return contains;
}
