// Key names and codes of the runner.
#include "KeyNames.h"

#include "simapi/SimulatorInterface.h"

#include <cctype>
#include <cstdlib>

namespace runner {

namespace {

// Turns a typed chord such as "ctrl+f4" into a key code and three modifier flags. The parser
// strips modifiers from the left until no separating plus remains, then reads the rest as a hex
// code or looks it up in the table of names. Text is put in capitals before it is compared, so the
// table's names must be in capitals too.
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct Named {
    const char* name;
    unsigned code;
};

const Named kKeys[] = {
    {"A", OAPI_KEY_A},          {"B", OAPI_KEY_B},         {"C", OAPI_KEY_C},
    {"D", OAPI_KEY_D},          {"E", OAPI_KEY_E},         {"F", OAPI_KEY_F},
    {"G", OAPI_KEY_G},          {"H", OAPI_KEY_H},         {"I", OAPI_KEY_I},
    {"J", OAPI_KEY_J},          {"K", OAPI_KEY_K},         {"L", OAPI_KEY_L},
    {"M", OAPI_KEY_M},          {"N", OAPI_KEY_N},         {"O", OAPI_KEY_O},
    {"P", OAPI_KEY_P},          {"Q", OAPI_KEY_Q},         {"R", OAPI_KEY_R},
    {"S", OAPI_KEY_S},          {"T", OAPI_KEY_T},         {"U", OAPI_KEY_U},
    {"V", OAPI_KEY_V},          {"W", OAPI_KEY_W},         {"X", OAPI_KEY_X},
    {"Y", OAPI_KEY_Y},          {"Z", OAPI_KEY_Z},         {"0", OAPI_KEY_0},
    {"1", OAPI_KEY_1},          {"2", OAPI_KEY_2},         {"3", OAPI_KEY_3},
    {"4", OAPI_KEY_4},          {"5", OAPI_KEY_5},         {"6", OAPI_KEY_6},
    {"7", OAPI_KEY_7},          {"8", OAPI_KEY_8},         {"9", OAPI_KEY_9},
    {"F1", OAPI_KEY_F1},        {"F2", OAPI_KEY_F2},       {"F3", OAPI_KEY_F3},
    {"F4", OAPI_KEY_F4},        {"F5", OAPI_KEY_F5},       {"F6", OAPI_KEY_F6},
    {"F7", OAPI_KEY_F7},        {"F8", OAPI_KEY_F8},       {"F9", OAPI_KEY_F9},
    {"F10", OAPI_KEY_F10},      {"F11", OAPI_KEY_F11},     {"F12", OAPI_KEY_F12},
    {"UP", OAPI_KEY_UP},        {"DOWN", OAPI_KEY_DOWN},   {"LEFT", OAPI_KEY_LEFT},
    {"RIGHT", OAPI_KEY_RIGHT},  {"NUMPLUS", OAPI_KEY_ADD}, {"NUMMINUS", OAPI_KEY_SUBTRACT},
    {"ENTER", OAPI_KEY_RETURN}, {"SPACE", OAPI_KEY_SPACE},
};

} // namespace

// The result is reset first and filled along the way, so after false it can hold part of a chord:
// "Ctrl+Foo" leaves ctrl set. Use it only when true comes back.
bool ParseKeyChord(const std::string& chord, KeyPress* key) {
    *key = KeyPress{};
    std::string rest = chord;
    // Modifiers, in any order, each followed by "+".
    for (;;) {
        const size_t plus = rest.find('+');
        // A plus at the very end separates nothing: "Shift+" leaves the loop whole and fails below
        // as the unknown name "SHIFT+".
        if (plus == std::string::npos || plus + 1 == rest.size()) break;
        const std::string modifier = Upper(rest.substr(0, plus));
        if (modifier == "SHIFT")
            key->shift = true;
        else if (modifier == "CTRL")
            key->ctrl = true;
        else if (modifier == "ALT")
            key->alt = true;
        else
            return false;
        rest = rest.substr(plus + 1);
    }
    const std::string name = Upper(rest);
    if (name.size() > 2 && name[0] == '0' && name[1] == 'X') {
        char* end = nullptr;
        const unsigned long code = std::strtoul(name.c_str() + 2, &end, 16);
        // At most two hex digits are taken: 0x1F gives 31, while 0x100 and 0x001 are both too
        // long.
        if (*end != '\0' || name.size() > 4 || code > 0xFF) return false;
        key->code = static_cast<unsigned>(code);
        return true;
    }
    for (const Named& k : kKeys)
        if (name == k.name) {
            key->code = k.code;
            return true;
        }
    return false;
}

} // namespace runner
