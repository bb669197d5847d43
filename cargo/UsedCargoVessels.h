// Floating cargo vessels that a refill used in part. The simulator saves no vessel's mass,
// so the station that lowered one writes it in its own block ("ZOLBLEFT name mass") while
// that vessel exists, and sets it again once the vessels of a loaded scenario are there.
#pragma once

#include "simapi/SimulatorInterface.h"

constexpr const char* kUsedCargoKey = "ZOLBLEFT";
// A station remembers this many used vessels; a vessel it cannot remember is not used in
// part (the refill takes nothing from it).
constexpr int kUsedCargoVessels = 64;
constexpr int kUsedCargoNameChars = 94;
constexpr int kUsedCargoTables = 64;

class UsedCargoVessels {
  public:
    // Every table is known to the others while it lives (up to kUsedCargoTables), so that
    // a vessel one station used is written by every station, and the line outlives the
    // deletion of the station that used it.
    UsedCargoVessels();
    ~UsedCargoVessels();
    UsedCargoVessels(const UsedCargoVessels&) = delete;
    UsedCargoVessels& operator=(const UsedCargoVessels&) = delete;
    // For CargoManager's Init: the entries only; each object stays known by its address.
    UsedCargoVessels& operator=(UsedCargoVessels&&) = default;

    // Remembers the vessel about to lose mass: true when it is remembered, by a name that
    // finds it again.
    bool Note(OBJHANDLE vessel);
    // Notes the vessel in every other live table too, as far as they have room.
    void NoteInOthers(OBJHANDLE vessel);
    // The vessel was used up.
    void Forget(OBJHANDLE vessel);

    // One line per remembered vessel that still exists, with the mass it has now; a
    // vessel that is gone is forgotten.
    void Write(FILEHANDLE scn);
    // Takes a "ZOLBLEFT name mass" line; its mass waits until ApplyPending.
    bool Read(const char* line);
    // Whether the line begins with the key, as Read takes it.
    static bool IsUsedCargoLine(const char* line);

    bool HasPending() const { return pending_ > 0; }
    // Once every vessel of the scenario exists: each waiting mass goes to the vessel of its
    // name, never making it heavier; a line whose vessel is not there (or is the station
    // itself) is dropped.
    void ApplyPending(OBJHANDLE station);

    int Count() const { return count_; }

  private:
    struct Entry {
        char name[kUsedCargoNameChars + 1];
        double massKg; // the mass read, while pending
        bool pending;
    };
    int Find(const char* name) const;
    void Remove(int index);
    // Drops the entries whose vessel is gone (a full table's last resort).
    void DropGone();

    Entry entries_[kUsedCargoVessels] = {};
    int count_ = 0;
    int pending_ = 0;
};
