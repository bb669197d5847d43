// The station's crew and cargo lines, made from its crew and cargo managers whenever the
// roster or a slot changes; the HUD only draws them.
#pragma once

#include "cargo/CargoManager.h"
#include "crew/CrewManager.h"
#include "ui/HudLines.h"

static_assert(kStationCargoSlots <= kCargoSlots, "the station declares slots of the cargo system");

// Formats one line per member (at most kCrewLineCount) and answers the number of living
// members, which counts every member of the roster.
int FormatCrewLines(CrewLines& lines, const CrewManager& crew);
// One line per cargo slot of the display, occupied or not.
void FormatCargoLines(CargoLines& lines, const CargoManager& cargo);
