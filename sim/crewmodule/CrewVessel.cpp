// The stand-in crew vessel: one crew member outside a station, a small body with the
// parent attachment point by which a member can be carried by another vessel.
#include "host/VesselAPI.h"

namespace {

constexpr double kCrewVesselSize = 1.0;     // m
constexpr double kCrewVesselMassKg = 100.0; // a member in his suit
constexpr const char* kSeatPointId = "SEAT";

class CrewVessel : public VESSEL2 {
  public:
    CrewVessel(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {}

    void clbkSetClassCaps(FILEHANDLE) override {
        SetSize(kCrewVesselSize);
        SetEmptyMass(kCrewVesselMassKg);
        CreateAttachment(true, _V(0, 0, 0), _V(0, -1, 0), _V(0, 0, 1), kSeatPointId);
    }
};

} // namespace

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    return new CrewVessel(hVessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    delete static_cast<CrewVessel*>(vessel);
}
