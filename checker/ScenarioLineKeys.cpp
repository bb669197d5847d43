// The simulator's scenario line keys, in the order it tries them.
#include "ScenarioLineKeys.h"

#include <cctype>
#include <cstring>

namespace checker {

namespace {

// Keys must be in upper case, since only the scenario word is converted before comparing.
const char* const kKeys[] = {"STATUS",  "BASE",    "POS",      "HEADING",   "PRPLEVEL", "FUEL",
                             "THLEVEL", "ENGINE_", "DOCKINFO", "RPOS",      "RVEL",     "AROT",
                             "VROT",    "ALT",     "ELEMENTS", "IDS",       "NAVFREQ",  "XPDR",
                             "RCSMODE", "AFCMODE", "ATTACHED", "FLIGHTDATA"};

} // namespace

// The match is by prefix: "engine_main" gives "ENGINE_". The result points to the table's own
// literal, so it stays valid and must not be freed.
const char* SimulatorScenarioKey(std::string_view firstWord) {
    for (const char* key : kKeys) {
        const size_t length = std::strlen(key);
        // Keeps the comparison below inside the word; "AL" is too short for "ALT".
        if (firstWord.size() < length) continue;
        bool same = true;
        for (size_t i = 0; i < length && same; ++i)
            same = std::toupper(static_cast<unsigned char>(firstWord[i])) == key[i];
        if (same) return key;
    }
    return nullptr;
}

} // namespace checker
