// Cargo slot operations. Until the cargo system is built every operation answers as a
// cargo system that is not installed.
#include "cargo/CargoManager.h"

int CargoManager::Init(OBJHANDLE) { return 0; }
void CargoManager::DeclareCargoSlot(int, VECTOR3, VECTOR3) {}
void CargoManager::SetReleaseSpeed(double) {}
int CargoManager::IsCargoSlotOccupied(int) const { return 0; }
double CargoManager::GetCargoSlotMass(int) const { return 0.0; }
const char* CargoManager::GetCargoSlotDescription(int) { return "none"; }
int CargoManager::GetCargoCount() const { return 0; }
int CargoManager::LoadCargoIntoSlot(const char*, int) { return 0; }
int CargoManager::AddCargo(const char*, int) { return 0; }
void CargoManager::SyncEmptyMass() {}
void CargoManager::RecountCargo() {}
const char* CargoManager::SelectNextCatalogueCargo() { return "none"; }
int CargoManager::AddSelectedCargo(int) { return 0; }
OBJHANDLE CargoManager::FindClosestCargo(CargoCandidate*, const char*) { return nullptr; }
int CargoManager::GrappleCargo(int) { return -2; }
int CargoManager::ReleaseCargo(int) { return 0; }
double CargoManager::TakeFromClosestCargo(const char*, double) { return -1.0; }
double CargoManager::ConsumeCargo(const char*, double) { return -1.0; }
double CargoManager::ConsumeFuelCargo(double) { return -1.0; }
double CargoManager::ConsumeOxygenCargo(double) { return -1.0; }
void CargoManager::SaveCargoState(FILEHANDLE) {}
int CargoManager::LoadCargoState(const char*) { return 0; }
void CargoManager::OrientCargoMesh(int, VISHANDLE) {}
void CargoManager::CargoVisualCreated(VISHANDLE) {}
void CargoManager::ShowCargoNotices(const char*) {}
