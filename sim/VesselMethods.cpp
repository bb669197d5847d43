// The VESSEL methods: each reads or changes the host's record of the vessel. The record
// outlives the interface object, so a method of a vessel that has just been deleted
// still answers from its last state.
#include "simapi/VesselInterface.h"
#include "platform/BoundedText.h"
#include "sim/Rotations.h"
#include "sim/World.h"
#include "sim/VesselCalls.h"

#include <algorithm>
#include <cstring>

// GetHandle and GetSurfaceRef return a const-qualified handle, as the simulator declares them.
#pragma GCC diagnostic ignored "-Wignored-qualifiers"

using sim::Vessel;
using sim::World;

namespace {

// A VESSEL's handle is its record in the world (the handle the host gave it).
Vessel* VesselRecord(OBJHANDLE h) {
    // The cast checks nothing and the methods dereference the result at once, so an interface must
    // be built with the handle of a real record.
    return static_cast<Vessel*>(h);
}

// Null while no world is current. The methods below test for that and fall back to an answer from
// the record alone, or do nothing.
World* CurrentWorld() {
    return World::Current();
}

// Compares addresses and never dereferences the handle, so one that belongs to another vessel or
// to something already gone gives null instead of being read through.
template <typename T> T* Owned(const std::vector<std::unique_ptr<T>>& list, const void* handle) {
    for (const auto& item : list)
        if (item.get() == handle) return item.get();
    return nullptr;
}

// A handle does not say which side it is on, so both lists are searched.
sim::Attachment* OwnedAttachment(const Vessel* v, ATTACHMENTHANDLE h) {
    if (sim::Attachment* a = Owned(v->toParent, h)) return a;
    return Owned(v->toChild, h);
}

// A negative index means the first free slot, any other exactly that slot, replacing what it
// holds. The name is the one given, else the mesh's own, else empty. Returns the index used.
unsigned int PutMesh(Vessel* v, int index, MESHHANDLE mesh, const char* name, const VECTOR3* ofs) {
    sim::MeshSlot slot;
    slot.present = true;
    slot.mesh = mesh;
    slot.name = name ? name : (mesh ? static_cast<sim::Mesh*>(mesh)->name : "");
    slot.offset = ofs ? *ofs : VECTOR3{0, 0, 0};
    if (index < 0) {
        // The first free slot, a hole left by DelMesh or InsertMesh too.
        for (size_t i = 0; i < v->meshes.size(); ++i)
            if (!v->meshes[i].present) {
                v->meshes[i] = slot;
                return static_cast<unsigned int>(i);
            }
        v->meshes.push_back(slot);
        return static_cast<unsigned int>(v->meshes.size() - 1);
    }
    // Growing leaves empty slots in between: index 5 in a list of two makes six slots, with 2 to 4
    // as holes that a later AddMesh fills first.
    if (static_cast<size_t>(index) >= v->meshes.size()) v->meshes.resize(index + 1);
    v->meshes[index] = slot;
    return static_cast<unsigned int>(index);
}

// Indices beyond this are refused rather than growing the mesh list without bound.
constexpr unsigned int kMaxMeshIndex = 4096;

} // namespace

// The interface keeps the host's record of the vessel, which is what its handle points to.
VESSEL::VESSEL(OBJHANDLE h, int fmodel)
    : vessel(h), flightmodel(static_cast<short>(fmodel)), version(0) {}

const OBJHANDLE VESSEL::GetHandle() const {
    return vessel;
}
// The setters are const because they change the host's record, not the interface object. GetSize
// reads the same record, so the radiation force of VESSEL3 follows this value.
void VESSEL::SetSize(double size) const {
    VesselRecord(vessel)->size = size;
}
double VESSEL::GetSize() const {
    return VesselRecord(vessel)->size;
}
void VESSEL::SetEmptyMass(double m) const {
    VesselRecord(vessel)->emptyMass = m;
}
void VESSEL::SetCrossSections(const VECTOR3& cs) const {
    VesselRecord(vessel)->crossSections = cs;
}

unsigned int VESSEL::AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs) const {
    return PutMesh(VesselRecord(vessel), -1, hMesh, nullptr, ofs);
}

unsigned int VESSEL::AddMesh(const char* meshname, const VECTOR3* ofs) const {
    World* world = CurrentWorld();
    // Without a world the slot is still taken and keeps the name, but its mesh is null.
    return PutMesh(VesselRecord(vessel), -1, world ? world->ClassMesh(meshname) : nullptr,
                   meshname ? meshname : "", ofs);
}

unsigned int VESSEL::InsertMesh(MESHHANDLE hMesh, unsigned int idx, const VECTOR3* ofs) const {
    // Tested while the index is still unsigned: 4294967295 would become -1 in the cast, which
    // PutMesh takes for "first free slot". The refusal returns that same largest value, so callers
    // must compare with it and not with 0.
    if (idx > kMaxMeshIndex) return static_cast<unsigned int>(-1);
    return PutMesh(VesselRecord(vessel), static_cast<int>(idx), hMesh, nullptr, ofs);
}

unsigned int VESSEL::InsertMesh(const char* meshname, unsigned int idx, const VECTOR3* ofs) const {
    if (idx > kMaxMeshIndex) return static_cast<unsigned int>(-1);
    World* world = CurrentWorld();
    return PutMesh(VesselRecord(vessel), static_cast<int>(idx),
                   world ? world->ClassMesh(meshname) : nullptr, meshname ? meshname : "", ofs);
}

bool VESSEL::DelMesh(unsigned int idx, bool) const {
    Vessel* v = VesselRecord(vessel);
    if (idx >= v->meshes.size() || !v->meshes[idx].present) return false;
    // The slot is emptied, not erased, so the indices of the meshes behind it stay valid. A second
    // deletion of the same index returns false.
    v->meshes[idx] = sim::MeshSlot{};
    return true;
}

void VESSEL::SetMeshVisibilityMode(UINT meshidx, WORD mode) const {
    Vessel* v = VesselRecord(vessel);
    if (meshidx < v->meshes.size() && v->meshes[meshidx].present)
        v->meshes[meshidx].visibility = mode;
}

bool VESSEL::MeshgroupTransform(VISHANDLE vis, const MESHGROUP_TRANSFORM& mt) const {
    Vessel* v = VesselRecord(vessel);
    World* world = CurrentWorld();
    // A null handle is refused by itself, since it would equal a null visualHandle and v->visual
    // is read next.
    if (!world || !vis || vis != v->visualHandle) return false;
    // Nothing is transformed here: the request is queued in the world, marked with the vessel's
    // name and the generation of its visual.
    world->meshTransforms.push_back(sim::MeshTransformRecord{v->name, v->visual->generation, mt});
    return true;
}

void VESSEL::SetCameraOffset(const VECTOR3& co) const {
    VesselRecord(vessel)->cameraOffset = co;
}
void VESSEL::SetCameraDefaultDirection(const VECTOR3& cd) const {
    VesselRecord(vessel)->cameraDirection = cd;
    // This form names no tilt, so one left by the other form must not survive.
    VesselRecord(vessel)->cameraTilt = 0;
}
void VESSEL::SetCameraDefaultDirection(const VECTOR3& cd, double tilt) const {
    VesselRecord(vessel)->cameraDirection = cd;
    VesselRecord(vessel)->cameraTilt = tilt;
}

// The simulator's signatures hand out writable text; no caller writes through them.
char* VESSEL::GetName() const {
    // Points into the record's own string, so the text holds only until the name changes.
    return const_cast<char*>(VesselRecord(vessel)->name.c_str());
}
char* VESSEL::GetClassName() const {
    return const_cast<char*>(VesselRecord(vessel)->className.c_str());
}
int VESSEL::GetFlightModel() const {
    return flightmodel;
}
double VESSEL::GetMass() const {
    return VesselRecord(vessel)->Mass();
}
double VESSEL::GetEmptyMass() const {
    return VesselRecord(vessel)->emptyMass;
}

void VESSEL::GetStatus(VESSELSTATUS& s) const {
    const Vessel* v = VesselRecord(vessel);
    World* world = CurrentWorld();
    // Clears the fields that nothing below sets, such as vdata in flight.
    std::memset(&s, 0, sizeof s);
    s.rpos = v->pos;
    s.rvel = v->vel;
    s.vrot = v->angVel;
    s.arot = sim::MatrixToEuler(v->rot);
    // The fraction left in the first tank only: 300 of 1200 kg gives 0.25. No tank, or one that
    // can hold nothing, gives 0 instead of a division by zero.
    s.fuel = v->tanks.empty() || v->tanks[0]->maxMass <= 0
                 ? 0
                 : v->tanks[0]->mass / v->tanks[0]->maxMass;
    s.rbody = world ? world->BodyHandle() : nullptr;
    s.status = v->landed ? 1 : 0;
    if (v->landed && world) {
        // On the ground the record speaks of the surface: the centre of gravity's height
        // in vrot.x, the attitude against the body's frame in arot, the place in vdata.
        s.vrot = VECTOR3{GetAltitude(), 0, 0};
        s.arot = sim::LandedEuler(world->BodyFrameRotation(v));
        s.vdata[0] = VECTOR3{v->lng, v->lat, v->heading};
    }
}

void VESSEL::GetStatusEx(void* status) const {
    VESSELSTATUS2* s = static_cast<VESSELSTATUS2*>(status);
    // The caller sets the version before the call to say which layout it passes. With another
    // version the structure is left untouched.
    if (!s || s->version != 2) return;
    const Vessel* v = VesselRecord(vessel);
    World* world = CurrentWorld();
    // Unlike GetStatus, nothing clears the structure first, so each field is set by hand. Without
    // a world the surf_ fields keep what the caller had in them.
    s->flag = 0;
    s->rbody = world ? world->BodyHandle() : nullptr;
    s->base = nullptr;
    s->port = 0;
    s->status = v->landed ? 1 : 0;
    s->rpos = v->pos;
    s->rvel = v->vel;
    s->vrot = v->angVel;
    s->arot = sim::MatrixToEuler(v->rot);
    if (v->landed && world) {
        s->vrot = VECTOR3{GetAltitude(), 0, 0};
        s->arot = sim::LandedEuler(world->BodyFrameRotation(v));
        s->surf_lng = v->lng;
        s->surf_lat = v->lat;
        s->surf_hdg = v->heading;
    } else if (world) {
        // In flight the place and heading are worked out from position and attitude; on the ground
        // the stored ones are given.
        world->ToSurface(v->pos, v->rot, &s->surf_lng, &s->surf_lat, &s->surf_hdg);
    }
    // No lists are handed out: the counts are 0 and the pointers null, so the caller has nothing
    // to walk.
    s->nfuel = 0;
    s->fuel = nullptr;
    s->nthruster = 0;
    s->thruster = nullptr;
    s->ndockinfo = 0;
    s->dockinfo = nullptr;
    s->xpdr = 0;
}

void VESSEL::DefSetState(const VESSELSTATUS* status) const {
    Vessel* v = VesselRecord(vessel);
    World* world = CurrentWorld();
    if (!status || !world) return;
    sim::InitialState s;
    // Only status 1 means landed. The place is read from vdata[0] as longitude, latitude and
    // heading, the order in which GetStatus writes it.
    s.landed = status->status == 1;
    s.lng = status->vdata[0].x;
    s.lat = status->vdata[0].y;
    s.heading = status->vdata[0].z;
    s.pos = status->rpos;
    s.vel = status->rvel;
    s.angVel = status->vrot;
    s.rot = sim::EulerToMatrix(status->arot);
    world->SetState(v, s);
    // Sets the first tank only. A negative fraction leaves it alone and one above 1 fills it: 1.5
    // on a 2000 kg tank gives 2000.
    if (!v->tanks.empty() && status->fuel >= 0)
        v->tanks[0]->mass = v->tanks[0]->maxMass * std::min(status->fuel, 1.0);
    // The world is told last, when both state and fuel are in place.
    world->Moved(v);
}

void VESSEL::GetRotationMatrix(MATRIX3& R) const {
    R = VesselRecord(vessel)->rot;
}

void VESSEL::SetRotationMatrix(const MATRIX3& R) const {
    Vessel* v = VesselRecord(vessel);
    v->rot = R;
    if (v->hasNext) v->next.rot = R; // turned during clbkPostStep: the turn stays
    World* world = CurrentWorld();
    if (v->landed && world) {
        double lng, lat;
        // A landed vessel keeps its stored place, so only the heading is taken from the new
        // attitude; the longitude and latitude are thrown away.
        world->ToSurface(v->pos, R, &lng, &lat, &v->heading);
    }
    if (world) world->Moved(v);
}

void VESSEL::GetAngularVel(VECTOR3& avel) const {
    avel = VesselRecord(vessel)->angVel;
}
void VESSEL::SetAngularVel(const VECTOR3& avel) const {
    // A landed vessel does not turn by itself, so the call has no effect there.
    if (!VesselRecord(vessel)->landed) VesselRecord(vessel)->angVel = avel;
}

void VESSEL::GlobalRot(const VECTOR3& rloc, VECTOR3& rglob) const {
    // Turns without shifting, which suits directions; Local2Global also adds the vessel's
    // position.
    rglob = mul(VesselRecord(vessel)->rot, rloc);
}

void VESSEL::Global2Local(const VECTOR3& glob, VECTOR3& loc) const {
    const Vessel* v = VesselRecord(vessel);
    // The reverse of Local2Global: first subtract the position, then turn by the transpose, which
    // for a rotation is its inverse. With no rotation and the vessel at (100,0,0), the point
    // (103,0,4) becomes (3,0,4).
    loc = tmul(v->rot, glob - v->pos);
}

void VESSEL::Local2Global(const VECTOR3& loc, VECTOR3& glob) const {
    const Vessel* v = VesselRecord(vessel);
    glob = v->pos + mul(v->rot, loc);
}

// The body is the origin of the global frame, so a position relative to it is global.
void VESSEL::Local2Rel(const VECTOR3& loc, VECTOR3& rel) const {
    Local2Global(loc, rel);
}

void VESSEL::GetRelativePos(OBJHANDLE hRef, VECTOR3& pos) const {
    const Vessel* v = VesselRecord(vessel);
    World* world = CurrentWorld();
    const Vessel* ref = world ? world->Find(hRef) : nullptr;
    // When hRef is no vessel the world finds, the position is given against the body, which is the
    // origin.
    pos = ref ? v->pos - ref->pos : v->pos;
}

void VESSEL::GetRelativeVel(OBJHANDLE hRef, VECTOR3& vel) const {
    const Vessel* v = VesselRecord(vessel);
    World* world = CurrentWorld();
    const Vessel* ref = world ? world->Find(hRef) : nullptr;
    // Falls back as GetRelativePos does, to the velocity in the global frame.
    vel = ref ? v->vel - ref->vel : v->vel;
}

void VESSEL::GetGlobalPos(VECTOR3& pos) const {
    pos = VesselRecord(vessel)->pos;
}

const OBJHANDLE VESSEL::GetSurfaceRef() const {
    World* world = CurrentWorld();
    return world ? world->BodyHandle() : nullptr;
}

double VESSEL::GetAltitude() const {
    const Vessel* v = VesselRecord(vessel);
    World* world = CurrentWorld();
    // Height above a sphere of the body's radius, not above terrain: 6371250 m from the centre of
    // a body of radius 6371000 m gives 250. Without a world it is the distance from the origin.
    return length(v->pos) - (world ? world->body.radius : 0);
}

double VESSEL::GetCOG_elev() const {
    return VesselRecord(vessel)->cogElev;
}

void VESSEL::AddForce(const VECTOR3& F, const VECTOR3&) const {
    Vessel* v = VesselRecord(vessel);
    // Forces are given in the vessel's frame but summed in the global one, so each is turned by
    // the attitude at the time of the call.
    v->force = v->force + mul(v->rot, F);
}

DWORD VESSEL::GetADCtrlMode() const {
    return VesselRecord(vessel)->adCtrl;
}

void VESSEL::SetADCtrlMode(DWORD mode) const {
    Vessel* v = VesselRecord(vessel);
    // The callback is made on a change only. This also ends the recursion when a vessel sets the
    // same mode again from within its callback.
    if (v->adCtrl == mode) return;
    // Stored before the callback, so that GetADCtrlMode already gives the new mode inside it.
    v->adCtrl = mode;
    if (v->iface) sim::VesselCalls().clbkADCtrlMode(v->iface, mode);
}

bool VESSEL::GroundContact() const {
    const Vessel* v = VesselRecord(vessel);
    // touchedDown: the contact this step's motion found, seen in clbkPostStep while the
    // position still reads the step's start.
    return v->landed || v->touchedDown || GetAltitude() <= v->cogElev;
}

namespace {

// The air turns with the surface: what moves against it is the speed over the ground, in
// the global frame. Standing on the ground, nothing.
VECTOR3 GlobalAirspeed(const Vessel* v, const World* world) {
    return v->landed || !world ? VECTOR3{0, 0, 0} : v->vel - world->SurfaceVelocity(v->pos);
}

} // namespace

bool VESSEL::GetHorizonAirspeedVector(VECTOR3& vh) const {
    const Vessel* v = VesselRecord(vessel);
    const World* world = CurrentWorld();
    vh = sim::HorizonVector(v->pos, GlobalAirspeed(v, world));
    return true;
}

bool VESSEL::GetAirspeedVector(REFFRAME frame, VECTOR3& va) const {
    const Vessel* v = VesselRecord(vessel);
    const World* world = CurrentWorld();
    // Worked out once in the global frame; each case below only turns it into the frame asked for.
    const VECTOR3 airspeed = GlobalAirspeed(v, world);
    switch (frame) {
    case FRAME_GLOBAL:
        va = airspeed;
        return true;
    case FRAME_LOCAL:
        va = tmul(v->rot, airspeed);
        return true;
    case FRAME_REFLOCAL:
        va = world ? tmul(world->BodyRotation(), airspeed) : airspeed;
        return true;
    case FRAME_HORIZON:
        va = sim::HorizonVector(v->pos, airspeed);
        return true;
    }
    // An unknown frame still leaves a defined vector, and only the return value tells it from
    // standing still.
    va = VECTOR3{0, 0, 0};
    return false;
}

bool VESSEL::GetWeightVector(VECTOR3& G) const {
    const Vessel* v = VesselRecord(vessel);
    const World* world = CurrentWorld();
    // The pull is gm * mass / r², towards the centre. The formula divides by r³ because it
    // multiplies by the position, whose own length is r. At the centre there is no direction and
    // the division would fail, hence the test.
    const double r = length(v->pos);
    if (!world || !(r > 0)) {
        G = VECTOR3{0, 0, 0};
        return false;
    }
    // The one body's pull on the vessel's whole mass, turned into its frame.
    G = tmul(v->rot, v->pos * (-world->body.gm * v->Mass() / (r * r * r)));
    return true;
}

// The host burns no propellant, so a tank's efficiency does not matter to it.
PROPELLANT_HANDLE VESSEL::CreatePropellantResource(double maxmass, double mass, double) const {
    Vessel* v = VesselRecord(vessel);
    maxmass = std::max(maxmass, 0.0);
    // A negative mass means a full tank. With a maximum of 500, -1 gives 500, 800 gives 500 and
    // 200 gives 200.
    const double start = mass < 0 ? maxmass : std::min(mass, maxmass);
    // Each tank is allocated by itself, so its address, which is the handle, stays the same when
    // the list grows.
    v->tanks.push_back(std::make_unique<sim::Tank>(sim::Tank{maxmass, start}));
    return v->tanks.back().get();
}

PROPELLANT_HANDLE VESSEL::GetPropellantHandleByIndex(DWORD idx) const {
    const Vessel* v = VesselRecord(vessel);
    return idx < v->tanks.size() ? v->tanks[idx].get() : nullptr;
}

DWORD VESSEL::GetPropellantCount() const {
    return static_cast<DWORD>(VesselRecord(vessel)->tanks.size());
}

double VESSEL::GetPropellantMass(PROPELLANT_HANDLE ph) const {
    // A handle that is not one of this vessel's tanks reads as 0, the same as an empty tank.
    const sim::Tank* t = Owned(VesselRecord(vessel)->tanks, ph);
    return t ? t->mass : 0;
}

double VESSEL::GetPropellantMaxMass(PROPELLANT_HANDLE ph) const {
    const sim::Tank* t = Owned(VesselRecord(vessel)->tanks, ph);
    return t ? t->maxMass : 0;
}

void VESSEL::SetPropellantMass(PROPELLANT_HANDLE ph, double mass) const {
    // std::clamp needs a maximum that is not below 0, which CreatePropellantResource ensures for
    // the tanks it makes.
    if (sim::Tank* t = Owned(VesselRecord(vessel)->tanks, ph))
        t->mass = std::clamp(mass, 0.0, t->maxMass);
}

double VESSEL::GetTotalPropellantMass() const {
    // Sums all tanks, whereas the fuel in GetStatus speaks of the first alone.
    double total = 0;
    for (const auto& t : VesselRecord(vessel)->tanks)
        total += t->mass;
    return total;
}

unsigned int VESSEL::DockCount() const {
    return static_cast<unsigned int>(VesselRecord(vessel)->docks.size());
}

DOCKHANDLE VESSEL::GetDockHandle(unsigned int n) const {
    const Vessel* v = VesselRecord(vessel);
    return n < v->docks.size() ? v->docks[n].get() : nullptr;
}

OBJHANDLE VESSEL::GetDockStatus(DOCKHANDLE hDock) const {
    const sim::Dock* d = Owned(VesselRecord(vessel)->docks, hDock);
    // The mate is the port on the other side, and its owner the docked vessel. Null means a free
    // port or a handle that is not this vessel's.
    return d && d->mate ? d->mate->owner : nullptr;
}

void VESSEL::GetDockParams(DOCKHANDLE hDock, VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const {
    const sim::Dock* d = Owned(VesselRecord(vessel)->docks, hDock);
    // With a foreign handle the three outputs keep their old values, so the caller should set them
    // beforehand.
    if (!d) return;
    pos = d->pos;
    dir = d->dir;
    rot = d->rot;
}

ATTACHMENTHANDLE VESSEL::CreateAttachment(bool toparent, const VECTOR3& pos, const VECTOR3& dir,
                                          const VECTOR3& rot, const char* id, bool loose) const {
    Vessel* v = VesselRecord(vessel);
    auto a = std::make_unique<sim::Attachment>();
    // The owner lets the vessel on the other side answer GetAttachmentStatus, which reads it
    // through the mate.
    a->owner = v;
    a->toParent = toparent;
    a->pos = pos;
    a->dir = dir;
    a->rot = rot;
    // A std::string must not be built from a null pointer, so a missing identifier becomes an
    // empty one.
    a->id = id ? id : "";
    a->loose = loose;
    auto& list = toparent ? v->toParent : v->toChild;
    list.push_back(std::move(a));
    // `a` was emptied by the move, so the handle is taken from the list.
    return list.back().get();
}

DWORD VESSEL::AttachmentCount(bool toparent) const {
    const Vessel* v = VesselRecord(vessel);
    return static_cast<DWORD>(toparent ? v->toParent.size() : v->toChild.size());
}

ATTACHMENTHANDLE VESSEL::GetAttachmentHandle(bool toparent, DWORD i) const {
    const Vessel* v = VesselRecord(vessel);
    // Indices count within one side: 0 towards parents and 0 towards children are different
    // points.
    const auto& list = toparent ? v->toParent : v->toChild;
    return i < list.size() ? list[i].get() : nullptr;
}

const char* VESSEL::GetAttachmentId(ATTACHMENTHANDLE attachment) const {
    const sim::Attachment* a = OwnedAttachment(VesselRecord(vessel), attachment);
    // Null means a handle that is not this vessel's; a point without an identifier gives "". The
    // text lives in the attachment and changes with it.
    return a ? a->id.c_str() : nullptr;
}

void VESSEL::GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3& pos, VECTOR3& dir,
                                 VECTOR3& rot) const {
    const sim::Attachment* a = OwnedAttachment(VesselRecord(vessel), attachment);
    if (!a) return;
    pos = a->pos;
    dir = a->dir;
    rot = a->rot;
}

void VESSEL::SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3& pos,
                                 const VECTOR3& dir, const VECTOR3& rot) const {
    // Changes the attachment's record only; nothing here moves a vessel that is already attached.
    sim::Attachment* a = OwnedAttachment(VesselRecord(vessel), attachment);
    if (!a) return;
    a->pos = pos;
    a->dir = dir;
    a->rot = rot;
}

OBJHANDLE VESSEL::GetAttachmentStatus(ATTACHMENTHANDLE attachment) const {
    const sim::Attachment* a = OwnedAttachment(VesselRecord(vessel), attachment);
    // Null for a free point as well as for a foreign handle.
    return a && a->mate ? a->mate->owner : nullptr;
}

void VESSEL::SaveDefaultState(FILEHANDLE scn) const {
    auto* writer = static_cast<sim::ScenarioWriter*>(scn);
    World* world = CurrentWorld();
    // The handle is an untyped pointer, so the magic number is what shows that it is a scenario
    // writer before it is used as one. Otherwise nothing is written.
    if (!world || !writer || writer->magic != sim::kWriterMagic) return;
    world->WriteDefaultState(VesselRecord(vessel), writer);
}

void VESSEL::ParseScenarioLineEx(char* line, void* status) const {
    // The status is the pointer that clbkLoadStateEx received from the host. It must be passed on
    // unchanged, because it is cast back to LoadStatus here.
    if (World* world = CurrentWorld())
        world->ParseVesselLine(VesselRecord(vessel), line, static_cast<sim::LoadStatus*>(status));
}
