// The crew vessel as a station sees it: the module that provides it and the class files
// the simulator needs for it, its class and names, the values it is sent, and the data
// point on which it carries its member's age, pulse and weight.
#pragma once

#include "crew/CrewMember.h"
#include "crew/CrewResults.h"
#include "crew/CrewTransferRecord.h"
#include "simapi/VesselInterface.h"

#include <cstddef>
#include <cstdint>

// The crew vessel module; without its file the crew system stays switched off.
constexpr const char* kCrewModuleFile = "modules\\Vask.dll";
// Started when the crew vessel module's file is installed, ModuleMissing otherwise.
CrewStartResult CheckCrewModule();

// Whether the crew vessel's class has a file where the simulator looks for one.
bool CrewClassFileExists();

// Crew vessels: their class, the name prefixes that tell an EVA vessel from one sent to
// a docked vessel, and the point on which they carry their member's age, pulse and weight.
constexpr const char* kCrewVesselClass = "Vask";
constexpr const char* kEvaVesselPrefix = "Vask_";
constexpr const char* kTransferVesselPrefix = "VaskT";
constexpr size_t kCrewVesselPrefixChars = 5; // of either prefix
constexpr const char* kCrewDataPointId = "V-As";
constexpr int kCrewVesselNameChars = 38; // before a number is appended
constexpr int kCrewVesselNumbers = 399;  // numbered names tried when a name is taken
constexpr int kObjectNameChars = 94;     // longest name read of another vessel

// A member's display name as crew vessels carry it: "code-name", or the name alone.
void MakeDisplayName(const CrewMember& member, char* out, size_t size);

// The name of a transfer vessel addressed to `destination`: "VaskT" and the destination,
// cut to kCrewVesselNameChars, spaces written as "_". The sender names the vessel so and
// the receiver knows its own by it, so both cut the names the same way.
void MakeTransferVesselName(const char* destination, char* name, size_t size);

// Handed to every crew vessel in its exchange record.
constexpr int kCrewAuxValue = 100;
// Age, pulse and the station's value as a crew vessel is sent them: a value outside what
// the crew vessel module takes is replaced.
int SentAge(int age);
int SentPulse(int pulse);
int SentAuxValue(int auxValue);

// The exchange record of a member leaving as a crew vessel: "Vask_" and his display
// name, and his values as they are sent. The mesh field is the caller's to fill.
CrewTransferRecord MakeCrewVesselRecord(const char* displayName, int age, int pulse, int auxValue,
                                        int weight);

// A double from another vessel (a crew vessel's data point, a docked vessel's airlock
// point) cut to an integer; values beyond the integer range are held at its ends and a
// value that is not a number gives 0.
int32_t CutToInt(double value);

// The member a crew vessel carries on its last parent point, when that point is its data
// point "V-As" (age, pulse, weight).
bool ReadCrewDataPoint(const VESSEL* vessel, int32_t& age, int32_t& pulse, int32_t& weight);
