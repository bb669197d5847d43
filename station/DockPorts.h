// The station's five docking ports: the airlock box, camera and crew EVA placement of
// each port.
#pragma once

#include "simapi/SimulatorInterface.h"
#include "ui/StationSettings.h"

struct DockPortRow {
    float airlockBox[6]; // x1, x2, y1, y2, z1, z2 in metres, station frame
    VECTOR3 cameraOffset;
    VECTOR3 cameraDirection;
    double cameraTilt; // radians
    VECTOR3 evaPosition;
    VECTOR3 evaRotation; // radians
};

extern const DockPortRow DockPortTable[kDockPorts];
