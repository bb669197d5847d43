// The station as the operator interface sees it: what the HUD shows of it, and what the
// keys and the dialogs ask of it. The station implements this interface, so that the
// HUD, the keys and the dialogs never see the station's class and the station can call
// into them without a circle between the two. The interface hands out no subsystem: the
// keys and the dialogs ask for named operations, which keep the display lines in step
// themselves, and read plain values back.
#pragma once

#include "simapi/SimulatorInterface.h"
#include "platform/BoundedText.h"
#include "ui/AddCrewDialog.h"
#include "ui/HudLines.h"
#include "ui/HudPage.h"
#include "ui/StationSettings.h"

#include <cstdarg>

// What sending a member out came to (crew/CrewResults.h): named here only, so that what
// includes the interface sees nothing of the crew system.
enum class EvaResult : int;
// What releasing a slot's cargo came to (cargo/CargoResults.h), named here alike.
enum class CargoReleaseResult : int;

// The station's two reserves, each consumed by the living crew.
enum class ReserveKind { Oxygen, Food };

// A member of the roster as the messages name him; outside the roster the texts are
// empty and the age is -1.
struct CrewMemberView {
    const char* name;
    const char* functionCode;
    int age;
};

class StationControls {
  public:
    // Replaces the last message by the formatted text and plays the message sound.
    void PostMessage(const char* format, ...) __attribute__((format(BOUNDED_TEXT_PRINTF, 2, 3)));

    // --- What the HUD shows ---
    virtual HudPage Page() const = 0;
    virtual int ActiveDock() const = 0;
    // False when the simulator gives the port no dock; else *docked is the vessel docked
    // there, null when it is free.
    virtual bool PortStatus(int port, OBJHANDLE* docked) const = 0;
    // The station's docking ports, 0 to kMaxDockPorts: its class file's docks.
    virtual int PortCount() const = 0;
    virtual double PropellantKg() const = 0;
    virtual int LivingCrewCount() const = 0;
    virtual double LastStepLength() const = 0; // seconds
    // A reserve's level and last-step use in percent and its setting in months (0 = off).
    virtual double ReserveLevel(ReserveKind reserve) const = 0;
    virtual double ReserveMonths(ReserveKind reserve) const = 0;
    virtual double ReserveUsedLastStep(ReserveKind reserve) const = 0;
    virtual const HelpLines& HelpText() const = 0;
    virtual const CrewLines& CrewHudLines() const = 0;
    virtual const CargoLines& CargoHudLines() const = 0;
    virtual const char* MessageText() const = 0;
    virtual int SelectedCargoSlot() const = 0;
    virtual int SelectedCrewIndex() const = 0;

    // --- What the keys' messages name ---
    // Members of the roster, the dead among them.
    virtual int CrewCount() const = 0;
    virtual CrewMemberView CrewMemberAt(int index) const = 0;
    // The member who left by the last EVA or transfer.
    virtual const char* LastEvaCrewName() const = 0;

    // --- What the keys and the dialogs do ---
    // Each operation on the roster or on the cargo aboard rebuilds the lines the HUD
    // shows of it.
    virtual void SetPage(HudPage page) = 0;
    virtual AddCrewDialog& CrewDialog() = 0;
    virtual void SelectCrewIndex(int index) = 0;
    virtual void SelectCargoSlot(int slot) = 0;
    // True when the member was added; false when the roster takes no one (full, or the
    // crew system off).
    virtual bool AddCrewMember(const char* name, int age, int pulse, int weightKg,
                               const char* functionCode) = 0;
    // Sends the member at the index out: on EVA, or into the vessel docked at the active
    // port.
    virtual EvaResult EvaCrewMember(int index) = 0;
    // Moves the catalogue's selection on to its next entry and answers that entry's
    // line, "none" when there is nothing to select.
    virtual const char* SelectNextCatalogueCargo() = 0;
    // True when the cargo last selected in the catalogue came aboard, into the first free
    // slot.
    virtual bool AddSelectedCargo() = 0;
    // True when the closest cargo in range was taken into the slot.
    virtual bool GrappleCargo(int slot) = 0;
    // Puts the cargo of the slot outside, beside the station.
    virtual CargoReleaseResult ReleaseCargo(int slot) = 0;
    virtual void ChangeActiveDock(int step) = 0;
    virtual void RefillOxygen() = 0;
    virtual void RefillFood() = 0;
    virtual void RefillFuel() = 0;
    // Months brought into 0..kMaxConsumptionMonths (a setting too small to be saved is 0,
    // consumption off); NaN changes nothing.
    virtual void SetConsumptionMonths(ReserveKind reserve, double months) = 0;

  protected:
    // The station replaces its message line by the text and plays the message sound.
    virtual void PostMessageV(const char* format, va_list args) = 0;
    // Never deleted through the interface.
    ~StationControls() = default;
};
