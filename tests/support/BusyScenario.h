// A scenario with something for every station command to act on, for the random
// operation runs and the key and dialog fuzz targets: ISS with crew, cargo and low
// reserves that run out soon, ISS2 docked at its first port, so that crew can be
// transferred between them, and a cargo vessel and a crew vessel floating near by, all
// turning with the station's circular orbit 400 km up.
#pragma once

#include <string>

namespace testsupport {

inline std::string BusyScenario() {
    return "BEGIN_ENVIRONMENT\n  Body Earth\n  Date MJD 60000.000000\nEND_ENVIRONMENT\n"
           "BEGIN_FOCUS\n  Ship ISS\nEND_FOCUS\n"
           "BEGIN_SHIPS\n"
           "ISS:KorvaneStation\n"
           "  STATUS Orbiting Earth\n  RPOS 6771000 0 0\n  RVEL 0 0 7672.598648\n"
           "  PRPLEVEL 0:1\n"
           "  O2_TANK 12\n  FOOD_TANK 11\n  CFG_MONTH_O2 0.2\n  CFG_MONTH_FOOD 0.3\n"
           "  ZOLB @@0,1,1,500,FuelTank,@@1,1,1,480,FoodCrate,@@2,1,1,480,OxygenTank,\n"
           "  VASKCREW Capt-Ann_Lee-35-70-60\n  VASKCREW Doc-Bo-41-70-80\n"
           "  VASKCREW -Cy-29-70-70\n"
           "END\n"
           "ISS2:KorvaneStation\n"
           "  STATUS Orbiting Earth\n  RPOS 6771000 -11.3 41.0\n  RVEL 0 0 7672.598648\n"
           "  PRPLEVEL 0:1\n"
           "  DOCKINFO 0:0,ISS\n"
           "  VASKCREW Tech-Dee-50-70-90\n"
           "END\n"
           "CARG01:ZOLB\\Cargos\\FoodCrate\n"
           "  STATUS Orbiting Earth\n  RPOS 6771020 0 0\n  RVEL 0 0 7672.621312\n"
           "END\n"
           "Vask_Sec-Eve:Vask\n"
           "  STATUS Orbiting Earth\n  RPOS 6771000 -30 10\n  RVEL -0.011332 0 7672.598648\n"
           "END\n"
           "END_SHIPS\n";
}

} // namespace testsupport
