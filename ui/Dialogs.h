// The input dialogs: the add-crew dialog, whose three boxes (name, age, function) open one
// per simulation step before the member is added, and the two boxes that set the oxygen
// and food consumption in months.
#pragma once

#include "ui/AddCrewDialog.h"
#include "ui/StationControls.h"

// Arms the dialog: its first box opens at the next step.
void StartAddCrewDialog(AddCrewDialog& dialog);
// One step of the station's add-crew dialog: opens the next box, or adds the member
// once all three entries are in; an idle dialog, or one waiting for an entry, does nothing.
void ContinueAddCrewDialog(StationControls& station, AddCrewDialog& dialog);
// Opens the box whose entry sets that reserve's consumption.
void OpenConsumptionBox(StationControls& station, ReserveKind reserve);
