// The HUD of the station: the page the operator chose, drawn as text on the simulator's
// HUD device context.
#pragma once

#include "host/SimulatorInterface.h"
#include "platform/Gdi.h"
#include "ui/StationControls.h"

// The lines per HUD: the line height is the HUD's height divided by this.
constexpr int kLinesPerHud = 60;

// Draws one frame of the station's current page; nothing without a device context or
// the HUD's paint record.
void DrawHud(const StationControls& station, const HUDPAINTSPEC* hps, HDC dc);
