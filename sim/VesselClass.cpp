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

void ReadListLine(Section section, const std::vector<std::string>& words, VesselClass* out) {
    switch (section) {
    case Section::Attachments: {
        AttachmentDefinition a;
        if (words.size() < 11 || words.size() > 12) return;
        if (EqualNoCase(words[0], "P"))
            a.toParent = true;
        else if (!EqualNoCase(words[0], "C"))
            return;
        if (!ReadVector(words, 1, &a.pos) || !ReadVector(words, 4, &a.dir) ||
            !ReadVector(words, 7, &a.rot))
            return;
        a.id = words[10];
        if (words.size() == 12) {
            if (!EqualNoCase(words[11], "LOOSE")) return;
            a.loose = true;
        }
        out->attachments.push_back(a);
        return;
    }
    case Section::Docks: {
        DockDefinition d;
        if (words.size() != 9 || !ReadVector(words, 0, &d.pos) || !ReadVector(words, 3, &d.dir) ||
            !ReadVector(words, 6, &d.rot))
            return;
        out->docks.push_back(d);
        return;
    }
    case Section::Propellant: {
        double maxMass = 0;
        if (words.size() != 1 || !ParseNumber(words[0], &maxMass) || maxMass < 0) return;
        out->tankMaxMass.push_back(maxMass);
        return;
    }
    case Section::None:
        return;
    }
}

void ReadKey(std::string_view key, std::string_view value, VesselClass* out) {
    const std::vector<std::string> words = SplitWords(value);
    if (words.empty()) return;
    double number = 0;
    if (EqualNoCase(key, "Module"))
        out->module = words[0];
    else if (EqualNoCase(key, "MeshName"))
        out->meshName = words[0];
    else if (EqualNoCase(key, "Mass") && ParseNumber(words[0], &number) && number >= 0)
        out->emptyMass = number;
    else if (EqualNoCase(key, "Size") && ParseNumber(words[0], &number) && number > 0)
        out->size = number;
    else if (EqualNoCase(key, "COG_Elev") && ParseNumber(words[0], &number) && number >= 0)
        out->cogElev = number;
}

} // namespace

bool LoadVesselClass(const std::string& className, VesselClass* out, std::string* error) {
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

    Section section = Section::None;
    char buffer[1024];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, file)) {
        line += buffer;
        if (!line.empty() && line.back() != '\n' && !std::feof(file)) continue;
        std::string_view text = line;
        const size_t comment = text.find(';');
        if (comment != std::string_view::npos) text = text.substr(0, comment);
        text = Trim(text);
        const std::vector<std::string> words = SplitWords(text);
        if (!words.empty()) {
            if (EqualNoCase(words[0], "BEGIN_ATTACHMENT"))
                section = Section::Attachments;
            else if (EqualNoCase(words[0], "BEGIN_DOCKLIST"))
                section = Section::Docks;
            else if (EqualNoCase(words[0], "BEGIN_PROPELLANT"))
                section = Section::Propellant;
            else if (EqualNoCase(words[0], "END_ATTACHMENT") ||
                     EqualNoCase(words[0], "END_DOCKLIST") ||
                     EqualNoCase(words[0], "END_PROPELLANT"))
                section = Section::None;
            else if (section != Section::None)
                ReadListLine(section, words, out);
            else if (const size_t eq = text.find('='); eq != std::string_view::npos)
                ReadKey(Trim(text.substr(0, eq)), text.substr(eq + 1), out);
        }
        line.clear();
    }
    std::fclose(file);
    return true;
}

} // namespace sim
