// The roster: adding and removing members, the queries, the seat limit, and keeping the
// station's empty mass in step with the weights of the people aboard.
#include "crew/CrewLimits.h"
#include "crew/CrewLine.h"
#include "crew/CrewManager.h"

#include "platform/BoundedText.h"

#include <algorithm>
#include <cstring>

namespace {

// Names that long are never a member's, so they are refused before any search.
bool IsQueryName(const char* name) {
    return name && platform::BoundedLength(name, kCrewNameQueryLimit) < kCrewNameQueryLimit;
}

} // namespace

void CrewManager::ShiftEmptyMass(double weightKg) {
    VESSEL* station = airlock_.station;
    if (!station) return;
    // Written as base plus crew so that the crew's share is what changes.
    station->SetEmptyMass((station->GetEmptyMass() - crewMass_) + (crewMass_ + weightKg));
    crewMass_ += weightKg;
}

void CrewManager::ClearRoster() {
    for (CrewMember& member : members_)
        member = CrewMember{};
    memberCount_ = 0;
    crewMass_ = 0;
}

void CrewManager::PublishSeats() {
    airlock_.PublishFreeSeats(maxSeats_ - memberCount_);
    airlock_.PublishReserved(0);
}

const CrewMember* CrewManager::FindByName(const char* name) const {
    if (!Ready() || !IsQueryName(name) || memberCount_ <= 0) return nullptr;
    for (int i = 0; i < memberCount_; ++i)
        if (platform::CompareNoCase(members_[i].name, name) == 0) return &members_[i];
    return nullptr;
}

bool CrewManager::SetMaxSeats(int seats) {
    if (!Ready() || seats < 1 || seats > kMaxSeatsLimit) return false;
    // A capacity below the crew aboard would publish negative free seats.
    if (seats < memberCount_) return false;
    maxSeats_ = seats;
    PublishSeats();
    return true;
}

bool CrewManager::AddCrewMember(const char* name, int age, int pulse, int weight,
                                const char* functionCode) {
    if (!Ready() || !name || memberCount_ >= maxSeats_ || memberCount_ >= kMaxCrew) return false;
    // A member without a name could not be found by name, and his scenario line would be
    // refused on the next load, so he would be lost.
    if (name[0] == '\0') return false;

    CrewMember& member = members_[memberCount_];
    member = CrewMember{};
    platform::CopyText(member.name, sizeof member.name, name, kCrewNameChars);
    SanitizeCrewName(member.name);
    // Kept as the crew line writes it, so that a reload shows the same function.
    char code[kCrewCodeChars + 1];
    platform::CopyText(code, sizeof code, functionCode, kCrewCodeChars);
    WriteFunctionCode(code, member.functionCode, sizeof member.functionCode);
    member.age = std::clamp(age, kCrewAgeMin, kCrewAgeMax);
    member.pulse = std::clamp(pulse, kCrewPulseMin, kCrewPulseMax);
    member.weight = std::clamp(weight, kCrewWeightMin, kCrewWeightMax);

    ShiftEmptyMass(member.weight);
    ++memberCount_;
    PublishSeats();
    return true;
}

bool CrewManager::RemoveCrewMember(const char* name) {
    const CrewMember* found = FindByName(name);
    if (!found) return false;
    RemoveCrewMemberAt(static_cast<int>(found - members_));
    return true;
}

void CrewManager::RemoveCrewMemberAt(int index) {
    ShiftEmptyMass(-members_[index].weight);
    // The last member fills the gap, so the roster stays packed but changes order.
    const int last = memberCount_ - 1;
    if (index != last) members_[index] = members_[last];
    members_[last] = CrewMember{};
    --memberCount_;
    PublishSeats();
}

int CrewManager::GetCrewCount() const {
    return Ready() ? memberCount_ : 0;
}

const char* CrewManager::GetCrewNameByIndex(int index) const {
    if (!Ready() || index < 0 || index >= memberCount_) return "";
    return members_[index].name;
}

int CrewManager::GetCrewAgeByIndex(int index) const {
    if (!Ready() || index < 0 || index >= memberCount_) return -1;
    return members_[index].age;
}

int CrewManager::GetCrewPulseByIndex(int index) const {
    if (!Ready() || index < 0 || index >= memberCount_) return -1;
    return members_[index].pulse;
}

bool CrewManager::SetCrewPulseByIndex(int index, int pulse) {
    if (!Ready() || index < 0 || index >= memberCount_) return false;
    members_[index].pulse = std::clamp(pulse, 0, kCrewSetPulseMax);
    return true;
}

const char* CrewManager::GetCrewFunctionByIndex(int index) const {
    if (!Ready() || index < 0 || index >= memberCount_) return "";
    return members_[index].functionCode;
}

int CrewManager::GetCrewAgeByName(const char* name) const {
    const CrewMember* member = FindByName(name);
    return member ? member->age : -1;
}

const char* CrewManager::GetCrewFunctionByName(const char* name) const {
    const CrewMember* member = FindByName(name);
    return member ? member->functionCode : "";
}

const char* CrewManager::GetLastEvaCrewName() const {
    return lastEvaName_;
}
const char* CrewManager::GetLastEnteredCrewName() const {
    return lastEnteredName_;
}

int CrewManager::GetLastEnteredCrewIndex() const {
    return Ready() && lastEnteredIndex_ < memberCount_ ? lastEnteredIndex_ : -1;
}
