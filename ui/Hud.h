// The HUD of the station: the page the operator chose, drawn as text through the
// simulator's Sketchpad.
#pragma once

#include "simapi/SimulatorInterface.h"
#include "simapi/Sketchpad.h"
#include "ui/StationControls.h"

// The lines per HUD: the line height is the HUD's height divided by this.
constexpr int kLinesPerHud = 60;

// Draws one frame of the station's current page and answers true; without a Sketchpad or
// the HUD's paint record it draws nothing and answers false.
bool DrawHud(const StationControls& station, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp);
