// The cargo aboard in the station's scenario block: "ZOLB" lines holding one entry per
// declared slot ("@@slot,usable,occupied,mass," and, when occupied, the cargo name and a
// comma). Only flags, name and mass are stored; the rest comes again from the cargo file.
#include "cargo/CargoManager.h"

#include "platform/BoundedText.h"

#include <climits>
#include <cstring>

namespace {

constexpr const char* kCargoLineMark = "ZOLB @@";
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

// A field's leading integer, and whether it held any digit: a field that holds none
// ("x", or nothing before the comma) is no number rather than 0.
bool ReadField(const char** at, int* value) {
    const char* start = *at;
    *value = platform::ReadLeadingInteger(start, at);
    return *at > start && (*at)[-1] >= '0' && (*at)[-1] <= '9';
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

bool CargoManager::IsCargoLine(const char* line) {
    return line && std::strstr(line, kCargoLineMark);
}

bool CargoManager::LoadCargoState(const char* line, CargoLineReport* report) {
    CargoLineReport scratch;
    CargoLineReport& r = report ? *report : scratch;
    r = CargoLineReport{};
    r.slot = -1;
    auto stop = [&r](CargoLineFault fault, int value) {
        r.fault = fault;
        r.value = value;
    };
    stop(CargoLineFault::NotCargoLine, 0);
    if (!IsRunning() || !line) return 0;
    const char* found = std::strstr(line, kCargoLineMark);
    if (!found) return 0;
    stop(CargoLineFault::None, 0);

    // An entry that leaves its slot empty also takes out what an earlier entry or line
    // put there, so that the totals and the station's empty mass keep matching the slots.
    auto leaveEmpty = [this](int slot) {
        if (!slots_[slot].occupied) return;
        SyncEmptyMass();
        EmptySlot(slot);
        UpdateStationMass();
    };

    // Each pass reads one entry from its "@@"; a bad or unloadable entry ends the line.
    const char* at = found + std::strlen("ZOLB ");
    while (at) {
        ++r.entry;
        r.slot = -1;
        r.name[0] = '\0';
        at += 2;
        int slot = 0;
        const bool slotNumber = ReadField(&at, &slot);
        if (!slotNumber || !IsValidSlot(slot)) {
            r.noNumber = slotNumber ? 0 : 1;
            stop(CargoLineFault::BadSlot, slot);
            break;
        }
        CargoSlot& s = slots_[slot];
        r.slot = slot;
        r.slotDeclared = s.declared;

        if (!(at = AfterComma(at))) {
            r.noNumber = 1;
            stop(CargoLineFault::BadUsable, 0);
            break;
        }
        // A flag other than 0 or 1 is not kept: saved again, it would end the reading of
        // its line at the next load, and the slots after it would lose their cargo. A
        // flag that is no number at all is the slot's default, usable: read as 0 it would
        // leave a cargo that can never be released, and the save would keep it so.
        int usable = 1;
        if (!ReadField(&at, &usable)) {
            usable = 1;
            if (!r.usableNoNumberEntry) r.usableNoNumberEntry = r.entry;
        }
        if (usable != 0 && usable != 1) {
            stop(CargoLineFault::BadUsable, usable);
            break;
        }
        s.usable = usable;

        if (!(at = AfterComma(at))) {
            r.noNumber = 1;
            stop(CargoLineFault::BadOccupied, 0);
            break;
        }
        int occupied = 0;
        if (!ReadField(&at, &occupied)) {
            // A flag that is no number: the entry is what follows it, a cargo when a mass
            // and a name with its comma come before the next entry, else an empty slot.
            const char* next = std::strstr(at, "@@");
            int commas = 0;
            for (const char* c = at; *c != '\0' && c != next; ++c)
                if (*c == ',') ++commas;
            occupied = commas >= 3 ? 1 : 0;
            if (!r.occupiedNoNumberEntry) r.occupiedNoNumberEntry = r.entry;
        }
        if (occupied != 1) {
            leaveEmpty(slot);
            if (occupied != 0) {
                stop(CargoLineFault::BadOccupied, occupied);
                break;
            }
            at = std::strstr(at, "@@");
            continue;
        }

        if (!(at = AfterComma(at))) {
            leaveEmpty(slot);
            stop(CargoLineFault::NoMass, 0);
            break;
        }
        int savedMass = 0;
        const bool massNumber = ReadField(&at, &savedMass);
        if (!massNumber && !r.massNoNumberEntry) r.massNoNumberEntry = r.entry;
        if (savedMass < 0 || savedMass > kCargoMaxMassKg) {
            leaveEmpty(slot);
            stop(CargoLineFault::BadMass, savedMass);
            break;
        }

        // The name runs to the next comma. Every name a slot can hold is taken back, so
        // that whatever the save wrote loads again.
        const char* nameStart = AfterComma(at);
        const char* nameEnd = nameStart ? std::strchr(nameStart, ',') : nullptr;
        const size_t nameChars = nameEnd ? static_cast<size_t>(nameEnd - nameStart) : 0;
        if (!nameEnd || nameChars > static_cast<size_t>(kCargoNameChars)) {
            leaveEmpty(slot);
            if (nameStart) platform::CopyText(r.name, sizeof r.name, nameStart, kCargoNameChars);
            stop(nameEnd ? CargoLineFault::NameTooLong : CargoLineFault::NoName, 0);
            break;
        }
        char name[kCargoNameChars + 1];
        platform::CopyText(name, sizeof name, nameStart, nameChars);
        platform::CopyText(r.name, sizeof r.name, name);
        const CargoLoadResult loaded = LoadCargoIntoSlot(name, slot);
        if (loaded != CargoLoadResult::Loaded) {
            leaveEmpty(slot);
            r.loadResult = loaded;
            stop(CargoLineFault::NotLoaded, 0);
            break;
        }
        // A cargo partly used up keeps the mass it was saved with; a mass that is no
        // number leaves the cargo file's.
        if (massNumber && s.mass != savedMass) {
            s.mass = savedMass;
            RecountCargo();
            UpdateStationMass();
        }
        at = std::strstr(nameEnd + 1, "@@");
    }
    return 1;
}
