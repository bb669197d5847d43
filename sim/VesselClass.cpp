// Reading of vessel class files, with the simulator's rules.
#include "sim/VesselClass.h"

#include "platform/Paths.h"
#include "sim/Text.h"

#include <cstdio>
#include <cstdlib>

namespace sim {

namespace {

// The number stays beside the text, so that a note made long after the reading can still point to
// its place. LoadVesselClass counts from 1, blank lines included.
struct RawLine {
    int number = 0;
    std::string text; // without the line end
};

// Whatever follows the prefix is ignored, so "begin_docklist ; ports" still matches
// BEGIN_DOCKLIST. The size test makes a text shorter than the prefix fail.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// Numbers read from the start of a text one after the other, as sscanf does: the first
// word that is no number ends them.
std::vector<double> LeadingNumbers(std::string_view text, size_t most) {
    std::vector<double> numbers;
    for (const std::string& word : SplitWords(text)) {
        double value = 0;
        // With most = 3, "1 2 x 4" gives {1, 2}: the x ends the reading and the 4 is not reached.
        // Callers must therefore check how many numbers came back.
        if (numbers.size() == most || !ParseNumber(word, &value)) break;
        numbers.push_back(value);
    }
    return numbers;
}

// Keeps the raw lines for the whole load and searches them from the top for each question, so the
// order of different keys in the file does not matter. The problem list belongs to the caller and
// must outlive this object.
class ClassFile {
  public:
    ClassFile(std::vector<RawLine> lines, std::vector<ClassFileProblem>* problems)
        : lines_(std::move(lines)), problems_(problems) {}

    void Note(int line, const std::string& text) const {
        // A null list means that nobody asked for notes, so the readers below call Note without
        // testing for it.
        if (problems_ && !text.empty()) problems_->push_back(ClassFileProblem{line, text});
    }

    // The value of the first line with this key; null when there is none or it is empty.
    const std::string* Find(std::string_view key, int* lineNumber = nullptr) {
        for (const RawLine& raw : lines_) {
            std::string_view text = raw.text;
            // The comment is cut before the key is looked for: "; Mass = 5" has no '=' left and is
            // passed over, while "Mass = 5 ; kg" gives "5".
            if (const size_t c = text.find(';'); c != std::string_view::npos)
                text = text.substr(0, c);
            text = Trim(text);
            // Only the search for keys stops here. List does not look for END_PARSE, so a list
            // below it is still read.
            if (StartsWithNoCase(text, "END_PARSE")) break;
            const size_t eq = text.find('=');
            if (eq == std::string_view::npos || !EqualNoCase(Trim(text.substr(0, eq)), key))
                continue;
            const std::string_view value = Trim(text.substr(eq + 1));
            // The first matching line settles the answer even when its value is empty; a later
            // line with the same key is not consulted.
            if (value.empty()) return nullptr;
            // The value is copied into a member so that the returned pointer stays good after the
            // call. The next successful Find overwrites it, so use it before searching again.
            found_ = std::string(value);
            if (lineNumber) *lineNumber = raw.number;
            return &found_;
        }
        return nullptr;
    }

    // Numbers of a key: false (with a note) when the first one is not a number.
    bool Numbers(std::string_view key, size_t count, double* out, const char* what) {
        int line = 0;
        const std::string* value = Find(key, &line);
        if (!value) return false;
        const std::vector<double> numbers = LeadingNumbers(*value, count);
        // All or nothing: "CrossSections = 10 20" has two of three numbers, so it earns a note and
        // `out` stays untouched. A key that is absent also returns false, but without a note.
        if (numbers.size() < count) {
            Note(line, std::string(key) + " needs " + what +
                           "; the simulator reads no value from this line");
            return false;
        }
        for (size_t i = 0; i < count; ++i)
            out[i] = numbers[i];
        return true;
    }

    // The raw lines of a list, or false when the file has none.
    bool List(std::string_view begin, std::string_view end, std::vector<RawLine>* out,
              int* beginAt = nullptr) const {
        out->clear();
        size_t i = 0;
        // Compares the untrimmed line, so the keyword must stand in the first column; an indented
        // one is not found.
        while (i < lines_.size() && !StartsWithNoCase(lines_[i].text, begin))
            ++i;
        if (i == lines_.size()) return false;
        const int beginLine = lines_[i].number;
        if (beginAt) *beginAt = beginLine;
        for (++i; i < lines_.size(); ++i) {
            if (StartsWithNoCase(lines_[i].text, end)) return true;
            out->push_back(lines_[i]);
        }
        // Reached only when the end keyword never came. The lines gathered so far are kept and
        // still count as the list.
        Note(beginLine, std::string(begin) + " has no " + std::string(end) +
                            " line: the list runs to the end of the file");
        return true;
    }

    const std::vector<RawLine>& Lines() const { return lines_; }

  private:
    std::vector<RawLine> lines_;
    std::vector<ClassFileProblem>* problems_;
    std::string found_;
};

// The height of the centre of gravity (the origin) above the plane of three points.
double HeightAbovePlane(const double* p) {
    // The cross product of two edges is normal to the plane, and its dot product with any point of
    // the plane, divided by its length, is the distance from the origin. For (0,-2,10),
    // (-3,-2,-5), (3,-2,-5) the normal is (0,-90,0), and 180 / 90 gives 2.
    const VECTOR3 a{p[0], p[1], p[2]}, b{p[3], p[4], p[5]}, c{p[6], p[7], p[8]};
    const VECTOR3 n = crossp(b - a, c - a);
    const double len = length(n);
    // Points that coincide or lie on one line span no plane. As a real distance is never negative,
    // -1 tells the caller so, and the negated test catches NaN too.
    if (!(len > 0)) return -1;
    return std::abs(dotp(n, a)) / len;
}

void ReadDocks(ClassFile& file, VesselClass* out) {
    std::vector<RawLine> lines;
    if (!file.List("BEGIN_DOCKLIST", "END_DOCKLIST", &lines)) return;
    for (const RawLine& raw : lines) {
        const std::vector<double> n = LeadingNumbers(raw.text, 10);
        if (n.size() < 9)
            file.Note(raw.number, "a docking port line is position, approach direction and "
                                  "rotation reference (nine numbers): the simulator makes a "
                                  "port of this one with the missing numbers as 0");
        // Starting from zeros fills in what the line leaves out: "0 0 5 0 0 1" gives position
        // (0,0,5), direction (0,0,1) and rotation (0,0,0). Each line adds a port, so skipping one
        // would shift the index of those after it.
        double v[9] = {};
        for (size_t i = 0; i < n.size() && i < 9; ++i)
            v[i] = n[i];
        out->docks.push_back(
            DockDefinition{{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}});
    }
}

void ReadAttachments(ClassFile& file, VesselClass* out) {
    std::vector<RawLine> lines;
    if (!file.List("BEGIN_ATTACHMENT", "END_ATTACHMENT", &lines)) return;
    for (const RawLine& raw : lines) {
        AttachmentDefinition a;
        // The type is the line's very first character, a blank too.
        const char type = raw.text.empty() ? '\0' : raw.text[0];
        a.toParent = type == 'P' || type == 'p';
        // The first character is dropped whatever it is. An indented " P 0 0 1" is thus a point
        // towards children, and its numbers all stay 0 because the first word left is "P".
        const std::string_view rest =
            raw.text.empty() ? std::string_view{} : std::string_view(raw.text).substr(1);
        const std::vector<std::string> words = SplitWords(rest);
        double v[9] = {};
        size_t count = 0;
        while (count < 9 && count < words.size() && ParseNumber(words[count], &v[count]))
            ++count;
        // The identifier is the tenth word and is taken only when nine numbers came before it;
        // further words are ignored.
        if (count == 9 && words.size() > 9) a.id = words[9];
        if (type != 'P' && type != 'p' && type != 'C' && type != 'c')
            file.Note(raw.number, "an attachment line starts with P (towards a parent) or C "
                                  "in its first column: this one is taken for a point "
                                  "towards children");
        else if (count < 9 || a.id.empty())
            file.Note(raw.number, "an attachment line is P or C, position, direction and "
                                  "rotation (nine numbers) and an identifier: the simulator "
                                  "takes what is missing as 0 and an empty identifier");
        a.pos = VECTOR3{v[0], v[1], v[2]};
        a.dir = VECTOR3{v[3], v[4], v[5]};
        a.rot = VECTOR3{v[6], v[7], v[8]};
        out->attachments.push_back(a);
    }
}

} // namespace

bool LoadVesselClass(const std::string& className, VesselClass* out, std::string* error,
                     std::vector<ClassFileProblem>* problems) {
    *out = VesselClass{};
    out->name = className;
    const std::string candidates[] = {"Config\\Vessels\\" + className + ".cfg",
                                      "Config\\" + className + ".cfg"};
    FILE* stream = nullptr;
    // The first path that opens wins, so a file in Config\Vessels hides one of the same name in
    // Config.
    for (const std::string& path : candidates) {
        stream = platform::OpenFile(path.c_str(), "r");
        if (stream) {
            out->path = path;
            break;
        }
    }
    if (!stream) {
        if (error)
            *error = candidates[0] + ": vessel class file not found (the class " + className +
                     " has no file)";
        return false;
    }

    std::vector<RawLine> lines;
    char buffer[1024];
    std::string line;
    int number = 0;
    while (std::fgets(buffer, sizeof buffer, stream)) {
        line += buffer;
        // A line longer than the buffer arrives in pieces, which are joined until the newline
        // comes. The end-of-file test lets a last line without a newline through.
        if (!line.empty() && line.back() != '\n' && !std::feof(stream)) continue;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(RawLine{++number, line});
        out->lines.push_back(line);
        line.clear();
    }
    // fgets returns null at the end and on an error alike, so the stream must be asked which it
    // was, before fclose makes it unusable.
    const bool readError = std::ferror(stream) != 0;
    std::fclose(stream);
    if (readError) {
        if (error) *error = out->path + ": the vessel class file cannot be read";
        return false;
    }

    ClassFile file(std::move(lines), problems);
    // Find returns no empty value, so there is a first word to take.
    if (const std::string* value = file.Find("Module")) out->module = SplitWords(*value)[0];
    if (const std::string* value = file.Find("MeshName")) out->meshName = SplitWords(*value)[0];
    // One scratch array serves all keys. Numbers fills it only on success, so read it only where
    // the call returned true.
    double n[9] = {};
    if (file.Numbers("Mass", 1, n, "a number of kg")) {
        out->emptyMass = n[0];
        out->hasEmptyMass = true;
    }
    if (file.Numbers("Size", 1, n, "a number of metres")) {
        out->size = n[0];
        out->hasSize = true;
    }
    if (file.Numbers("CrossSections", 3, n, "three numbers of square metres")) {
        out->crossSections = VECTOR3{n[0], n[1], n[2]};
        out->hasCrossSections = true;
    }
    // Tanks: PropellantResource1, 2, ... up to the first missing one; else MaxFuel.
    for (int i = 1;; ++i) {
        // With tanks 1, 2 and 4 in the file, only 1 and 2 are made. A value that is no number ends
        // the loop as well.
        const std::string key = "PropellantResource" + std::to_string(i);
        if (!file.Numbers(key, 1, n, "the tank's maximum mass in kg")) break;
        out->tankMaxMass.push_back(n[0]);
    }
    if (out->tankMaxMass.empty() && file.Numbers("MaxFuel", 1, n, "a mass in kg"))
        out->tankMaxMass.push_back(n[0]);
    // Three points without a plane leave cogElev at its default.
    if (file.Numbers("TouchdownPoints", 9, n, "three points (nine numbers)")) {
        const double height = HeightAbovePlane(n);
        if (height >= 0) out->cogElev = height;
    }
    // Read after TouchdownPoints, so that this key wins when the file has both.
    if (file.Numbers("COG_OverGround", 1, n, "a number of metres")) out->cogElev = n[0];
    ReadDocks(file, out);
    ReadAttachments(file, out);

    // Our own keys of before, which the simulator does not know.
    for (const char* key : {"COG_Elev"}) {
        int at = 0;
        if (file.Find(key, &at))
            file.Note(at, std::string(key) + " is no key of the simulator: the height above "
                                             "the ground is COG_OverGround");
    }
    // Looks through the raw lines because a list keyword has no '=' and Find would pass over it.
    // One note is enough, hence the break.
    for (const RawLine& raw : file.Lines())
        if (StartsWithNoCase(Trim(raw.text), "BEGIN_PROPELLANT")) {
            file.Note(raw.number, "BEGIN_PROPELLANT is no list of the simulator: the class has "
                                  "no tank from it; a tank is PropellantResource1 = maximum mass");
            break;
        }
    return true;
}

} // namespace sim
