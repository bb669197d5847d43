// The input dialogs: the add-crew dialog, whose three boxes (name, age, function) open one
// per simulation step before the member is added, and the two boxes that set the oxygen
// and food consumption in months.
#pragma once

#include "ui/AddCrewDialog.h"
#include "ui/StationControls.h"

#include <cstddef>

// Arms the dialog: its first box opens at the next step.
void StartAddCrewDialog(AddCrewDialog& dialog);
// One step of the station's add-crew dialog: opens the next box, or adds the member
// once all three entries are in; an idle dialog, or one waiting for an entry, does nothing.
void ContinueAddCrewDialog(StationControls& station, AddCrewDialog& dialog);
// Opens the box whose entry sets that reserve's consumption.
void OpenConsumptionBox(StationControls& station, ReserveKind reserve);
// The station ends: an entry in a box it opened, which the simulator leaves open, is
// then taken and dropped.
void ForgetStationBoxes(const StationControls& station);

// How many characters an entry of the station's box with this title must have, for the
// runner's session, which says why an entry was refused; false for a box that is none of
// the station's.
bool InputBoxEntryChars(const char* title, size_t* leastChars, size_t* mostChars);
// Whether the station's box with this title takes a number (an age, months), so that an
// entry without one is refused.
bool InputBoxTakesNumber(const char* title);
