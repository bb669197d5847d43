// Reading a mesh file and a class file's mesh entry as the simulator reads them.
#include "cargo/ClassMesh.h"

#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Longer than any line of a mesh or class file that matters here; the rest of a longer
// line is passed over, and a name cut by it does not fit a path and is taken as missing.
constexpr size_t kLineChars = 511;
constexpr size_t kPathChars = 512;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Reads the file line by line into a buffer of kLineChars, without the line end.
class LineReader {
  public:
    explicit LineReader(FILE* file) : file_(file) {}
    ~LineReader() {
        if (file_) std::fclose(file_);
    }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool Next() {
        if (!file_) return false;
        size_t length = 0;
        int c = 0;
        bool any = false;
        while ((c = std::fgetc(file_)) != EOF) {
            any = true;
            if (c == '\n') break;
            if (length < kLineChars) line_[length++] = static_cast<char>(c);
        }
        line_[length] = '\0';
        return any;
    }
    char* Line() { return line_; }

  private:
    FILE* file_;
    char line_[kLineChars + 1] = {};
};

char* Trim(char* text) {
    while (IsBlank(*text))
        ++text;
    size_t length = std::strlen(text);
    while (length > 0 && IsBlank(text[length - 1]))
        text[--length] = '\0';
    return text;
}

// The first word of a line, compared without regard to case.
bool FirstWordIs(const char* line, const char* word) {
    while (IsBlank(*line))
        ++line;
    const size_t length = std::strlen(word);
    return platform::CompareNoCase(line, word, length) == 0 &&
           (line[length] == '\0' || IsBlank(line[length]));
}

// `count` whole numbers after the first word; false when they are not there or negative.
bool ReadCounts(const char* line, long* counts, int count) {
    while (IsBlank(*line))
        ++line;
    while (*line != '\0' && !IsBlank(*line))
        ++line;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        counts[i] = std::strtol(line, &end, 10);
        if (end == line || counts[i] < 0) return false;
        line = end;
    }
    return true;
}

// Whether the line starts with `count` numbers.
bool HasNumbers(const char* line, int count) {
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        std::strtod(line, &end);
        if (end == line) return false;
        line = end;
    }
    return true;
}

} // namespace

bool MeshFileLoads(const char* meshName) {
    if (!meshName || meshName[0] == '\0') return false;
    char path[kPathChars];
    const size_t wanted = std::strlen("Meshes\\") + std::strlen(meshName) + std::strlen(".msh");
    if (platform::FormatText(path, sizeof path, "Meshes\\%s.msh", meshName) != wanted) return false;
    LineReader reader(platform::OpenFile(path, "r"));
    if (!reader.Next() || std::strncmp(reader.Line(), "MSHX1", 5) != 0) return false;

    long groups = 0;
    while (reader.Next()) {
        if (!FirstWordIs(reader.Line(), "GROUPS")) continue;
        if (!ReadCounts(reader.Line(), &groups, 1)) return false;
        break;
    }
    if (groups < 1) return false;

    // The first group: its optional lines, then its geometry, read whole.
    long sizes[2] = {0, 0};
    bool geometry = false;
    while (!geometry && reader.Next())
        geometry = FirstWordIs(reader.Line(), "GEOM");
    if (!geometry || !ReadCounts(reader.Line(), sizes, 2)) return false;
    for (long v = 0; v < sizes[0]; ++v)
        if (!reader.Next() || !HasNumbers(reader.Line(), 3)) return false;
    for (long t = 0; t < sizes[1]; ++t)
        if (!reader.Next() || !HasNumbers(reader.Line(), 3)) return false;
    return true;
}

bool ReadClassMeshName(const char* classFilePath, char* name, size_t size) {
    if (size > 0) name[0] = '\0';
    LineReader reader(classFilePath ? platform::OpenFile(classFilePath, "r") : nullptr);
    while (reader.Next()) {
        char* line = reader.Line();
        if (char* comment = std::strchr(line, ';')) *comment = '\0';
        line = Trim(line);
        if (platform::CompareNoCase(line, "END_PARSE", std::strlen("END_PARSE")) == 0) break;
        char* equals = std::strchr(line, '=');
        if (!equals) continue;
        *equals = '\0';
        if (platform::CompareNoCase(Trim(line), "MeshName") != 0) continue;
        const char* value = Trim(equals + 1);
        platform::CopyText(name, size, value);
        return value[0] != '\0';
    }
    return false;
}

ClassMeshStatus ReadClassMeshStatus(const char* classFilePath) {
    char name[kLineChars + 1];
    if (!ReadClassMeshName(classFilePath, name, sizeof name)) return ClassMeshStatus::NoMesh;
    return MeshFileLoads(name) ? ClassMeshStatus::Loads : ClassMeshStatus::DoesNotLoad;
}
