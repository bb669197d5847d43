// The station vessel class: the state of one station and the simulator callbacks that
// drive it. The work behind the callbacks lives in the files of each subsystem; this
// header is the one place that lists what a station holds.
#pragma once

#include "cargo/CargoManager.h"
#include "crew/CrewManager.h"
#include "host/VesselInterface.h"
#include "station/DockPorts.h"
#include "station/KeptScenarioLines.h"
#include "station/LifeSupport.h"
#include "station/SaveVarTable.h"
#include "station/ScenarioLineReport.h"
#include "ui/AddCrewDialog.h"
#include "ui/DisplayText.h"
#include "ui/HudPage.h"

#include <cstdint>

constexpr double kStationSize = 55.0;
constexpr double kStationEmptyMass = 450000.0;
constexpr int kStationSeats = 8;
constexpr int kStationCargoSlots = 8;
constexpr const char* kStationAddonName = "ZOLB & VASK ISS";

class ShuttlePB final : public VESSEL2 {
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
    // Offers one line of the scenario block to the crew reader, the registry and the
    // cargo reader in that order, as loading does; the report, when given, says what
    // each of them made of it.
    ScenarioLineReader ReadScenarioLine(const char* line, ScenarioLineReport* report = nullptr);

    // Docking ports.
    void ApplyDockPort(int port);
    void ChangeActiveDock(int step);

    // Life support and resupply.
    void StepLifeSupport(double t, double dt);
    void CheckCrash();
    void SetConsumptionMonths(Reserve reserve, double months);
    void RefillOxygen();
    void RefillFood();
    void RefillFuel();

    // Display text and messages.
    char* PostMessageLine();
    void RebuildCrewLines();
    void RebuildCargoLines();
    // The report, when given, says what the help lines leave out.
    void LoadHelpText(const char* path, HelpTextReport* report = nullptr);

    // Input dialogs.
    void StartAddCrewDialog();
    void AdvanceAddCrewDialog();
    void OpenOxygenBox();
    void OpenFoodBox();

    // Sounds.
    void RegisterStationSounds();
    void PlayStationWave(const char* name);

    // Members in declaration order.
    int32_t dockIndex[kDockPorts];
    int32_t activeDock;
    int32_t airlockDoorState;
    HudPage hudPage;
    int32_t soundSlotCounter;
    char helpText[kHelpLineCount][kHelpLineChars];
    double lastStepLength;
    double o2Months, foodMonths;
    SaveVarTable saveVars;
    double o2Level, o2Rate, o2UsedLastStep;
    double foodLevel, foodRate, foodUsedLastStep;
    int32_t livingCrewCount;
    CargoManager cargo;
    char cargoLines[kCargoLineCount][kCargoLineChars];
    int32_t selectedCargoSlot;
    double o2WarningUntil, foodWarningUntil;
    CrewManager crew;
    int32_t selectedCrewIndex;
    char messageLine[kMessageChars];
    int32_t soundId;
    CrewLines crewLines;
    AddCrewDialog addCrewDialog;
    // Crew and cargo lines read while their part is not installed, to be saved again.
    KeptScenarioLines keptCrewLines;
    KeptScenarioLines keptCargoLines;

  private:
    void DrawHelpPage(int y, const HUDPAINTSPEC* hps, HDC hDC);
    void DrawCrewPage(int y, const HUDPAINTSPEC* hps, HDC hDC);
    void DrawConsumablesPage(int y, const HUDPAINTSPEC* hps, HDC hDC);
    void DrawConfigPage(int y, const HUDPAINTSPEC* hps, HDC hDC);
};
