// The consumables page staged without a run: the reserves' levels and settings, what the
// last step used of them, and the living crew count the remaining times are for.
#pragma once

#include "station/ShuttlePB.h"
#include "support/StationTestAccess.h"

struct Reserves {
    double o2Level = 50, foodLevel = 50;
    double o2Months = 6, foodMonths = 6;
    double o2Used = 0, foodUsed = 0;
    int living = 2;
};

// Shows the consumables page with these reserves after a step of one second.
inline void SetReserves(ShuttlePB& station, const Reserves& r) {
    station.SetPage(HudPage::Consumables);
    station.Oxygen().SetLevel(r.o2Level);
    station.Food().SetLevel(r.foodLevel);
    station.Oxygen().SetMonths(r.o2Months);
    station.Food().SetMonths(r.foodMonths);
    station.Oxygen().SetUsedLastStep(r.o2Used);
    station.Food().SetUsedLastStep(r.foodUsed);
    StationTestAccess::LastStepLength(station) = 1;
    StationTestAccess::LivingCrewCount(station) = r.living;
}
