// The station's docking ports: the docks its class file lists, each with the airlock
// box, crew EVA placement and camera that the class file gives for it, or that are made
// from the dock's place and directions when it gives none.
#pragma once

#include "simapi/VesselInterface.h"
#include "ui/StationSettings.h"

#include <cstdint>

struct DockPortRow {
    float airlockBox[6]; // x1, x2, y1, y2, z1, z2 in metres, station frame
    VECTOR3 cameraOffset;
    VECTOR3 cameraDirection;
    double cameraTilt; // radians
    VECTOR3 evaPosition;
    VECTOR3 evaRotation; // radians
};

// The rule for a dock whose airlock or camera the class file does not give, from the
// dock's position, approach direction and rotation reference (station frame): the box is
// a cube of kMadeAirlockSide metres whose centre stands kMadeAirlockReach in front of
// the port along its approach direction; the door is kMadeDoorReach from the box's
// centre along the rotation reference, outside the box, and turns nobody; the camera
// stands at the port and looks along its approach direction, without tilt.
constexpr double kMadeAirlockSide = 2.0;  // m
constexpr double kMadeAirlockReach = 2.0; // m
constexpr double kMadeDoorReach = 2.0;    // m
void MakeAirlock(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot, DockPortRow& row);
void MakeCamera(const VECTOR3& pos, const VECTOR3& dir, DockPortRow& row);

// The airlocks and cameras a station class gives in its class file, dock by dock.
class ClassDockPorts {
  public:
    // Reads every dock's keys from the open class file (a null handle gives none).
    void Read(FILEHANDLE cfg);
    // The port's row: what the class gives, the rest made from the dock by the rule; what
    // neither gives (no such dock yet, as in clbkSetClassCaps, where the simulator has
    // not read the dock list) is an empty box at the origin and a camera looking ahead.
    DockPortRow RowFor(int port, const VESSEL& vessel) const;
    // Whether the class gives both the port's airlock and its camera, so that the row
    // does not depend on the dock.
    bool Given(int port) const;
    bool AirlockGiven(int port) const;
    bool AnyAirlockGiven() const { return airlocksGiven_ > 0; }

  private:
    DockPortRow rows_[kMaxDockPorts];
    bool airlockGiven_[kMaxDockPorts];
    bool cameraGiven_[kMaxDockPorts];
    int32_t airlocksGiven_ = 0;
};
