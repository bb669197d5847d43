// The docking port table and the active-dock operations of the station.
#include "station/DockPorts.h"
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"

// One row per port, as the table is read.
// clang-format off
const DockPortRow DockPortTable[kDockPorts] = {
    {{-1.0f, 1.0f, -6.8f, -4.8f, 15.0f, 20.0f},
     {0.08, -10, 10.8},
     {0, 0.5, 0},
     3.14,
     {0, -5.8, 16},
     {0, 0, 0}},
    {{-1.0f, 1.0f, -22.9f, -17.9f, -5.0f, -2.0f},
     {0.08, -22, -10.8},
     {0, 0.5, 0},
     3.14,
     {0, -18.9, -3.8},
     {-1.6, 0, 0}},
    {{-1.0f, 1.0f, -5.3f, -3.3f, -41.0f, -36.3f},
     {0.08, -14, -30.8},
     {0, 0.8, -0.2},
     3.14,
     {0, -4.3, -37.3},
     {0, 3.14, 0}},
    {{-1.0f, 1.0f, -14.7f, -7.7f, 8.0f, 12.0f},
     {0.05, -10.7, 0.3},
     {0, 0.2, 0.8},
     3.14,
     {0.05, -8.7, 10.3},
     {-1.6, 0, 0}},
    {{-1.0f, 1.0f, -22.9f, -18.9f, -25.0f, -20.0f},
     {0.08, -22, -15.8},
     {0, 0.2, -0.8},
     3.14,
     {0, -19.2, -23.7},
     {-1.6, 0, 0}},
};
// clang-format on

void ShuttlePB::ApplyDockPort(int port) {
    // An out-of-range port returns before anything is set, so the airlock, camera and door
    // placement of the last port applied stay in force.
    if (port < 0 || port >= kDockPorts) return;
    const DockPortRow& row = DockPortTable[port];
    // The box is three low/high pairs, and each row's evaPosition lies within its own: for port 0,
    // -5.8 falls between -6.8 and -4.8, and 16 between 15 and 20. Keep this when editing a row.
    crew_.DefineAirlock(airlockDoorState_, row.airlockBox[0], row.airlockBox[1], row.airlockBox[2],
                        row.airlockBox[3], row.airlockBox[4], row.airlockBox[5]);
    SetCameraOffset(row.cameraOffset);
    SetCameraDefaultDirection(row.cameraDirection, row.cameraTilt);
    crew_.SetAirlockDoor(row.evaPosition, row.evaRotation);
}

// True means that the port has a dock handle, not that a vessel is docked there; on false, *docked
// is left unwritten.
bool ShuttlePB::PortStatus(int port, OBJHANDLE* docked) const {
    if (port < 0 || port >= kDockPorts) return false;
    DOCKHANDLE dock = GetDockHandle(static_cast<unsigned int>(dockIndex_[port]));
    if (!dock) return false;
    if (docked) *docked = GetDockStatus(dock);
    return true;
}

// Only the sign of step counts, and the ends do not wrap: at index 4 a positive step stays at 4,
// yet still posts number 5 and reapplies the port.
void ShuttlePB::ChangeActiveDock(int step) {
    hudPage_ = HudPage::Crew;
    if (step < 0 && activeDock_ > 0) --activeDock_;
    if (step > 0 && activeDock_ < kDockPorts - 1) ++activeDock_;
    crew_.SetActiveDock(activeDock_);
    PostMessage("Active dock number changed to: %i", activeDock_ + 1);
    ApplyDockPort(activeDock_);
}
