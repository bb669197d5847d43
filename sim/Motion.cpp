// Motion of the world's vessels: flight under the reference body's gravity with one-step
// forces, ground contact and landing, landed vessels turning with the body's surface, and
// docked and attached vessels moving with their root.
#include "sim/Bodies.h"
#include "sim/Rotations.h"
#include "sim/World.h"
#include "sim/VesselCalls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    PlaceLanded(v);
}

void World::UseBody(const std::string& name) {
    const BodyData* data = FindBody(name);
    if (!data) data = FindBody("Earth");
    constexpr double kTurn = 2 * std::numbers::pi;
    constexpr double kEpochMjd = 51544.5; // the turn's zero
    body.name = data->name;
    body.radius = data->radiusM;
    body.gm = data->gm;
    body.spinRate = kTurn / data->rotationPeriodS;
    body.spinAngle0 = std::fmod(body.spinRate * (startMjd - kEpochMjd) * 86400.0, kTurn);
}

MATRIX3 World::BodyRotation() const {
    // Eastward is towards growing longitude: a point at longitude L of the body's frame
    // stands at longitude L + angle of the global frame.
    const double angle = body.spinAngle0 + body.spinRate * simTime;
    const double c = std::cos(angle), s = std::sin(angle);
    return MATRIX3{c, 0, -s, 0, 1, 0, s, 0, c};
}

VECTOR3 World::SurfaceVelocity(const VECTOR3& pos) const {
    return VECTOR3{-body.spinRate * pos.z, 0, body.spinRate * pos.x};
}

void World::ToSurface(const VECTOR3& pos, const MATRIX3& rot, double* lng, double* lat,
                      double* heading) const {
    const MATRIX3 turn = BodyRotation();
    SurfaceCoords(tmul(turn, pos), mul(Transpose(turn), rot), lng, lat, heading);
}

MATRIX3 World::BodyFrameRotation(const Vessel* v) const {
    return mul(Transpose(BodyRotation()), v->rot);
}

void World::PlaceLanded(Vessel* v) {
    const MATRIX3 turn = BodyRotation();
    v->pos = mul(turn, SurfaceNormal(v->lng, v->lat) * (body.radius + v->cogElev));
    v->vel = SurfaceVelocity(v->pos);
    // Standing still on the ground: the vessel turns with the surface, not on its own.
    v->angVel = VECTOR3{0, 0, 0};
    v->rot = mul(turn, SurfaceFrame(v->lng, v->lat, v->heading));
}

void World::Fly(Vessel* v, const VECTOR3& accel, double dt) {
    // Velocity Verlet (kick, drift, kick) under the body's gravity and the step's steady
    // acceleration: symplectic, so an orbit keeps its energy over any number of steps,
    // and the same numbers give the same path on every run. A long step is cut into
    // equal substeps of at most a hundredth of the orbit's time scale sqrt(r^3 / GM) at
    // the start.
    const double gm = body.gm;
    auto gravity = [gm](const VECTOR3& p) {
        const double r2 = dotp(p, p);
        return r2 > 0 ? p * (-gm / (r2 * std::sqrt(r2))) : VECTOR3{0, 0, 0};
    };
    constexpr double kMaxSubstepShare = 0.01;
    // A step never costs more than this: even 60 s at 100 000 times is substeps of 60 s.
    constexpr double kMaxSubsteps = 1e5;
    int substeps = 1;
    const double r2 = dotp(v->pos, v->pos);
    // The usual short step needs no root: dt^4 GM^2 <= share^4 r^6.
    const double dt2 = dt * dt;
    if (dt2 * dt2 * gm * gm >
        kMaxSubstepShare * kMaxSubstepShare * kMaxSubstepShare * kMaxSubstepShare * r2 * r2 * r2) {
        const double timeScale = std::sqrt(r2 * std::sqrt(r2) / gm);
        const double wanted =
            timeScale > 0 ? std::ceil(dt / (kMaxSubstepShare * timeScale)) : kMaxSubsteps;
        substeps = static_cast<int>(std::clamp(wanted, 1.0, kMaxSubsteps));
    }
    const double h = dt / substeps;
    const double contact = body.radius + v->cogElev;

    VECTOR3 pos = v->pos, vel = v->vel;
    // The pull where the last step ended, unless the vessel was put elsewhere since.
    VECTOR3 pull = v->pullPos.x == pos.x && v->pullPos.y == pos.y && v->pullPos.z == pos.z
                       ? v->pull
                       : gravity(pos);
    for (int i = 0; i < substeps; ++i) {
        vel = vel + (pull + accel) * (h / 2);
        pos = pos + vel * h;
        pull = gravity(pos);
        vel = vel + (pull + accel) * (h / 2);
        // The ground stops the flight where it is reached; the landing follows the step.
        if (dotp(pos, pos) <= contact * contact) {
            v->touchedDown = true;
            break;
        }
    }
    v->pos = pos;
    v->vel = vel;
    v->pullPos = pos;
    v->pull = pull;
}

void World::MoveVessels(double dt) {
    // Forces act for this step only, on the whole group of a docked vessel.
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
        const VECTOR3 accel = v->groupMass > 0 ? v->groupForce / v->groupMass : VECTOR3{0, 0, 0};
        if (v->landed) {
            // A landed vessel stands unless pushed up harder than gravity holds it down.
            const double r = length(v->pos);
            const double lift = r > 0 ? dotp(accel, v->pos) / r : 0;
            if (lift <= (r > 0 ? body.gm / (r * r) : 0)) {
                PlaceLanded(v.get());
                continue;
            }
            v->landed = false;
        }
        Fly(v.get(), accel, dt);
        v->rot = Spin(v->rot, v->angVel, dt);
    }
    FollowRoots();
}

void World::Regroup() {
    // A landed group stands on the vessel that touches the ground, its root: it stays the
    // root whatever the index order, which a deletion or a load changes, else the group
    // would stand on another member's place or take off.
    std::vector<const Vessel*> standing;
    for (auto& v : vessels)
        if (v->landed && v->root == v.get()) standing.push_back(v.get());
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
        // The root is the first vessel, in index order, that hangs on no parent: one that
        // stands on the ground before any other.
        Vessel* root = nullptr;
        Vessel* firstFree = nullptr;
        for (auto& v : vessels) {
            if (std::find(group.begin(), group.end(), v.get()) == group.end()) continue;
            const bool attached = std::any_of(v->toParent.begin(), v->toParent.end(),
                                              [](auto& a) { return a->mate; });
            if (attached) continue;
            if (!firstFree) firstFree = v.get();
            if (std::find(standing.begin(), standing.end(), v.get()) != standing.end()) {
                root = v.get();
                break;
            }
        }
        if (!root) root = firstFree ? firstFree : start.get();
        const MATRIX3 inverse = Transpose(root->rot);
        for (Vessel* v : group) {
            v->root = root;
            v->relPos = mul(inverse, v->pos - root->pos);
            v->relRot = mul(inverse, v->rot);
            if (v != root) {
                v->vel = root->landed ? SurfaceVelocity(v->pos) : root->vel;
                v->angVel = tmul(v->relRot, root->angVel);
                v->landed = root->landed;
                // Its own place on the surface, as FollowRoots keeps it.
                if (v->landed) ToSurface(v->pos, v->rot, &v->lng, &v->lat, &v->heading);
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
        v->angVel = tmul(v->relRot, root->angVel); // one body: the same turn, own axes
        v->landed = root->landed;
        if (v->landed) {
            // Its own place on the surface, for when it is let go.
            v->vel = SurfaceVelocity(v->pos);
            ToSurface(v->pos, v->rot, &v->lng, &v->lat, &v->heading);
        } else {
            v->vel = root->vel;
        }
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
    if (Ended()) return;
    if (paused) {
        // A paused frame: no vessel is called and the clock stands, but the vessels
        // marked for deletion leave at its end, as in the simulator.
        KillVessels();
        if (hudEveryStep) DrawHud();
        CheckDebugLine();
        return;
    }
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

    // The motion computes the state the step ends with, where the body has turned to by
    // then; the clock reads the start again until the step is over.
    simTime = endTime;
    MoveVessels(dt);
    simTime = startTime;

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
        ToSurface(v->pos, v->rot, &lng, &lat, &heading);
        Land(v.get(), lng, lat, heading);
        landedAny = true;
    }
    if (landedAny) FollowRoots();

    if (hudEveryStep) DrawHud();
    CheckDebugLine();
}

} // namespace sim
