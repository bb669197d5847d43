// The station vessel class: the state of one station and the simulator callbacks that
// drive it. The work behind the callbacks lives in the files of each subsystem; this
// header is the one place that lists what a station holds.
#pragma once

#include "cargo/CargoManager.h"
#include "crew/CrewManager.h"
#include "host/VesselInterface.h"
#include "station/DockPorts.h"
#include "station/LifeSupport.h"
#include "station/SaveVarTable.h"
#include "sound/StationSounds.h"
#include "ui/AddCrewDialog.h"
#include "ui/DisplayText.h"
#include "ui/HudPage.h"
#include "ui/StationControls.h"
#include "ui/StationSettings.h"

#include <cstdint>

constexpr double kStationSize = 55.0;
constexpr double kStationEmptyMass = 450000.0;
constexpr const char* kStationAddonName = "ZOLB & VASK ISS";

// The simulator drives the station through VESSEL2; the operator interface (HUD, keys,
// dialogs) reaches it through StationControls.
class ShuttlePB : public VESSEL2, public StationControls {
public:
    ShuttlePB(OBJHANDLE hVessel, int flightmodel);

    // Simulator callbacks.
    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostCreation() override;
    void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    void clbkVisualCreated(VISHANDLE vis, int refcount) override;
    void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hDC) override;
    int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) override;
    bool clbkLoadGenericCockpit() override;
    bool clbkLoadPanel(int id) override;
    bool clbkPanelMouseEvent(int id, int event, int mx, int my) override;
    bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf) override;

    void InitStation();

    // Docking ports.
    void ApplyDockPort(int port);

    // Life support and resupply.
    void StepLifeSupport(double t, double dt);
    void CheckCrash();
    void SetConsumptionMonths(ReserveKind reserve, double months) override;
    void RefillOxygen() override;
    void RefillFood() override;
    void RefillFuel() override;

    // Display text.
    void RebuildCrewLines() override;
    void RebuildCargoLines() override;
    void LoadHelpText(const char* path);

    // What the operator interface reads.
    HudPage Page() const override { return hudPage; }
    int ActiveDock() const override { return activeDock; }
    bool PortStatus(int port, OBJHANDLE* docked) const override;
    double PropellantKg() const override { return GetTotalPropellantMass(); }
    int LivingCrewCount() const override { return livingCrewCount; }
    double LastStepLength() const override { return lastStepLength; }
    double ReserveLevel(ReserveKind reserve) const override { return ReserveOf(reserve).Level(); }
    double ReserveMonths(ReserveKind reserve) const override { return ReserveOf(reserve).Months(); }
    double ReserveUsedLastStep(ReserveKind reserve) const override {
        return ReserveOf(reserve).UsedLastStep();
    }
    const HelpLines& HelpText() const override { return helpText; }
    const CrewLines& CrewDisplay() const override { return crewLines; }
    const CargoLines& CargoDisplay() const override { return cargoLines; }
    const char* MessageText() const override { return messageLine; }
    int SelectedCargoSlot() const override { return selectedCargoSlot; }
    int SelectedCrewIndex() const override { return selectedCrewIndex; }

    // What the operator interface does.
    void SetPage(HudPage page) override { hudPage = page; }
    CrewManager& Crew() override { return crew; }
    CargoManager& Cargo() override { return cargo; }
    AddCrewDialog& CrewDialog() override { return addCrewDialog; }
    void SelectCrewIndex(int index) override { selectedCrewIndex = index; }
    void SelectCargoSlot(int slot) override { selectedCargoSlot = slot; }
    void ChangeActiveDock(int step) override;

    // Members in declaration order.
    int32_t dockIndex[kDockPorts];
    int32_t activeDock;
    int32_t airlockDoorState;
    HudPage hudPage;
    HelpLines helpText;
    double lastStepLength;
    SaveVarTable saveVars;
    Reserve oxygen{kOxygenRatePerMonth};
    Reserve food{kFoodRatePerMonth};
    int32_t livingCrewCount;
    CargoManager cargo;
    CargoLines cargoLines;
    int32_t selectedCargoSlot;
    CrewManager crew;
    int32_t selectedCrewIndex;
    char messageLine[kMessageChars];
    StationSound sounds;
    CrewLines crewLines;
    AddCrewDialog addCrewDialog;

    Reserve& ReserveOf(ReserveKind reserve) {
        return reserve == ReserveKind::Oxygen ? oxygen : food;
    }
    const Reserve& ReserveOf(ReserveKind reserve) const {
        return reserve == ReserveKind::Oxygen ? oxygen : food;
    }

protected:
    void PostMessageV(const char* format, va_list args) override;
};
