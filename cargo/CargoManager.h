// The station's cargo system: cargo slots with their meshes and masses, the catalogue
// of cargo files, grapple, release, consumption by content, the cargo scenario lines,
// the slot mesh orientation and the cargo system's debug-line notices. One CargoManager
// lives inside each station.
#pragma once

#include "host/VesselAPI.h"

#include <cstdint>

constexpr int kCargoSlots = 40;

// The vessel the closest-cargo search chose.
struct CargoCandidate {
    double distance;
    double mass;
    const char* className;
    OBJHANDLE handle;
    VESSEL* vessel;
};

class CargoManager {
public:
    // Set-up and slots.
    int Init(OBJHANDLE station);
    void DeclareCargoSlot(int slot, VECTOR3 position, VECTOR3 rotation);
    void SetReleaseSpeed(double speed);

    // Queries.
    int IsCargoSlotOccupied(int slot) const;
    double GetCargoSlotMass(int slot) const;
    const char* GetCargoSlotDescription(int slot);
    int GetCargoCount() const;

    // Cargo into slots.
    int LoadCargoIntoSlot(const char* cargoName, int slot);
    int AddCargo(const char* cargoName, int slot);
    void SyncEmptyMass();
    void RecountCargo();

    // Catalogue.
    const char* SelectNextCatalogueCargo();
    int AddSelectedCargo(int slot);

    // Grapple, release, consumption.
    OBJHANDLE FindClosestCargo(CargoCandidate* candidate, const char* filter);
    int GrappleCargo(int slot);
    int ReleaseCargo(int slot);
    double TakeFromClosestCargo(const char* content, double amountKg);
    double ConsumeCargo(const char* content, double amountKg);
    double ConsumeFuelCargo(double amountKg);
    double ConsumeOxygenCargo(double amountKg);

    // Scenario lines.
    void SaveCargoState(FILEHANDLE scn);
    int LoadCargoState(const char* line);

    // Meshes and notices.
    void OrientCargoMesh(int slot, VISHANDLE visual);
    void CargoVisualCreated(VISHANDLE visual);
    void ShowCargoNotices(const char* addonName);

private:
    int systemPresent_ = 0;
};
