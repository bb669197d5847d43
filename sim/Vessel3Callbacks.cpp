// VESSEL3's own callbacks: what the simulator does for a vessel that does not override
// one. The panel events, the generic message and the 2D panel are refused, so that the
// simulator goes on to VESSEL2's forms; the host draws no HUD elements of its own, so the
// HUD callbacks draw nothing.
#include "simapi/VesselInterface.h"

VESSEL3::VESSEL3(OBJHANDLE hVessel, int fmodel) : VESSEL2(hVessel, fmodel) {
    version = 2;
}

bool VESSEL3::clbkPanelMouseEvent(int, int, int, int, void*) {
    return false;
}
bool VESSEL3::clbkPanelRedrawEvent(int, int, SURFHANDLE, void*) {
    return false;
}
int VESSEL3::clbkGeneric(int, int, void*) {
    return 0;
}
bool VESSEL3::clbkLoadPanel2D(int, PANELHANDLE, DWORD, DWORD) {
    return false;
}
// Nothing drawn here: with the built-in graphics the simulator then asks VESSEL2's form.
bool VESSEL3::clbkDrawHUD(int, const HUDPAINTSPEC*, oapi::Sketchpad*) {
    return false;
}
void VESSEL3::clbkRenderHUD(int, const HUDPAINTSPEC*, SURFHANDLE) {}

// The simple model: a sphere of the vessel's size that takes the whole flux across its
// disc, pushing at its centre.
void VESSEL3::clbkGetRadiationForce(const VECTOR3& mflux, VECTOR3& F, VECTOR3& pos) {
    const double radius = GetSize();
    F = mflux * (3.14159265358979323846 * radius * radius);
    pos = _V(0, 0, 0);
}
