// How a member is written as text and read back: the crew line of a scenario
// ("VASKCREW code-name-age-pulse-weight"), and the forms of a name and a function code
// that crew lines, pending-transfer lines and crew vessel names share.
#pragma once

#include "crew/CrewMember.h"

#include <cstddef>

constexpr const char* kCrewScenarioKey = "VASKCREW";
// A member in transfer, as his sender saves him: "VASKSENT vessel code-name-age-pulse-weight".
constexpr const char* kPendingTransferKey = "VASKSENT";
// Both keys have this many characters; the value follows after blanks.
constexpr size_t kCrewLineKeyChars = 8;

// Replaces every byte that is not an ASCII letter or digit by a space, in place.
void SanitizeCrewName(char* text);

// Writes every blank of text as "_", in place: a crew line and a crew vessel's name hold
// no blanks, and the reader of either turns each "_" back into a blank.
void SpacesToUnderscores(char* text);
// The reader's side: every "_" of text back into a blank, in place.
void UnderscoresToSpaces(char* text);

// The function code as a crew line and a crew vessel's name carry it, "code-name...": a
// "-" or a blank inside it would split it from the name when it is read back, and a ";"
// would start a comment of the scenario file, so they are written as "_".
void WriteFunctionCode(const char* code, char* out, size_t size);

// Why a crew line was not taken. The station drops such a line without a word; the
// installation check tells the add-on maker.
enum class CrewLineFault {
    None,
    NotCrewLine,     // the key is not VASKCREW
    NotReady,        // the crew system is off (no crew vessel module) or not set up
    RosterFull,      // every seat is taken
    NoDash,          // the value holds no "-"
    EmptyName,       // nothing of the name is left
    NoAge,           // no "-" before the age
    AgeOutOfRange,   // outside kCrewAgeMin..kCrewAgeMax
    NoPulse,         // no "-" before the pulse
    PulseOutOfRange, // outside kCrewLinePulseMin..kCrewPulseMax
    NoWeight,        // no "-" before the weight
    WeightOutOfRange,
    // A VASKSENT line without a transfer vessel's name and a member, or a second one.
    NotPendingTransfer,
};

// What the crew reader made of one scenario line.
struct CrewLineReport {
    CrewLineFault fault;
    CrewMember member; // the fields as far as they were read
    bool nameCut;      // the name ran on past kCrewNameChars characters
    bool codeCut;      // the function code ran on past kCrewCodeChars characters
};

// Reads a "VASKCREW" line into member (the key is not checked). None when every field
// was read and is within its limits.
CrewLineFault ReadCrewLine(const char* line, CrewMember& member, CrewLineReport* report = nullptr);
