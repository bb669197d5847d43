// The simulator's frame around the motion: the clbkPreStep and clbkPostStep loops, the
// state a vessel shows during clbkPostStep (the step's start: the simulator publishes
// the new state only after that loop) and the end of the frame.
#include "sim/VesselCalls.h"
#include "sim/World.h"

namespace sim {

namespace {

StepState StateOf(const Vessel& v) {
    return StepState{v.pos, v.vel, v.angVel, v.rot, v.landed, v.lng, v.lat, v.heading};
}

void SetStateOf(Vessel& v, const StepState& s) {
    v.pos = s.pos;
    v.vel = s.vel;
    v.angVel = s.angVel;
    v.rot = s.rot;
    v.landed = s.landed;
    v.lng = s.lng;
    v.lat = s.lat;
    v.heading = s.heading;
}

} // namespace

void World::CallPreSteps(double simt, double simdt, double mjd) {
    for (size_t i = 0; i < vessels.size() && !Ended(); ++i) {
        Vessel* v = vessels[i].get();
        running = v;
        VesselCalls().clbkPreStep(v->iface, simt, simdt, mjd);
    }
    running = nullptr;
}

void World::CallPostSteps(double simt, double simdt, double mjd) {
    for (size_t i = 0; i < vessels.size() && !Ended(); ++i) {
        Vessel* v = vessels[i].get();
        running = v;
        VesselCalls().clbkPostStep(v->iface, simt, simdt, mjd);
    }
    running = nullptr;
}

void World::HoldStepStart(bool beforeMotion) {
    for (auto& v : vessels) {
        if (beforeMotion) {
            v->next = StateOf(*v);
            v->hasNext = true;
            continue;
        }
        if (!v->hasNext) continue;
        const StepState end = StateOf(*v);
        SetStateOf(*v, v->next);
        v->next = end;
    }
}

void World::PublishStepEnd() {
    for (auto& v : vessels) {
        if (v->hasNext) SetStateOf(*v, v->next);
        v->hasNext = false;
    }
}

} // namespace sim
