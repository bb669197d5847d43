// What the keys and the dialogs ask of the station's crew and cargo: each operation calls
// the subsystem and then rebuilds the lines the HUD shows of it, so that the operator
// interface never holds a subsystem and never has to remember the rebuild.
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"

CrewMemberView ShuttlePB::CrewMemberAt(int index) const {
    return CrewMemberView{crew_.GetCrewNameByIndex(index), crew_.GetCrewFunctionByIndex(index),
                          crew_.GetCrewAgeByIndex(index)};
}

bool ShuttlePB::AddCrewMember(const char* name, int age, int pulse, int weightKg,
                              const char* functionCode) {
    const bool added = crew_.AddCrewMember(name, age, pulse, weightKg, functionCode);
    RebuildCrewLines();
    return added;
}

EvaResult ShuttlePB::EvaCrewMember(int index) {
    const EvaResult result = crew_.EvaCrewMemberAt(index);
    RebuildCrewLines();
    return result;
}

const char* ShuttlePB::SelectNextCatalogueCargo() {
    const char* entry = cargo_.SelectNextCatalogueCargo();
    RebuildCargoLines();
    return entry;
}

bool ShuttlePB::AddSelectedCargo() {
    // -1: the first free slot the station may fill.
    const bool loaded = cargo_.AddSelectedCargo(-1) == CargoLoadResult::Loaded;
    RebuildCargoLines();
    return loaded;
}

bool ShuttlePB::GrappleCargo(int slot) {
    const bool grappled = cargo_.GrappleCargo(slot) == CargoGrappleResult::Grappled;
    RebuildCargoLines();
    return grappled;
}

CargoReleaseResult ShuttlePB::ReleaseCargo(int slot) {
    const CargoReleaseResult result = cargo_.ReleaseCargo(slot);
    RebuildCargoLines();
    return result;
}
