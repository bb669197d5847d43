// The crew vessel's names, the limits of what it is sent, and the checks that its module
// and class file are installed.
#include "crew/CrewVessel.h"

#include "crew/CrewLimits.h"
#include "crew/CrewLine.h"

#include "platform/BoundedText.h"
#include "platform/ClassFiles.h"
#include "platform/Paths.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Values bound for a crew vessel are checked here, its names are built, and the member it carries
// is read back from its last parent attachment point. SentAge, SentPulse and SentAuxValue share
// one range test: 0 and the maximum pass, and anything outside gives way to a default instead of
// the nearest limit. MakeCrewVesselRecord applies them while filling an exchange record. In the
// other direction, ReadCrewDataPoint turns the point's doubles into integers through CutToInt.
int SentValue(int value, int max, int replacement) {
    return value < 0 || value > max ? replacement : value;
}

} // namespace

CrewStartResult CheckCrewModule() {
    return platform::FileExists(kCrewModuleFile) ? CrewStartResult::Started
                                                 : CrewStartResult::ModuleMissing;
}

bool CrewClassFileExists() {
    return platform::ClassFileExists(kCrewVesselClass);
}

void MakeDisplayName(const CrewMember& member, char* out, size_t size) {
    // The receiver splits the name at its first "-", so a "-" inside the code would make
    // the code part of the member's name.
    if (member.functionCode[0] != '\0') {
        char code[kCrewCodeChars + 1];
        WriteFunctionCode(member.functionCode, code, sizeof code);
        platform::FormatText(out, size, "%s-%s", code, member.name);
    } else {
        platform::CopyText(out, size, member.name);
    }
}

void MakeTransferVesselName(const char* destination, char* name, size_t size) {
    // Room for 38 characters: the five of the prefix and up to 33 of the destination. A null
    // destination leaves the prefix alone.
    char cut[kCrewVesselNameChars + 1];
    platform::FormatText(cut, sizeof cut, "%s%s", kTransferVesselPrefix,
                         destination ? destination : "");
    SpacesToUnderscores(cut);
    platform::CopyText(name, size, cut);
}

int SentAge(int age) {
    return SentValue(age, kSentAgeMax, kSentAgeDefault);
}
int SentPulse(int pulse) {
    return SentValue(pulse, kSentPulseMax, kSentPulseDefault);
}
int SentAuxValue(int auxValue) {
    return SentValue(auxValue, kSentAuxMax, kSentAuxDefault);
}

CrewTransferRecord MakeCrewVesselRecord(const char* displayName, int age, int pulse, int auxValue,
                                        int weight) {
    // Zeroing the record leaves the mesh empty and both reserved numbers 0 until a caller sets
    // them.
    CrewTransferRecord record{};
    platform::FormatText(record.name, sizeof record.name, "%s%s", kEvaVesselPrefix,
                         displayName ? displayName : "");
    // The field could hold 39 characters, but only 38 are written to a file; ending the text here
    // keeps the record equal to its stored form, with 33 characters left for the display name.
    record.name[kTransferTextChars] = '\0';
    record.age = SentAge(age);
    record.pulse = SentPulse(pulse);
    record.auxValue = SentAuxValue(auxValue);
    record.weight = weight;
    return record;
}

int32_t CutToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, whose result is then undefined.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    // The fraction is dropped towards zero, so 71.9 gives 71 and -0.5 gives 0.
    return static_cast<int32_t>(value);
}

bool ReadCrewDataPoint(const VESSEL* vessel, int32_t& age, int32_t& pulse, int32_t& weight) {
    const DWORD count = vessel->AttachmentCount(true);
    // The count is unsigned, so without this test count - 1 would wrap to a huge index.
    if (count == 0) return false;
    ATTACHMENTHANDLE point = vessel->GetAttachmentHandle(true, count - 1);
    const char* id = point ? vessel->GetAttachmentId(point) : nullptr;
    if (!id || std::strcmp(id, kCrewDataPointId) != 0) return false;
    VECTOR3 data{}, direction{}, rotation{};
    vessel->GetAttachmentParams(point, data, direction, rotation);
    // The point's position holds data, not a place: (34, 72, 80) means age 34, pulse 72, weight
    // 80. The outputs are left untouched on every false return.
    age = CutToInt(data.x);
    pulse = CutToInt(data.y);
    weight = CutToInt(data.z);
    return true;
}
