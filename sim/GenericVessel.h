// The host's own vessel for classes without a vessel module: every callback is the
// base class's, and its class file gave it its mass, size, mesh, docks, attachments
// and tanks.
#pragma once

#include "simapi/VesselInterface.h"

namespace sim {

class GenericVessel final : public VESSEL2 {
  public:
    GenericVessel(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {}
};

} // namespace sim
