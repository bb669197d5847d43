// The crew vessels of the simulation, listed once per simulation step for the inbound
// scans of every station of the module. A scan used to walk the whole vessel list
// itself, so that with many stations scanning in one step (time acceleration brings every
// scan due in every step) the cost grew with stations times vessels; now the first scan
// of a step walks the list and every other scan of that step reads the few crew vessels
// found. The list is module-wide state, like the identity table.
//
//   const InboundCandidates& crewVessels = InboundCandidates::ForThisStep();
//   for (InboundCandidates::Cursor c = crewVessels.From(first); c.Next();)
//       ... c.Index(), c.Handle(), c.Vessel() ...
//
// A crew vessel is one with a vessel interface and a class name beginning with "Vask":
// both stay what they are for the vessel's life. Everything that can change within a
// step (names, attachment points, positions) each scan still asks of the vessel itself.
#pragma once

#include "simapi/VesselInterface.h"

#include <cstdint>

// Crew vessels the list holds. Beyond them the list notes where it stopped, and every
// scan walks the rest of the vessel list itself, as a scan did before there was a list:
// the outcome stays the same and only the cost grows back towards stations times vessels.
constexpr int kMaxInboundCandidates = 256;
// Crew vessels taken aboard in one step that the list remembers. A station that would
// take one more in the same step leaves the member outside until the next step.
constexpr int kMaxInboundTakenPerStep = 256;

class InboundCandidates {
  public:
    // The list for the step now: made anew when the simulation time is another than at
    // the last look, when the vessel list has changed since (its count, or its last
    // vessel), or after Forget.
    static const InboundCandidates& ForThisStep();
    // The next look makes the list anew; called when a station starts, since a new
    // simulation may then have begun. What was taken this step stays taken.
    static void Forget();
    // The list and the vessels taken both forgotten, as in a module just loaded.
    static void ForgetAll();

    // A vessel deleted stays in the simulator's vessel list until the end of the frame:
    // one that a station took aboard is then passed over by every other scan of the step.
    // False, and nothing noted, when kMaxInboundTakenPerStep are taken already.
    static bool NoteTaken(OBJHANDLE vessel);
    // Whether NoteTaken has room for one more this step.
    static bool CanNoteTaken();
    // Whether a station took the vessel aboard in this step.
    static bool TakenThisStep(OBJHANDLE vessel);

    // The crew vessels from a vessel index on, in the vessel list's order, less those
    // taken aboard this step.
    class Cursor {
      public:
        // Moves to the next crew vessel; false after the last.
        bool Next();
        int Index() const { return index_; }
        OBJHANDLE Handle() const { return handle_; }
        const VESSEL* Vessel() const { return vessel_; }

      private:
        friend class InboundCandidates;
        const InboundCandidates* list_ = nullptr;
        int entry_ = 0;     // the next entry of the list to look at
        int walkIndex_ = 0; // past the list: the next vessel index to look at
        int walkEnd_ = 0;
        int index_ = -1;
        OBJHANDLE handle_ = nullptr;
        const VESSEL* vessel_ = nullptr;
    };
    Cursor From(int first) const;

    // What the list holds now, for tests and benchmarks.
    int Count() const { return count_; }
    bool Overflowed() const { return walkFrom_ >= 0; }

  private:
    struct Entry {
        OBJHANDLE handle;
        const VESSEL* vessel;
        int32_t index; // in the vessel list
    };

    static InboundCandidates& Shared();
    void Build(int vesselCount);
    bool IsTaken(OBJHANDLE vessel) const;
    // A new step forgets what the last one took.
    void StartStep(double simTime);

    Entry entries_[kMaxInboundCandidates];
    int count_ = 0;
    int walkFrom_ = -1; // -1: every crew vessel is listed; else the first index not looked at
    bool valid_ = false;
    double builtAt_ = 0;   // simulation time of the step the list was made in
    int builtVessels_ = 0; // the vessel count then
    OBJHANDLE builtLast_ = nullptr;

    OBJHANDLE taken_[kMaxInboundTakenPerStep];
    int takenCount_ = 0;
    double takenAt_ = 0;
};
