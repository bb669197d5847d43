// Crew roster operations. Until the crew system is built every operation answers as a
// crew system that is not set up.
#include "crew/CrewManager.h"

// Blanks each character of a crew name that is not an ASCII letter or digit, in place and at
// unchanged length, and gives fixed answers for the roster, airlock, EVA and scenario calls. Those
// answers keep no state, so the order of calls does not matter.
void SanitizeCrewName(char* text) {
    if (!text) return;
    for (; *text; ++text) {
        const unsigned char c = static_cast<unsigned char>(*text);
        // A "-" has to go because it separates the fields of a scenario line: "Ann-Lee" becomes
        // "Ann Lee". Bytes above 127 fail all three ranges, so a two-byte UTF-8 letter turns into
        // two spaces.
        const bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!keep) *text = ' ';
    }
}

// A null handle gives NoStation's code, any other ModuleMissing's.
int CrewManager::InitCrewManager(OBJHANDLE station) { return station ? -999 : -1; }
int CrewManager::DefineAirlock(int, float, float, float, float, float, float) { return 0; }
int CrewManager::SetAirlockDoor(const VECTOR3&, const VECTOR3&) { return 0; }
int CrewManager::SetMaxSeats(int) { return 0; }
int CrewManager::SetActiveDock(int) { return 0; }
int CrewManager::AddCrewMember(const char*, int, int, int, const char*) { return 0; }
int CrewManager::RemoveCrewMember(const char*) { return 0; }
int CrewManager::GetCrewCount() const { return 0; }
const char* CrewManager::GetCrewNameByIndex(int) const { return ""; }
int CrewManager::GetCrewAgeByIndex(int) const { return -1; }
// Minus one, since 0 is a pulse a member can have.
int CrewManager::GetCrewPulseByIndex(int) const { return -1; }
int CrewManager::SetCrewPulseByIndex(int, int) { return -1; }
const char* CrewManager::GetCrewFunctionByIndex(int) const { return ""; }
int CrewManager::GetCrewAgeByName(const char*) const { return -1; }
const char* CrewManager::GetCrewFunctionByName(const char*) const { return ""; }
const char* CrewManager::GetLastEvaCrewName() const { return ""; }
const char* CrewManager::GetLastEnteredCrewName() const { return ""; }
int CrewManager::EvaCrewMember(const char*) { return CrewSystemError; }
// Differs from 0, which would mean that nobody is coming aboard.
int CrewManager::ProcessInboundCrew() { return InboundNotReady; }
int CrewManager::SaveCrewToScenario(FILEHANDLE) const { return 0; }
int CrewManager::LoadCrewFromScenarioLine(const char*) { return 0; }
