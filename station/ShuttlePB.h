// The station vessel class: the state of one station and the simulator callbacks that
// drive it. The work behind the callbacks lives in the files of each subsystem; this
// header is the one place that lists what a station holds.
#pragma once

#include "cargo/CargoManager.h"
#include "crew/CrewManager.h"
#include "simapi/VesselInterface.h"
#include "station/DockPorts.h"
#include "station/KeptScenarioLines.h"
#include "station/Reserve.h"
#include "station/SaveVarTable.h"
#include "sound/StationSound.h"
#include "station/ScenarioLineReport.h"
#include "ui/AddCrewDialog.h"
#include "ui/HudText.h"
#include "ui/HudPage.h"
#include "ui/StationControls.h"
#include "ui/StationSettings.h"

#include <cstdint>

constexpr double kStationSize = 55.0;
constexpr double kStationEmptyMass = 450000.0;
constexpr const char* kStationAddonName = "ZOLB & VASK ISS";

// The simulator drives the station through VESSEL3, whose Sketchpad HUD callback every
// graphics client calls; the operator interface (HUD, keys, dialogs) reaches it through
// StationControls. Final, so that the station's own files call the interface's functions
// directly rather than through the table.
class ShuttlePB final : public VESSEL3, public StationControls {
  public:
    ShuttlePB(OBJHANDLE hVessel, int flightmodel);
    // The simulator leaves an input box open when its vessel ends: the station takes
    // itself out of the module's record of the open box.
    ~ShuttlePB();

    // VESSEL3's panel events keep their defaults, which pass each event on to the
    // VESSEL2 forms below; VESSEL2's device-context HUD keeps its default, which no
    // graphics client calls for a station that draws through the Sketchpad.
    using VESSEL3::clbkDrawHUD;
    using VESSEL3::clbkPanelMouseEvent;
    using VESSEL3::clbkPanelRedrawEvent;

    // Simulator callbacks.
    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostCreation() override;
    void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel) override;
    void clbkPreStep(double simt, double simdt, double mjd) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    void clbkVisualCreated(VISHANDLE vis, int refcount) override;
    bool clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) override;
    int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) override;
    bool clbkLoadGenericCockpit() override;
    bool clbkLoadPanel(int id) override;
    bool clbkPanelMouseEvent(int id, int event, int mx, int my) override;
    bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf) override;

    void InitStation();
    // Offers one line of the scenario block to the crew reader, the registry and the
    // cargo reader in that order, as loading does; the report, when given, says what
    // each of them made of it.
    ScenarioLineReader ReadScenarioLine(const char* line, ScenarioLineReport* report = nullptr);

    // Docking ports.
    void ApplyDockPort(int port);
    // The airlock, door and camera the station applies for the port.
    DockPortRow DockPort(int port) const;

    // Life support and resupply.
    void StepLifeSupport(double t, double dt);
    void CheckCrash();
    double TouchdownVerticalSpeed() const;
    void SetConsumptionMonths(ReserveKind reserve, double months) override;
    void RefillOxygen() override;
    void RefillFood() override;
    void RefillFuel() override;

    // Display text: rebuilt after every change of the roster or of the cargo aboard.
    void RebuildCrewLines();
    void RebuildCargoLines();
    // The report, when given, says what the help lines leave out.
    void LoadHelpText(const char* path, HelpTextReport* report = nullptr);

    // What the operator interface reads.
    HudPage Page() const override { return hudPage_; }
    int ActiveDock() const override { return activeDock_; }
    bool PortStatus(int port, OBJHANDLE* docked) const override;
    int PortCount() const override;
    double PropellantKg() const override { return GetTotalPropellantMass(); }
    int LivingCrewCount() const override { return livingCrewCount_; }
    double LastStepLength() const override { return lastStepLength_; }
    double ReserveLevel(ReserveKind reserve) const override { return ReserveOf(reserve).Level(); }
    double ReserveMonths(ReserveKind reserve) const override { return ReserveOf(reserve).Months(); }
    double ReserveUsedLastStep(ReserveKind reserve) const override {
        return ReserveOf(reserve).UsedLastStep();
    }
    const HelpLines& HelpText() const override { return helpText_; }
    const CrewLines& CrewHudLines() const override { return crewLines_; }
    const CargoLines& CargoHudLines() const override { return cargoLines_; }
    const char* MessageText() const override { return messageLine_; }
    int SelectedCargoSlot() const override { return selectedCargoSlot_; }
    int SelectedCrewIndex() const override { return selectedCrewIndex_; }
    int CrewCount() const override { return crew_.GetCrewCount(); }
    CrewMemberView CrewMemberAt(int index) const override;
    const char* LastEvaCrewName() const override { return crew_.GetLastEvaCrewName(); }

    // What the operator interface does.
    void SetPage(HudPage page) override { hudPage_ = page; }
    AddCrewDialog& CrewDialog() override { return addCrewDialog_; }
    void SelectCrewIndex(int index) override { selectedCrewIndex_ = index; }
    void SelectCargoSlot(int slot) override { selectedCargoSlot_ = slot; }
    bool AddCrewMember(const char* name, int age, int pulse, int weightKg,
                       const char* functionCode) override;
    EvaResult EvaCrewMember(int index) override;
    const char* SelectNextCatalogueCargo() override;
    bool AddSelectedCargo() override;
    bool GrappleCargo(int slot) override;
    CargoReleaseResult ReleaseCargo(int slot) override;
    void ChangeActiveDock(int step) override;

    // The pieces of the station for tests and for what the station's own files share.
    CrewManager& Crew() { return crew_; }
    const CrewManager& Crew() const { return crew_; }
    CargoManager& Cargo() { return cargo_; }
    const CargoManager& Cargo() const { return cargo_; }
    Reserve& Oxygen() { return oxygen_; }
    const Reserve& Oxygen() const { return oxygen_; }
    Reserve& Food() { return food_; }
    const Reserve& Food() const { return food_; }
    SaveVarTable& SaveVariables() { return saveVars_; }
    const StationSound& Sounds() const { return sounds_; }
    const AddCrewDialog& CrewDialog() const { return addCrewDialog_; }

  private:
    // White-box tests reach the members that no operation sets through this one door.
    friend struct StationTestAccess;

    Reserve& ReserveOf(ReserveKind reserve) {
        return reserve == ReserveKind::Oxygen ? oxygen_ : food_;
    }
    const Reserve& ReserveOf(ReserveKind reserve) const {
        return reserve == ReserveKind::Oxygen ? oxygen_ : food_;
    }
    // One reserve's part of the life support step; the rare turn of a reserve that is
    // below its warning level after the step (warned once, the crew dead when it ran
    // out) is a function of its own, which the steady step never calls.
    void ConsumeReserve(Reserve& reserve, double t, double dt);
    void ReserveRunsLow(Reserve& reserve, double t, double dt, double before);

    // Members in declaration order.
    int32_t dockIndex_[kMaxDockPorts];
    int32_t activeDock_;
    int32_t airlockDoorState_;
    HudPage hudPage_;
    HelpLines helpText_;
    double lastStepLength_;
    SaveVarTable saveVars_;
    Reserve oxygen_{kOxygenRatePerMonth};
    Reserve food_{kFoodRatePerMonth};
    int32_t livingCrewCount_;
    CargoManager cargo_;
    CargoLines cargoLines_;
    int32_t selectedCargoSlot_;
    CrewManager crew_;
    int32_t selectedCrewIndex_;
    char messageLine_[kMessageChars];
    StationSound sounds_;
    CrewLines crewLines_;
    AddCrewDialog addCrewDialog_;
    // Crew and cargo lines read while their part is not installed, to be saved again.
    KeptScenarioLines keptCrewLines_;
    KeptScenarioLines keptCargoLines_;
    // The airlocks and cameras the class file gives for its docks.
    ClassDockPorts classPorts_;

  protected:
    void PostMessageV(const char* format, va_list args) override;
};
