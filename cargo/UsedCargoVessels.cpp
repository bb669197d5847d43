// The "ZOLBLEFT" lines: which floating cargo vessels a refill used in part, and the mass
// each has left, carried through a save since the simulator keeps no vessel's mass.
#include "cargo/UsedCargoVessels.h"

#include "platform/BoundedText.h"
#include "platform/DeletedVessels.h"
#include "simapi/VesselInterface.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The vessel of this name that is not on its way out, or null.
OBJHANDLE LiveVessel(const char* name) {
    char buffer[kUsedCargoNameChars + 1];
    platform::CopyText(buffer, sizeof buffer, name);
    OBJHANDLE handle = oapiGetVesselByName(buffer);
    if (!handle || platform::IsDeletedVessel(handle)) return nullptr;
    return handle;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// The live tables, one per station (and per cargo manager of a test); a table made while
// all places are taken works for its own station alone.
UsedCargoVessels* liveTables[kUsedCargoTables] = {};

} // namespace

UsedCargoVessels::UsedCargoVessels() {
    for (UsedCargoVessels*& table : liveTables)
        if (!table) {
            table = this;
            break;
        }
}

UsedCargoVessels::~UsedCargoVessels() {
    for (UsedCargoVessels*& table : liveTables)
        if (table == this) table = nullptr;
}

void UsedCargoVessels::NoteInOthers(OBJHANDLE vessel) {
    for (UsedCargoVessels* table : liveTables)
        if (table && table != this) table->Note(vessel);
}

int UsedCargoVessels::Find(const char* name) const {
    for (int i = 0; i < count_; ++i)
        if (std::strcmp(entries_[i].name, name) == 0) return i;
    return -1;
}

void UsedCargoVessels::Remove(int index) {
    if (entries_[index].pending) --pending_;
    entries_[index] = entries_[--count_];
}

void UsedCargoVessels::DropGone() {
    for (int i = count_ - 1; i >= 0; --i)
        if (!entries_[i].pending && !LiveVessel(entries_[i].name)) Remove(i);
}

bool UsedCargoVessels::Note(OBJHANDLE vessel) {
    if (!vessel) return false;
    char name[kUsedCargoNameChars + 2] = "";
    oapiGetObjectName(vessel, name, static_cast<int>(sizeof name));
    // A name too long for an entry, or one that finds another vessel, could not be
    // restored: the vessel is not remembered.
    if (name[0] == '\0' || std::strlen(name) > static_cast<size_t>(kUsedCargoNameChars) ||
        LiveVessel(name) != vessel)
        return false;
    const int found = Find(name);
    if (found >= 0) {
        // A mass still waiting is older than the one about to be set.
        if (entries_[found].pending) {
            entries_[found].pending = false;
            --pending_;
        }
        return true;
    }
    if (count_ == kUsedCargoVessels) DropGone();
    if (count_ == kUsedCargoVessels) return false;
    Entry& entry = entries_[count_++];
    platform::CopyText(entry.name, sizeof entry.name, name);
    entry.massKg = 0.0;
    entry.pending = false;
    return true;
}

void UsedCargoVessels::Forget(OBJHANDLE vessel) {
    if (!vessel || count_ == 0) return;
    char name[kUsedCargoNameChars + 2] = "";
    oapiGetObjectName(vessel, name, static_cast<int>(sizeof name));
    const int found = Find(name);
    if (found >= 0) Remove(found);
}

void UsedCargoVessels::Write(FILEHANDLE scn) {
    if (!scn) return;
    for (int i = count_ - 1; i >= 0; --i) {
        const Entry& entry = entries_[i];
        OBJHANDLE handle = LiveVessel(entry.name);
        VESSEL* vessel = handle ? oapiGetVesselInterface(handle) : nullptr;
        if (!vessel) {
            Remove(i);
            continue;
        }
        // A mass not yet set again (a save before the first step) is written as it was read.
        const double massKg = entry.pending ? entry.massKg : vessel->GetEmptyMass();
        char key[sizeof "ZOLBLEFT"];
        platform::CopyText(key, sizeof key, kUsedCargoKey);
        char value[kUsedCargoNameChars + 40];
        platform::FormatText(value, sizeof value, "%s %.6f", entry.name, massKg);
        oapiWriteScenario_string(scn, key, value);
    }
}

bool UsedCargoVessels::IsUsedCargoLine(const char* line) {
    if (!line) return false;
    const size_t keyChars = std::strlen(kUsedCargoKey);
    return platform::CompareNoCase(line, kUsedCargoKey, keyChars) == 0 &&
           (line[keyChars] == '\0' || IsSpace(line[keyChars]));
}

bool UsedCargoVessels::Read(const char* line) {
    if (!IsUsedCargoLine(line)) return false;
    // The mass is the last word; the name is all before it, blanks a vessel made at run
    // time may have in its name included.
    const char* nameStart = line + std::strlen(kUsedCargoKey);
    while (IsSpace(*nameStart))
        ++nameStart;
    const char* end = nameStart + std::strlen(nameStart);
    while (end > nameStart && IsSpace(end[-1]))
        --end;
    const char* massStart = end;
    while (massStart > nameStart && !IsSpace(massStart[-1]))
        --massStart;
    const char* nameEnd = massStart;
    while (nameEnd > nameStart && IsSpace(nameEnd[-1]))
        --nameEnd;
    const size_t nameChars = static_cast<size_t>(nameEnd - nameStart);
    if (nameChars == 0 || nameChars > static_cast<size_t>(kUsedCargoNameChars)) return false;
    char* massEnd = nullptr;
    const double massKg = std::strtod(massStart, &massEnd);
    if (massEnd != end || !std::isfinite(massKg) || !(massKg > 0.0)) return false;

    char name[kUsedCargoNameChars + 1];
    platform::CopyText(name, sizeof name, nameStart, nameChars);
    int index = Find(name);
    if (index < 0) {
        // A full table leaves the line out: that vessel loads with its class file's mass.
        if (count_ == kUsedCargoVessels) return true;
        index = count_++;
        platform::CopyText(entries_[index].name, sizeof entries_[index].name, name);
        entries_[index].pending = false;
    }
    if (!entries_[index].pending) ++pending_;
    entries_[index].pending = true;
    entries_[index].massKg = massKg;
    return true;
}

void UsedCargoVessels::ApplyPending(OBJHANDLE station) {
    for (int i = count_ - 1; i >= 0 && pending_ > 0; --i) {
        Entry& entry = entries_[i];
        if (!entry.pending) continue;
        OBJHANDLE handle = LiveVessel(entry.name);
        VESSEL* vessel = handle && handle != station ? oapiGetVesselInterface(handle) : nullptr;
        if (!vessel) {
            Remove(i);
            continue;
        }
        entry.pending = false;
        --pending_;
        if (entry.massKg < vessel->GetEmptyMass()) vessel->SetEmptyMass(entry.massKg);
    }
}
