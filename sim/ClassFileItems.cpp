// The item readers of an open class file: each call starts again at the file's first
// line, as the simulator rewinds the stream, and reads the value as the simulator's
// scanf does.
#include "sim/ClassFileItems.h"

#include "simapi/SimulatorInterface.h"
#include "sim/Text.h"

#include <cstdio>
#include <cstring>

namespace sim {

bool FindClassFileItem(const ClassFileItems& file, const char* item, std::string* value) {
    if (file.magic != kClassFileMagic || !file.lines || !item) return false;
    for (const std::string& raw : *file.lines) {
        std::string_view text = raw;
        if (const size_t c = text.find(';'); c != std::string_view::npos) text = text.substr(0, c);
        text = Trim(text);
        if (text.size() >= 9 && EqualNoCase(text.substr(0, 9), "END_PARSE")) return false;
        const size_t eq = text.find('=');
        if (eq == std::string_view::npos || !EqualNoCase(Trim(text.substr(0, eq)), item)) continue;
        const std::string_view found = Trim(text.substr(eq + 1));
        if (found.empty()) return false;
        *value = std::string(found);
        return true;
    }
    return false;
}

} // namespace sim

namespace {

// The value of an item of the handle, when the handle is an open class file.
bool ItemValue(FILEHANDLE f, const char* item, std::string* value) {
    const auto* file = static_cast<const sim::ClassFileItems*>(f);
    return file && sim::FindClassFileItem(*file, item, value);
}

} // namespace

bool oapiReadItem_string(FILEHANDLE f, char* item, char* string) {
    std::string value;
    if (!string || !ItemValue(f, item, &value)) return false;
    // As the simulator copies it: the caller's buffer must hold the whole value.
    std::memcpy(string, value.c_str(), value.size() + 1);
    return true;
}

bool oapiReadItem_float(FILEHANDLE f, char* item, double& d) {
    std::string value;
    return ItemValue(f, item, &value) && std::sscanf(value.c_str(), "%lf", &d) == 1;
}

bool oapiReadItem_int(FILEHANDLE f, char* item, int& i) {
    std::string value;
    return ItemValue(f, item, &value) && std::sscanf(value.c_str(), "%d", &i) == 1;
}

bool oapiReadItem_bool(FILEHANDLE f, char* item, bool& b) {
    std::string value;
    if (!ItemValue(f, item, &value)) return false;
    const std::vector<std::string> words = sim::SplitWords(value);
    if (words.empty()) return false;
    if (sim::EqualNoCase(words[0], "true")) {
        b = true;
        return true;
    }
    if (sim::EqualNoCase(words[0], "false")) {
        b = false;
        return true;
    }
    return false;
}

bool oapiReadItem_vec(FILEHANDLE f, char* item, VECTOR3& vec) {
    std::string value;
    double x = 0, y = 0, z = 0;
    if (!ItemValue(f, item, &value) || std::sscanf(value.c_str(), "%lf%lf%lf", &x, &y, &z) != 3)
        return false;
    vec = VECTOR3{x, y, z};
    return true;
}
