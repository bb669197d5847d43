// The keys that are read from a vessel class file, in one table, each with the reader
// that takes it and that reader's rule, for `station-sim check`:
//   the simulator: "key = value", the key before the first "=" trimmed and compared as a
//     whole without regard to case, the first such line of the file wins, ";" starts a
//     comment anywhere, an empty value counts as no entry; tanks are PropellantResource1,
//     PropellantResource2, ... (or the older MaxFuel); the lists BEGIN_DOCKLIST and
//     BEGIN_ATTACHMENT are found by their start, in the first column only;
//   the cargo system (cargo files only): a line that begins, in its first column and
//     with case, with the key, and holds a "=" anywhere after it; the last such line wins,
//     so "MassNote = 9000" is read as the Mass.
// The host's own keys that the simulator does not have stand in the table too, marked so,
// for as long as the host reads them.
#pragma once

#include <string>
#include <string_view>

namespace checker {

enum class KeyReader {
    Simulator,   // and the host, which reads class files as the simulator does
    CargoSystem, // the station's cargo file reader
};

struct ClassFileKey {
    const char* name;
    KeyReader reader;
    bool list;     // a list's first or last line (BEGIN_..., END_...), not "key = value"
    bool numbered; // followed by a number from 1: PropellantResource1, ...
};

// The table entry of a key as the simulator (or the host) matches it, or null.
const ClassFileKey* SimulatorKey(std::string_view key);
// The cargo system's key that this line is read as (it begins with it, with case, and
// holds a "=" after it), or null. The keys are tried in the cargo reader's order.
const ClassFileKey* CargoKeyOfLine(std::string_view line);
// A key of the table that `key` nearly is (one or two letters off, or another case for
// a cargo key), for a key that none of the readers takes; null when there is none.
const ClassFileKey* NearKey(std::string_view key);

} // namespace checker
