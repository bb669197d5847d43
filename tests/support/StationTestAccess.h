// The one door of white-box tests into a station's members that no operation sets: the
// tests stage states with it (a step length, a living count, a crew line count, a full
// message buffer) that only a long run, or no run at all, would reach.
#pragma once

#include "station/ShuttlePB.h"

#include <cstdint>

struct StationTestAccess {
    static int32_t& ActiveDock(ShuttlePB& station) { return station.activeDock_; }
    static double& LastStepLength(ShuttlePB& station) { return station.lastStepLength_; }
    static int32_t& LivingCrewCount(ShuttlePB& station) { return station.livingCrewCount_; }
    static CrewLines& CrewLinesOf(ShuttlePB& station) { return station.crewLines_; }
    static CargoLines& CargoLinesOf(ShuttlePB& station) { return station.cargoLines_; }
    static char* MessageLine(ShuttlePB& station) { return station.messageLine_; }
    // A rate no setting in months gives, such as an exact binary fraction.
    static double& Rate(Reserve& reserve) { return reserve.rate_; }
    static HelpLines& HelpTextOf(ShuttlePB& station) { return station.helpText_; }
};
