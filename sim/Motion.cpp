// Motion of the world's vessels: the linear, deterministic step with one-step forces,
// ground contact and landing, and docked and attached vessels moving with their root.
#include "sim/Frames.h"
#include "sim/World.h"
#include "sim/VesselCalls.h"

#include <algorithm>

namespace sim {

void World::SetState(Vessel* v, const InitialState& state) {
    v->touchedDown = false;
    v->hasNext = false; // a state set during clbkPostStep is the one that stays
    if (state.landed) {
        Land(v, state.lng, state.lat, state.heading);
        return;
    }
    v->landed = false;
    v->pos = state.pos;
    v->vel = state.vel;
    v->angVel = state.angVel;
    v->rot = state.rot;
}

void World::Land(Vessel* v, double lng, double lat, double heading) {
    v->landed = true;
    v->lng = lng;
    v->lat = lat;
    v->heading = heading;
    v->pos = SurfaceNormal(lng, lat) * (body.radius + v->cogElev);
    v->vel = VECTOR3{0, 0, 0};
    v->angVel = VECTOR3{0, 0, 0};
    v->rot = SurfaceFrame(lng, lat, heading);
}

void World::Regroup() {
    for (auto& v : vessels)
        v->root = nullptr;
    std::vector<Vessel*> group;
    for (auto& start : vessels) {
        if (start->root) continue;
        // Collect the vessels joined to this one by docks and attachments.
        group.assign(1, start.get());
        start->root = start.get();
        for (size_t i = 0; i < group.size(); ++i) {
            Vessel* v = group[i];
            auto visit = [&](Vessel* other) {
                if (other && other->alive && !other->root) {
                    other->root = start.get();
                    group.push_back(other);
                }
            };
            for (auto& d : v->docks)
                if (d->mate) visit(d->mate->owner);
            for (auto& a : v->toParent)
                if (a->mate) visit(a->mate->owner);
            for (auto& a : v->toChild)
                if (a->mate) visit(a->mate->owner);
        }
        // The root is the first vessel, in index order, that hangs on no parent.
        Vessel* root = nullptr;
        for (auto& v : vessels) {
            if (std::find(group.begin(), group.end(), v.get()) == group.end()) continue;
            const bool attached = std::any_of(v->toParent.begin(), v->toParent.end(),
                                              [](auto& a) { return a->mate; });
            if (!attached) {
                root = v.get();
                break;
            }
        }
        if (!root) root = start.get();
        const MATRIX3 inverse = Transpose(root->rot);
        for (Vessel* v : group) {
            v->root = root;
            v->relPos = mul(inverse, v->pos - root->pos);
            v->relRot = mul(inverse, v->rot);
            if (v != root) {
                v->vel = root->vel;
                v->angVel = tmul(v->relRot, root->angVel);
                v->landed = root->landed;
            }
        }
    }
}

void World::FollowRoots() {
    for (auto& v : vessels) {
        Vessel* root = v->root;
        if (root == v.get() || !root) continue;
        v->pos = root->pos + mul(root->rot, v->relPos);
        v->rot = mul(root->rot, v->relRot);
        v->vel = root->vel;
        v->angVel = tmul(v->relRot, root->angVel); // one body: the same turn, own axes
        v->landed = root->landed;
    }
}

void World::Moved(Vessel* v) {
    if (v->root == v)
        FollowRoots();
    else
        Regroup();
}

void World::Dock(sim::Dock* a, sim::Dock* b) {
    a->mate = b;
    b->mate = a;
    Regroup();
}

void World::Attach(Attachment* parentPoint, Attachment* childPoint) {
    parentPoint->mate = childPoint;
    childPoint->mate = parentPoint;
    Regroup();
}

void World::Release(Vessel* v) {
    bool changed = false;
    for (auto& d : v->docks)
        if (d->mate) {
            d->mate->mate = nullptr;
            d->mate = nullptr;
            changed = true;
        }
    for (auto* list : {&v->toParent, &v->toChild})
        for (auto& a : *list)
            if (a->mate) {
                a->mate->mate = nullptr;
                a->mate = nullptr;
                changed = true;
            }
    if (changed) Regroup();
}

void World::Step() {
    Busy busyScope(*this);
    if (Ended() || paused) return;
    const double dt = SimStep();
    lastSimStep = dt;
    lastSysStep = realStep;
    // During the step the clock reads the step's start; it moves on when the step ends.
    const double startTime = simTime;
    const double endTime = simTime + dt;
    const double startMjd = Mjd();
    const double endMjd = startMjd + dt / 86400.0;
    stepEndTime = endTime;

    CallPreSteps(startTime, dt, startMjd);
    HoldStepStart(true);

    // Motion: forces act for this step only, on the whole group of a docked vessel.
    for (auto& v : vessels) {
        v->groupForce = VECTOR3{0, 0, 0};
        v->groupMass = 0;
    }
    for (auto& v : vessels) {
        Vessel* root = v->root ? v->root : v.get();
        root->groupForce = root->groupForce + v->force;
        root->groupMass += v->Mass();
        v->force = VECTOR3{0, 0, 0};
    }
    for (auto& v : vessels) {
        if (v->root != v.get()) continue;
        const VECTOR3 dv =
            v->groupMass > 0 ? v->groupForce * (dt / v->groupMass) : VECTOR3{0, 0, 0};
        if (v->landed) {
            // A landed vessel stays put unless pushed away from the ground.
            if (dotp(dv, v->pos) <= 0) continue;
            v->landed = false;
        }
        v->vel = v->vel + dv;
        v->pos = v->pos + v->vel * dt;
        v->rot = Spin(v->rot, v->angVel, dt);
        if (length(v->pos) - body.radius <= v->cogElev) v->touchedDown = true;
    }
    FollowRoots();

    HoldStepStart(false);
    CallPostSteps(endTime, dt, endMjd);
    if (!Ended()) KillVessels();
    PublishStepEnd();
    simTime = endTime;
    sysTime += realStep;
    stepEndTime = -1;

    // The step that touched the ground has shown its speed; now the vessel stands.
    bool landedAny = false;
    for (auto& v : vessels) {
        if (!v->touchedDown) continue;
        v->touchedDown = false;
        if (v->root != v.get() || v->landed) continue;
        double lng, lat, heading;
        SurfaceCoords(v->pos, v->rot, &lng, &lat, &heading);
        Land(v.get(), lng, lat, heading);
        landedAny = true;
    }
    if (landedAny) FollowRoots();

    if (hudEveryStep) DrawHud();
    CheckDebugLine();
}

} // namespace sim
