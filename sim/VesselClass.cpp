// Reading of vessel class files.
#include "sim/VesselClass.h"

#include "platform/Paths.h"
#include "sim/Text.h"

#include <cstdio>

namespace sim {

namespace {

enum class Section { None, Attachments, Docks, Propellant };

bool ReadVector(const std::vector<std::string>& words, size_t at, VECTOR3* v) {
    return at + 3 <= words.size() && ParseNumber(words[at], &v->x) &&
           ParseNumber(words[at + 1], &v->y) && ParseNumber(words[at + 2], &v->z);
}

// Reads one line of a list; the reason when the line is not taken, else empty.
std::string ReadListLine(Section section, const std::vector<std::string>& words, VesselClass* out) {
    switch (section) {
    case Section::Attachments: {
        const std::string form = "an attachment line is P or C, position, direction and "
                                 "rotation (nine numbers), an identifier and LOOSE for a loose "
                                 "point; this one is passed over";
        AttachmentDefinition a;
        if (words.size() < 11 || words.size() > 12) return form;
        if (EqualNoCase(words[0], "P"))
            a.toParent = true;
        else if (!EqualNoCase(words[0], "C"))
            return form;
        if (!ReadVector(words, 1, &a.pos) || !ReadVector(words, 4, &a.dir) ||
            !ReadVector(words, 7, &a.rot))
            return form;
        a.id = words[10];
        if (words.size() == 12) {
            if (!EqualNoCase(words[11], "LOOSE")) return form;
            a.loose = true;
        }
        out->attachments.push_back(a);
        return "";
    }
    case Section::Docks: {
        DockDefinition d;
        if (words.size() != 9 || !ReadVector(words, 0, &d.pos) || !ReadVector(words, 3, &d.dir) ||
            !ReadVector(words, 6, &d.rot))
            return "a docking port line is position, approach direction and rotation reference "
                   "(nine numbers); this one is passed over";
        out->docks.push_back(d);
        return "";
    }
    case Section::Propellant: {
        double maxMass = 0;
        if (words.size() != 1 || !ParseNumber(words[0], &maxMass) || maxMass < 0)
            return "a propellant line is one tank's maximum mass in kg, 0 or more; this one is "
                   "passed over";
        out->tankMaxMass.push_back(maxMass);
        return "";
    }
    case Section::None:
        return "";
    }
    return "";
}

// Reads one key; the reason when its value is not taken, else empty.
std::string ReadKey(std::string_view key, std::string_view value, VesselClass* out) {
    const std::vector<std::string> words = SplitWords(value);
    double number = 0;
    const bool hasNumber = !words.empty() && ParseNumber(words[0], &number);
    auto needs = [&](const char* what) {
        return std::string(key) + " needs " + what + "; the line is passed over";
    };
    if (EqualNoCase(key, "Module")) {
        if (words.empty()) return needs("the name of a vessel module");
        out->module = words[0];
    } else if (EqualNoCase(key, "MeshName")) {
        if (words.empty()) return needs("the name of a mesh");
        out->meshName = words[0];
    } else if (EqualNoCase(key, "Mass")) {
        if (!hasNumber || number < 0) return needs("a number of kg, 0 or more");
        out->emptyMass = number;
    } else if (EqualNoCase(key, "Size")) {
        if (!hasNumber || number <= 0) return needs("a number of metres above 0");
        out->size = number;
    } else if (EqualNoCase(key, "COG_Elev")) {
        if (!hasNumber || number < 0) return needs("a number of metres, 0 or more");
        out->cogElev = number;
    }
    return "";
}

} // namespace

bool LoadVesselClass(const std::string& className, VesselClass* out, std::string* error,
                     std::vector<ClassFileProblem>* problems) {
    *out = VesselClass{};
    out->name = className;
    const std::string candidates[] = {"Config\\Vessels\\" + className + ".cfg",
                                      "Config\\" + className + ".cfg"};
    FILE* file = nullptr;
    for (const std::string& path : candidates) {
        file = platform::OpenFile(path.c_str(), "r");
        if (file) {
            out->path = path;
            break;
        }
    }
    if (!file) {
        if (error)
            *error = "vessel class \"" + className + "\" not found (no " + candidates[0] + ")";
        return false;
    }

    auto note = [problems](int lineNumber, const std::string& text) {
        if (problems && !text.empty()) problems->push_back(ClassFileProblem{lineNumber, text});
    };
    Section section = Section::None;
    int sectionLine = 0;
    std::string sectionName;
    int lineNumber = 0;
    char buffer[1024];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, file)) {
        line += buffer;
        if (!line.empty() && line.back() != '\n' && !std::feof(file)) continue;
        ++lineNumber;
        std::string_view text = line;
        const size_t comment = text.find(';');
        if (comment != std::string_view::npos) text = text.substr(0, comment);
        text = Trim(text);
        const std::vector<std::string> words = SplitWords(text);
        if (!words.empty()) {
            const bool begins = EqualNoCase(words[0], "BEGIN_ATTACHMENT") ||
                                EqualNoCase(words[0], "BEGIN_DOCKLIST") ||
                                EqualNoCase(words[0], "BEGIN_PROPELLANT");
            if (begins) {
                if (section != Section::None)
                    note(sectionLine, sectionName + " has no END line before line " +
                                          std::to_string(lineNumber));
                section = EqualNoCase(words[0], "BEGIN_ATTACHMENT") ? Section::Attachments
                          : EqualNoCase(words[0], "BEGIN_DOCKLIST") ? Section::Docks
                                                                    : Section::Propellant;
                sectionLine = lineNumber;
                sectionName = words[0];
            } else if (EqualNoCase(words[0], "END_ATTACHMENT") ||
                       EqualNoCase(words[0], "END_DOCKLIST") ||
                       EqualNoCase(words[0], "END_PROPELLANT"))
                section = Section::None;
            else if (section != Section::None)
                note(lineNumber, ReadListLine(section, words, out));
            else if (const size_t eq = text.find('='); eq != std::string_view::npos)
                note(lineNumber, ReadKey(Trim(text.substr(0, eq)), text.substr(eq + 1), out));
        }
        line.clear();
    }
    std::fclose(file);
    if (section != Section::None)
        note(sectionLine, sectionName + " has no END line: the list runs to the end of the file");
    return true;
}

} // namespace sim
