// Crew identities. Until the identity table is built it holds nothing.
#include "crew/CrewIdentity.h"

namespace {
CrewIdentityTable gIdentities;
}

const CrewIdentityTable& GetCrewIdentityTable() { return gIdentities; }
void BuildIdentityTable() {}
const char* SelectCrewMesh(const char*) { return "vask/vask"; }
const char* FindCrewDescription(const char*) { return nullptr; }
