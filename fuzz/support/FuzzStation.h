// What every fuzz target shares: one headless host per process, opened on a temporary
// copy of the demo installation made at first use, with the station module linked into
// the target (so that the target can reach into the ShuttlePB object); loading a fresh
// station; and the station's checks after an input, which abort with a message so that
// libFuzzer keeps the input that broke them.
//
// The host makes the installation the working folder. Paths given to a target on its
// command line (corpus, artifacts) must therefore be absolute.
#pragma once

#include "sim/Host.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ShuttlePB;

namespace fuzzsupport {

constexpr const char* kStationName = "ISS";

// The installation folder of this process, made at first use.
const std::string& Root();
sim::Host& Host();
// Absolute path of a file in the installation, from a relative one written with "/".
std::string InstallPath(const std::string& relative);
void WriteInstallFile(const std::string& relative, const std::string& content);
void RemoveInstallFile(const std::string& relative);

// A scenario with the station in orbit, the given lines (two blanks are put before
// each) closing its block after the host's own position lines.
std::string StationScenario(const std::vector<std::string>& blockLines);
// Loads a scenario text; false when the host refuses it (the world is then empty).
bool LoadScenarioText(const std::string& text);
// Loads the station alone and answers it.
ShuttlePB& FreshStation();
// The station of the loaded scenario, or null.
ShuttlePB* Station();
// What the station does once the last line of its block has been read: clamps, rates,
// crew and cargo lines. For targets that hand a line straight to one reader.
void FinishLoad(ShuttlePB& station);

// The input's lines, split at line feeds.
std::vector<std::string> SplitLines(const uint8_t* data, size_t size);
// The input as a zero-terminated text in a buffer of exactly its size, so that a
// reader that runs past the terminator is caught.
std::vector<char> InputText(const uint8_t* data, size_t size);
// True for a line that the scenario reader would take for the end of the vessel block.
bool EndsVesselBlock(const std::string& line);

// Prints the message and aborts, so that libFuzzer keeps the input. A fault already
// known can be passed over, so that a campaign goes on looking for others:
// STATION_FUZZ_IGNORE holds texts separated by "|", and a message that contains one of
// them ends only the input (in the targets whose entry runs through Guarded), which is
// then not kept.
[[noreturn]] void Die(const std::string& message);
bool IsIgnored(const std::string& message);
struct IgnoredFault {
    std::string message;
};
// Runs a target's input, answering -1 (the input is not kept) for an ignored fault.
int Guarded(int (*run)(const uint8_t*, size_t), const uint8_t* data, size_t size);
// Loads a scenario file of the installation; false when the host refuses it.
bool LoadInstalledScenario(const std::string& relative);
// The names of the stations in the world.
std::vector<std::string> StationNames();

// Aborts with the failure and the step it came from when `failure` is not empty.
void Require(const std::string& failure, const char* when);
// Every station's invariants.
void CheckStations(const char* when);
// Every station's invariants, then a step and the reserves, then save, load and save.
void CheckAll(const char* when);

} // namespace fuzzsupport
