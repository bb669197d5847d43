// The limits of a crew member's age, pulse and weight, all in one place. Four parts of
// the station limit the same values, each to a range of its own, and the ranges differ
// on purpose: each is what its side of an exchange promises, and other add-ons, saved
// scenarios and the crew vessel module rely on each of them as it is.
#pragma once

// The roster: what a member's record may hold. AddCrewMember brings any caller's values
// into these ranges and a scenario line outside them is dropped. The widest ranges, so
// that the members other add-ons and older scenarios hand us are kept as they are.
constexpr int kCrewAgeMin = 1, kCrewAgeMax = 140;
constexpr int kCrewPulseMin = 0, kCrewPulseMax = 180;
constexpr int kCrewWeightMin = 5, kCrewWeightMax = 300;
// A scenario line brings no dead member back: its pulse must be at least this.
constexpr int kCrewLinePulseMin = 1;

// SetCrewPulseByIndex: the band of the interface's pulse setter, narrower than the 180
// that AddCrewMember takes. Both are the interface as other add-ons call it, so neither
// may follow the other.
constexpr int kCrewSetPulseMax = 130;

// The add-crew dialog: the age the operator may type for a new member, narrower than
// the roster's, which takes members from other add-ons too.
constexpr int kNewCrewAgeMin = 5, kNewCrewAgeMax = 100;

// The exchange record that goes with a member leaving the station: the ranges the crew
// vessel module is written for. A value outside its range is sent as the default, so a
// member aged 130 aboard leaves with the age 41; the weight is sent as it is.
constexpr int kSentAgeMax = 120, kSentAgeDefault = 41;
constexpr int kSentAuxMax = 4000, kSentAuxDefault = 100;
constexpr int kSentPulseMax = 140, kSentPulseDefault = 60;
