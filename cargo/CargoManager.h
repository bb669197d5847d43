// The station's cargo system: cargo slots with their meshes and masses, the catalogue
// of cargo files, grapple, release, consumption by content, the cargo scenario lines,
// the slot mesh orientation and the cargo system's debug-line notices. One CargoManager
// lives inside each station.
#pragma once

#include "cargo/CargoFiles.h"
#include "cargo/CargoResults.h"
#include "cargo/UsedCargoVessels.h"
#include "platform/DeletedVessels.h"
#include "simapi/VesselInterface.h"

#include <cstdint>

// The cargo system counts as installed when this file is there.
constexpr const char* kCargoMarkerFile = "Meshes\\Drevanik\\bin\\ConfigDarkScreen.msh";

// The cargo system's slots, 0 to 39, which any vessel that uses the system has; a vessel
// declares those it fills (the station its first kStationCargoSlots), and scenario lines
// and the cargo interface number slots up to 39 whatever the vessel declared.
constexpr int kCargoSlots = 40;
// Slot rotations are given in degrees; the simulator turns by radians.
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
// The cargo mesh of slot s is the station's mesh at index s + kCargoMeshBase.
constexpr int kCargoMeshBase = 24;
constexpr int kCatalogueEntries = 98;
constexpr int kCatalogueEntryChars = 98;
constexpr int kCatalogueLineChars = 99;
constexpr int kCargoDescriptionBufferChars = 30;

enum class CargoSetupState { NotSetUp, Initialised, SlotsDeclared };

// Where the reading of a "ZOLB" scenario line stopped, and why. The station leaves such
// slots empty without a word; the installation check tells the add-on maker.
enum class CargoLineFault {
    None,         // every entry was read
    NotCargoLine, // no "ZOLB @@", or the cargo system is absent or not set up
    BadSlot,      // a slot number outside 0..39
    BadUsable,    // usable neither 0 nor 1
    BadOccupied,  // occupied neither 0 nor 1
    NoMass,       // no "," before the mass
    BadMass,      // a mass outside 0..10000 kg
    NoName,       // no "," after the name
    NameTooLong,  // more than kCargoNameChars characters
    NotLoaded,    // LoadCargoIntoSlot refused the cargo (loadResult)
};

struct CargoLineReport {
    CargoLineFault fault;
    int entry;                  // the entry where reading stopped, from 1
    int slot;                   // its slot number, -1 before it was read
    int value;                  // the number that was refused (slot, flag or mass)
    int slotDeclared;           // 1 when the slot is one of the station's
    CargoLoadResult loadResult; // for NotLoaded
    char name[kCargoNameChars + 1];
    // 1 when the field refused (the slot number, or a flag the line ends before) holds no
    // digits at all: no number was read.
    int noNumber;
    // The first entry (from 1) whose usable flag, occupied flag or mass held no digits,
    // 0 when none: such a usable flag is read as 1, the slot's default, such an occupied
    // flag as what the entry holds (a cargo when a mass and a name follow), and such a
    // mass as the cargo file's.
    int usableNoNumberEntry;
    int occupiedNoNumberEntry;
    int massNoNumberEntry;
};

struct CargoSlot {
    // The flags are saved as 0 and 1 in the cargo scenario line.
    bool declared; // undeclared slots take part in nothing
    bool occupied;
    // Until a scenario line clears it. Grapple and release refuse a slot that is not
    // usable, and the system never picks one for slot -1.
    bool usable = true;
    VECTOR3 position;            // m, station frame: where the mesh sits, release point
    VECTOR3 groundReleaseOffset; // m, station frame: release point when landed
    VECTOR3 rotation;            // degrees about x, y, z
    char description[kCargoDescriptionChars + 1];
    double mass;                         // kg
    char cargoName[kCargoNameChars + 1]; // the name below the cargo folder, without ".cfg"
    char vesselNamePrefix[kVesselNamePrefixChars + 1]; // empty = default name
    // A cargo whose file gives exactly 0 or 10000 kg stays out of the totals for as long
    // as it is aboard, however much is taken from it, so that using it up never makes the
    // station heavier.
    bool outsideTotals;
    // The mesh loaded for the slot: the module's until it leaves the station's mesh list.
    MESHHANDLE mesh = nullptr;
};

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
    CargoManager() = default;
    // Frees the meshes the slots loaded.
    ~CargoManager();
    CargoManager(const CargoManager&) = delete;
    CargoManager& operator=(const CargoManager&) = delete;
    // For Init only, from a fresh manager, which holds no mesh.
    CargoManager& operator=(CargoManager&&) = default;

    // Set-up and slots.
    // True when the cargo system is installed and started.
    bool Init(OBJHANDLE station);
    void DeclareCargoSlot(int slot, VECTOR3 position, VECTOR3 rotation);
    void SetReleaseSpeed(double speed);

    // Queries.
    bool IsCargoSlotOccupied(int slot) const;
    double GetCargoSlotMass(int slot) const;
    const char* GetCargoSlotDescription(int slot);
    int GetCargoCount() const;

    // Cargo into slots.
    CargoLoadResult LoadCargoIntoSlot(const char* cargoName, int slot);
    CargoLoadResult AddCargo(const char* cargoName, int slot);
    void SyncEmptyMass();
    void RecountCargo();

    // Catalogue.
    const char* SelectNextCatalogueCargo();
    CargoLoadResult AddSelectedCargo(int slot);

    // Grapple, release, consumption.
    OBJHANDLE FindClosestCargo(CargoCandidate* candidate, const char* filter);
    CargoGrappleResult GrappleCargo(int slot);
    // A cargo whose vessel would end the simulator (its class file or class mesh cannot
    // be loaded) stays aboard.
    CargoReleaseResult ReleaseCargo(int slot);
    // Turns a vessel by `angle` radians about its own x (0), y (1) or z (2) axis.
    void RotateVesselAboutAxis(int axis, double angle, OBJHANDLE vessel);
    double TakeFromClosestCargo(const char* content, double amountKg);
    double ConsumeCargo(const char* content, double amountKg);
    double ConsumeFuelCargo(double amountKg);
    double ConsumeOxygenCargo(double amountKg);

    // At the start of the station's clbkPreStep: the frames by which the vessels that
    // grapple and consumption deleted are known to be gone.
    void BeginStep() {
        deletedVessels_.StepBegins();
        if (usedVessels_.HasPending()) ApplyUsedCargoVessels();
    }
    // The masses of used cargo vessels read with the scenario go to their vessels, once
    // every vessel of it exists: at clbkPostCreation.
    void ApplyUsedCargoVessels() { usedVessels_.ApplyPending(station_); }

    // Scenario lines.
    void SaveCargoState(FILEHANDLE scn);
    // The report, when given, says where and why the reading of the line stopped.
    bool LoadCargoState(const char* line, CargoLineReport* report = nullptr);
    // The "ZOLBLEFT" lines of the cargo vessels this station used in part; they are read
    // and written whether or not the cargo system is installed.
    void SaveUsedCargoVessels(FILEHANDLE scn) { usedVessels_.Write(scn); }
    bool LoadUsedCargoVessel(const char* line) { return usedVessels_.Read(line); }
    const UsedCargoVessels& GetUsedVessels() const { return usedVessels_; }
    // Whether the line holds cargo entries, as LoadCargoState finds them.
    static bool IsCargoLine(const char* line);
    // False while the cargo system reads and writes no cargo line (not installed, or its
    // slots not declared).
    bool IsRunning() const {
        return systemPresent_ && setupState_ == CargoSetupState::SlotsDeclared;
    }

    // Meshes and notices.
    void OrientCargoMesh(int slot, VISHANDLE visual);
    void CargoVisualCreated(VISHANDLE visual);
    // siteAddress is where the compatibility notice sends the operator.
    void ShowCargoNotices(const char* addonName, const char* siteAddress);
    // Whether ShowCargoNotices has a line to show: a setup error of an installed cargo
    // system, or the timed notices of a missing one until they end. A steady step has none.
    bool HasCargoNotices() const {
        return (setupState_ != CargoSetupState::SlotsDeclared && systemPresent_) ||
               noticeEndTime_ > 0.0;
    }

    // Read-only views for the display and for tests; null for a slot outside 0..39.
    const CargoSlot* GetSlot(int slot) const;
    bool IsSystemPresent() const { return systemPresent_; }
    CargoSetupState GetSetupState() const { return setupState_; }
    double GetCargoMass() const { return cargoMass_; }
    double GetBaseEmptyMass() const { return baseEmptyMass_; }
    double GetReleaseSpeed() const { return releaseSpeed_; }

  private:
    bool IsValidSlot(int slot) const { return slot >= 0 && slot < kCargoSlots; }
    bool HasStation() const { return station_ != nullptr && vessel_ != nullptr; }
    // Sets the station's empty mass to the base plus the cargo aboard.
    void UpdateStationMass();
    // Fills the catalogue from the cargo folder (part of Init).
    void BuildCatalogue();
    // Lowest slot that is declared, empty and usable (what the system picks for slot -1
    // when cargo comes aboard), or -1.
    int FirstFreeUsableSlot() const;
    // Takes the cargo out of a slot (its mesh too) and recounts the totals; the slot
    // stays declared with its flags and geometry.
    void EmptySlot(int slot);
    // Places a released cargo beside the station, free-flying or landed; null when the
    // simulator creates no vessel.
    OBJHANDLE CreateReleasedInSpace(const CargoSlot& slot, const char* name, const char* className);
    OBJHANDLE CreateReleasedOnGround(const CargoSlot& slot, const char* name,
                                     const char* className);

    CargoSlot slots_[kCargoSlots] = {};
    bool systemPresent_ = false;
    CargoSetupState setupState_ = CargoSetupState::NotSetUp;
    OBJHANDLE station_ = nullptr;
    VESSEL* vessel_ = nullptr;
    double grappleRange_ = 50.0; // m; nothing changes it
    double releaseSpeed_ = 0.05;
    int32_t cargoCount_ = 0;
    double cargoMass_ = 0.0;          // kg, as last counted
    double baseEmptyMass_ = -1.0;     // kg, the station without cargo; -1 = not yet known
    double maxCargoMass_ = 1000000.0; // kg; nothing changes it

    char catalogue_[kCatalogueEntries][kCatalogueEntryChars + 1] = {};
    int32_t catalogueCount_ = 0;
    int32_t selectedCatalogueEntry_ = -1; // -1 = none selected
    char catalogueLine_[kCatalogueLineChars + 1] = "none";

    char descriptionBuffer_[kCargoDescriptionBufferChars + 1] = "none";
    double noticeEndTime_ = -1.0; // system time, s; -1 = no notices
    platform::DeletedVesselsUser deletedVessels_;
    UsedCargoVessels usedVessels_;
};
