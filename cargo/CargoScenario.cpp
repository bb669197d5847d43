// The cargo aboard in the station's scenario block: "ZOLB" lines holding one entry per
// declared slot ("@@slot,usable,occupied,mass," and, when occupied, the cargo name and a
// comma). Only flags, name and mass are stored; the rest comes again from the cargo file.
#include "cargo/CargoManager.h"

#include "platform/BoundedText.h"

#include <climits>
#include <cstring>

namespace {

constexpr size_t kLineValueChars = 500;
// A line is written once its value passes this length, so it holds at least one entry.
constexpr size_t kLineBreakChars = 70;
constexpr size_t kEntryChars = 200;

// Saved masses are whole kilograms, truncated toward zero.
int WholeKilograms(double mass) {
    if (!(mass > INT_MIN && mass < INT_MAX)) return mass > 0 ? INT_MAX : (mass < 0 ? INT_MIN : 0);
    return static_cast<int>(mass);
}

void WriteLine(FILEHANDLE scn, char* value) {
    char key[] = "ZOLB";
    oapiWriteScenario_string(scn, key, value);
}

// Position just after the next comma at or after `at`, or null.
const char* AfterComma(const char* at) {
    const char* comma = std::strchr(at, ',');
    return comma ? comma + 1 : nullptr;
}

} // namespace

void CargoManager::SaveCargoState(FILEHANDLE scn) {
    if (!systemPresent_ || setupState_ != CargoSetupState::SlotsDeclared || !scn) return;

    char value[kLineValueChars + 1] = "";
    for (int slot = 0; slot < kCargoSlots; ++slot) {
        CargoSlot& s = slots_[slot];
        if (!s.declared) continue;
        if (!s.occupied) s.mass = 0.0;

        char entry[kEntryChars];
        platform::FormatText(entry, sizeof entry, "@@%i,%i,%i,%i,", slot, s.usable, s.occupied,
                             WholeKilograms(s.mass));
        if (s.occupied == 1) {
            platform::AppendText(entry, sizeof entry, s.cargoName);
            platform::AppendText(entry, sizeof entry, ",");
        }
        platform::AppendText(value, sizeof value, entry);
        if (std::strlen(value) > kLineBreakChars) {
            WriteLine(scn, value);
            value[0] = '\0';
        }
    }
    if (value[0] != '\0') WriteLine(scn, value);
}

int CargoManager::LoadCargoState(const char* line) {
    if (!systemPresent_ || setupState_ != CargoSetupState::SlotsDeclared || !line) return 0;
    const char* found = std::strstr(line, "ZOLB @@");
    if (!found) return 0;

    // Each pass reads one entry from its "@@"; a bad or unloadable entry ends the line.
    const char* at = found + std::strlen("ZOLB ");
    while (at) {
        const int slot = ReadDecimalInteger(at + 2, &at);
        if (!IsValidSlot(slot)) break;
        CargoSlot& s = slots_[slot];

        if (!(at = AfterComma(at))) break;
        s.usable = ReadDecimalInteger(at, &at);
        if (s.usable != 0 && s.usable != 1) break;

        if (!(at = AfterComma(at))) break;
        s.occupied = ReadDecimalInteger(at, &at);
        if (s.occupied != 0 && s.occupied != 1) {
            s.occupied = 0;
            break;
        }
        if (s.occupied == 0) {
            at = std::strstr(at, "@@");
            continue;
        }

        if (!(at = AfterComma(at))) {
            s.occupied = 0;
            break;
        }
        const int savedMass = ReadDecimalInteger(at, &at);
        s.mass = savedMass;
        if (savedMass < 0 || savedMass > kCargoMaxMassKg) {
            s.occupied = 0;
            break;
        }

        // The name runs to the next comma. Every name a slot can hold is taken back, so
        // that whatever the save wrote loads again.
        const char* nameStart = AfterComma(at);
        const char* nameEnd = nameStart ? std::strchr(nameStart, ',') : nullptr;
        const size_t nameChars = nameEnd ? static_cast<size_t>(nameEnd - nameStart) : 0;
        if (!nameEnd || nameChars > static_cast<size_t>(kCargoNameChars)) {
            s.occupied = 0;
            break;
        }
        platform::CopyText(s.cargoName, sizeof s.cargoName, nameStart, nameChars);

        char name[kCargoNameChars + 1];
        platform::CopyText(name, sizeof name, s.cargoName);
        if (LoadCargoIntoSlot(name, slot) != CargoLoaded) {
            s.occupied = 0;
            break;
        }
        // A cargo partly used up keeps the mass it was saved with.
        if (s.mass != savedMass) {
            s.mass = savedMass;
            RecountCargo();
            UpdateStationMass();
        }
        at = std::strstr(nameEnd + 1, "@@");
    }
    return 1;
}
