// Setting the cargo system up, the slots and their queries, putting cargo into a slot,
// and the mass bookkeeping that keeps the station's empty mass at its base plus the
// cargo aboard.
#include "cargo/CargoManager.h"

#include "cargo/ClassMesh.h"
#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double kNoticeSeconds = 30.0;
constexpr int kMeshVisibleExternal = 1;

// Ground release points: four columns 1.4 m apart across x, rows 1.4 m apart along -z.
constexpr int kGroundColumns = 4;
constexpr double kGroundSpacing = 1.4;
constexpr double kGroundColumnShift = 3.5;

// Only cargo strictly between these masses takes part in the totals, and only one that
// came aboard so: the totals then follow every kilogram taken from it.
bool CountsInTotals(const CargoSlot& slot) {
    return slot.declared && slot.occupied && !slot.outsideTotals && slot.mass > 0.0 &&
           slot.mass < kCargoMaxMassKg;
}

// The name a slot keeps: the whole name below the cargo folder, less a ".cfg" at its end,
// so that it opens the same file when the scenario is loaded again, dots and all.
void KeptCargoName(const char* name, char* out, size_t outSize) {
    constexpr size_t kExtensionChars = 4;
    size_t length = std::strlen(name);
    if (length > kExtensionChars &&
        platform::CompareNoCase(name + length - kExtensionChars, ".cfg") == 0)
        length -= kExtensionChars;
    platform::CopyText(out, outSize, name, length);
}

// Whether the class mesh of the cargo file of this normalised name loads, or the file
// names none; the file as the loading reader opens it.
bool ClassMeshLoads(const char* normalisedName) {
    constexpr size_t kExtensionChars = 4;
    char path[std::char_traits<char>::length(kCargoFolder) + kCargoNameChars + kExtensionChars + 1];
    const char* extension = FindTextNoCase(normalisedName, ".cfg") ? "" : ".cfg";
    platform::FormatText(path, sizeof path, "%s%s%s", kCargoFolder, normalisedName, extension);
    return ReadClassMeshStatus(path) != ClassMeshStatus::DoesNotLoad;
}

CargoLoadResult LoadResultOf(CargoFileStatus status) {
    switch (status) {
    case CargoFileStatus::Read:
        return CargoLoadResult::Loaded;
    case CargoFileStatus::Refused:
    case CargoFileStatus::Unreadable:
        return CargoLoadResult::NotLoaded;
    case CargoFileStatus::Incomplete:
        return CargoLoadResult::Incomplete;
    case CargoFileStatus::BadMass:
        return CargoLoadResult::BadMass;
    }
    return CargoLoadResult::NotLoaded;
}

} // namespace

CargoManager::~CargoManager() {
    for (CargoSlot& slot : slots_)
        if (slot.mesh) oapiDeleteMesh(slot.mesh);
}

bool CargoManager::Init(OBJHANDLE station) {
    // Every member back to its initialiser: a second Init starts as a new station does,
    // after freeing the meshes the first one loaded.
    for (CargoSlot& slot : slots_)
        if (slot.mesh) oapiDeleteMesh(slot.mesh);
    *this = CargoManager{};
    systemPresent_ = platform::FileExists(kCargoMarkerFile);
    station_ = station;

    if (systemPresent_) {
        for (int k = 0; k < kCargoSlots; ++k) {
            const int column = k % kGroundColumns + 1;
            const int row = k / kGroundColumns;
            slots_[k].groundReleaseOffset =
                _V(kGroundSpacing * column - kGroundColumnShift, 0.0, -kGroundSpacing * row);
        }
    }

    if (station_) vessel_ = oapiGetVesselInterface(station_);
    if (!HasStation()) return false;

    if (!systemPresent_) {
        noticeEndTime_ = oapiGetSysTime() + kNoticeSeconds;
        return false;
    }

    BuildCatalogue();
    setupState_ = CargoSetupState::Initialised;
    return true;
}

void CargoManager::DeclareCargoSlot(int slot, VECTOR3 position, VECTOR3 rotation) {
    if (!IsValidSlot(slot) || !systemPresent_) return;
    // Declaring before a successful Init switches the cargo system off until the next Init.
    if (setupState_ == CargoSetupState::NotSetUp) {
        systemPresent_ = false;
        return;
    }
    CargoSlot& cargoSlot = slots_[slot];
    cargoSlot.position = position;
    cargoSlot.rotation = rotation;
    cargoSlot.declared = true;
    cargoSlot.usable = true;
    cargoSlot.occupied = false;
    cargoSlot.description[0] = '\0';
    cargoSlot.cargoName[0] = '\0';
    cargoSlot.vesselNamePrefix[0] = '\0';
    setupState_ = CargoSetupState::SlotsDeclared;
}

void CargoManager::SetReleaseSpeed(double speed) {
    if (systemPresent_ && speed >= 0.0 && speed <= 5.0) releaseSpeed_ = speed;
}

bool CargoManager::IsCargoSlotOccupied(int slot) const {
    if (!systemPresent_ || !IsValidSlot(slot) || !slots_[slot].declared) return false;
    return slots_[slot].occupied;
}

double CargoManager::GetCargoSlotMass(int slot) const {
    if (!systemPresent_ || !IsValidSlot(slot)) return 0.0;
    const CargoSlot& cargoSlot = slots_[slot];
    return cargoSlot.declared && cargoSlot.occupied ? cargoSlot.mass : 0.0;
}

const char* CargoManager::GetCargoSlotDescription(int slot) {
    const char* text = "none";
    if (systemPresent_ && IsValidSlot(slot) && slots_[slot].declared && slots_[slot].occupied)
        text = slots_[slot].description;
    platform::CopyText(descriptionBuffer_, sizeof descriptionBuffer_, text);
    return descriptionBuffer_;
}

int CargoManager::GetCargoCount() const {
    return systemPresent_ ? cargoCount_ : 0;
}

const CargoSlot* CargoManager::GetSlot(int slot) const {
    return IsValidSlot(slot) ? &slots_[slot] : nullptr;
}

void CargoManager::SyncEmptyMass() {
    if (!vessel_) return;
    // Whatever changed the empty mass elsewhere (the class setup, the crew's weights,
    // the simulator) becomes part of the base, so the next update keeps it.
    const double emptyMass = vessel_->GetEmptyMass();
    if (baseEmptyMass_ + cargoMass_ != emptyMass) baseEmptyMass_ = emptyMass - cargoMass_;
}

void CargoManager::RecountCargo() {
    cargoCount_ = 0;
    cargoMass_ = 0.0;
    for (const CargoSlot& slot : slots_) {
        if (!CountsInTotals(slot)) continue;
        ++cargoCount_;
        cargoMass_ += slot.mass;
    }
}

void CargoManager::UpdateStationMass() {
    if (vessel_) vessel_->SetEmptyMass(baseEmptyMass_ + cargoMass_);
}

CargoLoadResult CargoManager::LoadCargoIntoSlot(const char* cargoName, int slot) {
    if (!systemPresent_ || !IsValidSlot(slot) || !HasStation() || !slots_[slot].declared)
        return CargoLoadResult::NotLoaded;

    SyncEmptyMass();

    char name[kCargoNameChars + 1];
    NormaliseCargoName(cargoName, name, sizeof name);
    // A cargo whose name a scenario line cannot hold would not load again, and would take
    // the slots after it in its line with it, or its released vessel's whole scenario;
    // so would one whose kept name opens another file. Such a file is taken for one that
    // cannot be opened.
    if (!CargoNameFitsScenarioLine(name) || !CargoNameLoadsBack(name))
        return CargoLoadResult::NotLoaded;
    CargoFileEntries entries;
    const CargoLoadResult fileResult = LoadResultOf(ReadCargoFile(name, &entries));
    if (fileResult != CargoLoadResult::Loaded) return fileResult;

    // The cap applies to the cargo in the other slots plus this one; a slot being
    // replaced does not count against itself. The totals are only recounted once the
    // cargo is in, so that a refusal leaves them matching the station's empty mass.
    double otherMass = 0.0;
    for (int k = 0; k < kCargoSlots; ++k) {
        if (k != slot && CountsInTotals(slots_[k])) otherMass += slots_[k].mass;
    }
    if (otherMass + entries.massKg > maxCargoMass_) return CargoLoadResult::BadMass;

    // The simulator loads a missing mesh file, or one that is no mesh, as an empty mesh
    // without a word; the cargo is refused instead, as one whose file is incomplete.
    if (!MeshFileLoads(entries.meshName)) return CargoLoadResult::Incomplete;
    // The same file is the class of the vessel the cargo is released as, and the
    // simulator reads its mesh by its own rules (the first MeshName line, in any case):
    // a cargo that could only leave by ending the simulator does not come aboard.
    if (!ClassMeshLoads(name)) return CargoLoadResult::Incomplete;
    MESHHANDLE mesh = oapiLoadMesh(entries.meshName);
    if (!mesh) return CargoLoadResult::Incomplete;

    CargoSlot& cargoSlot = slots_[slot];
    const unsigned int meshIndex = vessel_->InsertMesh(
        mesh, static_cast<unsigned int>(slot + kCargoMeshBase), &cargoSlot.position);
    vessel_->SetMeshVisibilityMode(meshIndex, kMeshVisibleExternal);
    // The mesh it replaces is no longer in the station's list.
    if (cargoSlot.mesh) oapiDeleteMesh(cargoSlot.mesh);
    cargoSlot.mesh = mesh;

    cargoSlot.occupied = true;
    platform::CopyText(cargoSlot.description, sizeof cargoSlot.description, entries.description,
                       kCargoDescriptionChars);
    platform::CopyText(cargoSlot.vesselNamePrefix, sizeof cargoSlot.vesselNamePrefix,
                       entries.vesselNamePrefix, kVesselNamePrefixChars);
    cargoSlot.mass = entries.massKg;
    cargoSlot.outsideTotals = !(entries.massKg > 0.0 && entries.massKg < kCargoMaxMassKg);
    KeptCargoName(name, cargoSlot.cargoName, sizeof cargoSlot.cargoName);

    OrientCargoMesh(slot, nullptr);

    RecountCargo();
    UpdateStationMass();
    return CargoLoadResult::Loaded;
}

CargoLoadResult CargoManager::AddCargo(const char* cargoName, int slot) {
    if (slot < -1 || slot >= kCargoSlots || !systemPresent_) return CargoLoadResult::NotLoaded;
    if (slot == -1) {
        // The first declared free slot, whether usable or not.
        for (int k = 0; k < kCargoSlots && slot == -1; ++k) {
            if (slots_[k].declared && !slots_[k].occupied) slot = k;
        }
        if (slot == -1) return CargoLoadResult::NotLoaded;
    }
    return LoadCargoIntoSlot(cargoName, slot);
}

int CargoManager::FirstFreeUsableSlot() const {
    for (int k = 0; k < kCargoSlots; ++k) {
        const CargoSlot& cargoSlot = slots_[k];
        if (cargoSlot.declared && !cargoSlot.occupied && cargoSlot.usable) return k;
    }
    return -1;
}

void CargoManager::EmptySlot(int slot) {
    CargoSlot& cargoSlot = slots_[slot];
    vessel_->DelMesh(static_cast<unsigned int>(slot + kCargoMeshBase));
    if (cargoSlot.mesh) oapiDeleteMesh(cargoSlot.mesh);
    cargoSlot.mesh = nullptr;
    cargoSlot.mass = 0.0;
    cargoSlot.occupied = false;
    cargoSlot.description[0] = '\0';
    cargoSlot.cargoName[0] = '\0';
    cargoSlot.vesselNamePrefix[0] = '\0';
    cargoSlot.outsideTotals = false;
    // Recounted rather than lowered by the slot's mass: a cargo of exactly 0 or 10000 kg
    // never entered the totals, so taking it out must not change them.
    RecountCargo();
}
