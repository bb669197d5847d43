// The reader of the simulator's plain-text mesh files (MeshFile.h).
#include "sim/MeshFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sim {

namespace {

// The file's lines as words, with their line numbers; blank lines are passed over.
class MeshLines {
  public:
    // Splits the whole text up front, so the parser can look at a line as often as it likes before
    // moving on. Extraction by >> drops every kind of white space, including the carriage return
    // of a CRLF file.
    explicit MeshLines(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            // Counted before blank lines are dropped, so faults name the line an editor shows:
            // MSHX1, a blank line and GROUPS 2 give the numbers 1 and 3.
            ++number;
            std::istringstream words(line);
            std::vector<std::string> split;
            std::string word;
            while (words >> word)
                split.push_back(word);
            if (!split.empty()) lines_.push_back({number, split});
        }
        last_ = number;
    }

    bool AtEnd() const { return next_ >= lines_.size(); }
    // Must not be called at the end, as the index is unchecked. The lines never change after
    // construction, so the reference survives Advance but still names the old line.
    const std::vector<std::string>& Words() const { return lines_[next_].words; }
    // At the end this is the text's last line, blank or not, or 0 for an empty text.
    int Number() const { return AtEnd() ? last_ : lines_[next_].number; }
    void Advance() { ++next_; }

  private:
    struct Line {
        int number;
        std::vector<std::string> words;
    };
    // No entry has an empty word list, which is why callers may read Words()[0] once AtEnd is
    // false.
    std::vector<Line> lines_;
    size_t next_ = 0;
    int last_ = 0;
};

bool Number(const std::string& word, double* value) {
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const double v = std::strtod(word.c_str(), &end);
    // The whole word must be used up, so "1.5x" fails. An empty word needs its own test because
    // its end is also a '\0', and isfinite refuses the "nan" and "inf" that strtod accepts.
    if (word.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

// A whole number of 0 or more, decimal (a FLAG may be written in hex, base 0).
bool Count(const std::string& word, long* value, int base = 10) {
    char* end = nullptr;
    errno = 0;
    // With base 0 the prefix decides: "0x10" is 16 and "010" is 8, while base 10 reads "010" as
    // 10.
    const long v = std::strtol(word.c_str(), &end, base);
    if (word.empty() || *end != '\0' || errno == ERANGE || v < 0) return false;
    *value = v;
    return true;
}

// Reads the lines once from top to bottom and stops at the first fault. Each reading method leaves
// the cursor after what it took, or on the offending line when it fails, so that Fail can report
// that line. Groups are appended to the mesh as they are completed, so a failed run can leave some
// behind.
class Parser {
  public:
    Parser(const std::string& text, MeshData* mesh, MeshFault* fault)
        : lines_(text), mesh_(mesh), fault_(fault) {}

    bool Run() {
        if (lines_.AtEnd() || lines_.Words().size() != 1 || lines_.Words()[0] != "MSHX1")
            return Fail("the file does not begin with MSHX1");
        lines_.Advance();
        long groups = 0;
        // Taken before Counted moves on, since Number() would then name the line after GROUPS.
        const int groupsLine = lines_.Number();
        if (!Counted("GROUPS", &groups)) return false;
        // The simulator's mesh manager takes a mesh without a group for no mesh at all.
        if (groups == 0) return FailAt(groupsLine, "the mesh has no group (GROUPS 0)");
        std::vector<int> groupLines;
        // These live across the loop because a group without its own MATERIAL or TEXTURE line
        // inherits the previous group's: MATERIAL 2 in group 1 alone gives both groups 2.
        int material = 0, texture = 0;
        for (long g = 0; g < groups; ++g) {
            groupLines.push_back(lines_.Number());
            if (!Group(static_cast<int>(g) + 1, &material, &texture)) return false;
        }
        // The material and texture lists are optional: a mesh without them is drawn in
        // the default material, untextured.
        long materials = 0;
        if (!lines_.AtEnd() && lines_.Words()[0] == "MATERIALS") {
            if (!Counted("MATERIALS", &materials)) return false;
            for (long m = 0; m < materials; ++m) {
                if (lines_.AtEnd()) return Fail("the material list ends early");
                mesh_->materials.push_back(lines_.Words()[0]);
                lines_.Advance();
            }
            // The blocks follow the complete name list: MATERIALS 2 means two name lines, then two
            // blocks of five lines each.
            for (long m = 0; m < materials; ++m)
                if (!MaterialBlock()) return false;
        }
        long textures = 0;
        if (!lines_.AtEnd() && lines_.Words()[0] == "TEXTURES") {
            if (!Counted("TEXTURES", &textures)) return false;
            for (long t = 0; t < textures; ++t) {
                if (lines_.AtEnd()) return Fail("the texture list ends early");
                mesh_->textures.push_back(lines_.Words()[0]);
                lines_.Advance();
            }
        }
        // The order is fixed as well: with TEXTURES first, a later MATERIALS line is left over and
        // refused here.
        if (!lines_.AtEnd())
            return Fail("\"" + lines_.Words()[0] +
                        "\" is no line of a mesh after its groups (MATERIALS or TEXTURES)");
        // The groups come before the lists, so their indices can be checked only now. They count
        // from 1: of two materials, 2 passes and 3 fails, while 0 passes even without a list.
        for (size_t g = 0; g < mesh_->groups.size(); ++g) {
            const MeshGroup& group = mesh_->groups[g];
            if (group.material > materials)
                return FailAt(groupLines[g], "group " + std::to_string(g + 1) + " uses material " +
                                                 std::to_string(group.material) + " of " +
                                                 std::to_string(materials));
            if (group.texture > textures)
                return FailAt(groupLines[g], "group " + std::to_string(g + 1) + " uses texture " +
                                                 std::to_string(group.texture) + " of " +
                                                 std::to_string(textures));
        }
        return true;
    }

  private:
    bool Fail(const std::string& text) { return FailAt(lines_.Number(), text); }
    // Returns false so that a caller can record the fault and leave in one statement.
    bool FailAt(int line, const std::string& text) {
        fault_->line = line;
        fault_->text = text;
        return false;
    }

    // "KEY n" on the next line.
    bool Counted(const char* key, long* count) {
        if (lines_.AtEnd() || lines_.Words()[0] != key)
            return Fail(std::string(key) + " n was expected here");
        if (lines_.Words().size() != 2 || !Count(lines_.Words()[1], count))
            return Fail(std::string(key) + " needs one count");
        lines_.Advance();
        return true;
    }

    // Takes header lines in any order up to GEOM, then exactly the counted vertices and triangles.
    // The two pointers carry the current indices in and out.
    bool Group(int number, int* material, int* texture) {
        MeshGroup group;
        const std::string name = "group " + std::to_string(number);
        for (;;) {
            if (lines_.AtEnd()) return Fail(name + " has no GEOM line");
            const std::vector<std::string>& w = lines_.Words();
            long value = 0;
            // GEOM is not consumed here, as its counts are read from the same line after the loop.
            if (w[0] == "GEOM") break;
            if (w[0] == "LABEL" && w.size() >= 2) {
                group.label = w[1];
            } else if ((w[0] == "MATERIAL" || w[0] == "TEXTURE") && w.size() == 2 &&
                       Count(w[1], &value) && value < 1000000) {
                (w[0] == "MATERIAL" ? *material : *texture) = static_cast<int>(value);
            } else if (w[0] == "TEXWRAP" && w.size() == 2) {
            } else if (w[0] == "NONORMAL" && w.size() == 1) {
                group.normals = false;
            } else if (w[0] == "FLAG" && w.size() == 2 && Count(w[1], &value, 0)) {
            } else {
                // Also reached by a known word with bad arguments, such as MATERIAL -1.
                return Fail(name + ": \"" + w[0] +
                            "\" is no group line (LABEL, MATERIAL, "
                            "TEXTURE, TEXWRAP, NONORMAL, FLAG or GEOM)");
            }
            lines_.Advance();
        }
        group.material = *material;
        group.texture = *texture;
        long vertices = 0, triangles = 0;
        const std::vector<std::string>& geom = lines_.Words();
        if (geom.size() != 3 || !Count(geom[1], &vertices) || !Count(geom[2], &triangles))
            return Fail(name + ": GEOM needs the counts of vertices and triangles");
        lines_.Advance();
        // NONORMAL has to come before GEOM because it sets the width of every vertex line: 6 or 8
        // numbers with normals, 3 or 5 without.
        const size_t base = group.normals ? 6 : 3;
        for (long v = 0; v < vertices; ++v) {
            if (lines_.AtEnd())
                return Fail(name + " ends after " + std::to_string(v) + " of its " +
                            std::to_string(vertices) + " vertices");
            const std::vector<std::string>& w = lines_.Words();
            // Eight is the widest line allowed, and the size test below runs before anything is
            // stored, so the loop cannot overrun the array.
            double numbers[8] = {};
            bool numeric = w.size() == base || w.size() == base + 2;
            for (size_t i = 0; numeric && i < w.size(); ++i)
                numeric = Number(w[i], &numbers[i]);
            if (!numeric)
                return Fail(name + ": a vertex line holds " + std::to_string(base) + " numbers (" +
                            std::to_string(base + 2) + " with u v)" +
                            (group.normals ? ": position and normal" : ": the position"));
            // u and v have been checked as numbers but are not kept.
            MeshVertex vertex;
            for (int i = 0; i < 3; ++i) {
                vertex.position[i] = numbers[i];
                vertex.normal[i] = group.normals ? numbers[3 + i] : 0.0;
            }
            group.vertices.push_back(vertex);
            lines_.Advance();
        }
        for (long t = 0; t < triangles; ++t) {
            if (lines_.AtEnd())
                return Fail(name + " ends after " + std::to_string(t) + " of its " +
                            std::to_string(triangles) + " triangles");
            const std::vector<std::string>& w = lines_.Words();
            std::array<int, 3> triangle{};
            bool ok = w.size() == 3;
            for (int i = 0; ok && i < 3; ++i) {
                long index = 0;
                // Indices count from 0, so with 4 vertices 3 is the last one valid; a group
                // without vertices can have no triangle.
                ok = Count(w[i], &index) && index < vertices;
                triangle[i] = static_cast<int>(index);
            }
            if (!ok)
                return Fail(name + ": a triangle is three vertex indices from 0 to " +
                            std::to_string(vertices - 1));
            group.triangles.push_back(triangle);
            lines_.Advance();
        }
        // Added only once complete, so a group that fails halfway never enters the mesh.
        mesh_->groups.push_back(std::move(group));
        return true;
    }

    // Checks the form of a block without storing its colours; the mesh keeps just the names from
    // the list.
    bool MaterialBlock() {
        if (lines_.AtEnd() || lines_.Words()[0] != "MATERIAL" || lines_.Words().size() < 2)
            return Fail("MATERIAL name was expected here");
        lines_.Advance();
        static const char* const kColours[] = {"diffuse", "ambient", "specular", "emissive"};
        for (int c = 0; c < 4; ++c) {
            if (lines_.AtEnd()) return Fail("the material ends before its colours");
            const std::vector<std::string>& w = lines_.Words();
            const bool specular = c == 2;
            // Only the specular line may carry a fifth number, the power.
            bool ok = w.size() == 4 || (specular && w.size() == 5);
            double value = 0;
            for (size_t i = 0; ok && i < w.size(); ++i)
                ok = Number(w[i], &value);
            if (!ok)
                return Fail(std::string("the ") + kColours[c] + " colour is r g b a" +
                            (specular ? " [power]" : ""));
            lines_.Advance();
        }
        return true;
    }

    MeshLines lines_;
    MeshData* mesh_;
    MeshFault* fault_;
};

} // namespace

bool ParseMesh(const std::string& text, MeshData* mesh, MeshFault* fault) {
    *mesh = MeshData{};
    // The fault is written only on failure, so it means something only when this returns false.
    return Parser(text, mesh, fault).Run();
}

bool ReadMeshFile(const std::string& nativePath, MeshData* mesh, MeshFault* fault) {
    std::ifstream in(nativePath, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        *fault = MeshFault{0, "cannot be read"};
        return false;
    }
    return ParseMesh(text.str(), mesh, fault);
}

} // namespace sim
