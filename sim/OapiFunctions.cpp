// The simulator's global functions, answered from the current world. Handles from
// outside are checked: a vessel that has left the world, or a handle that never was
// one, answers as nothing.
#include "simapi/VesselInterface.h"
#include "platform/Bitmap.h"
#include "platform/BoundedText.h"
#include "sim/Rotations.h"
#include "sim/OsCalls.h"
#include "sim/Text.h"
#include "sim/World.h"
#include "sim/VesselCalls.h"

#include <algorithm>
#include <cstring>

using sim::Vessel;
using sim::World;

namespace {

World* CurrentWorld() {
    return World::Current();
}

// The world's vessel of a handle, or null when the handle is no vessel of the world.
Vessel* FindVessel(OBJHANDLE h) {
    World* world = CurrentWorld();
    return world ? world->Find(h) : nullptr;
}

// Vessels created while the simulation runs: ovcInit, clbkSetClassCaps,
// clbkPostCreation, then their visual.
OBJHANDLE CreateRunning(const char* name, const char* classname, const sim::InitialState& state) {
    World* world = CurrentWorld();
    if (!world || !name || !classname || world->Ended()) return nullptr;
    sim::Busy busy(*world);
    Vessel* v = world->CreateVessel(name, classname, state, nullptr);
    if (!v) return nullptr;
    world->StartVessel(v);
    return v;
}

char gNoWorldDebug[kDebugStringChars];

} // namespace

DWORD oapiGetVesselCount() {
    World* world = CurrentWorld();
    return world ? static_cast<DWORD>(world->vessels.size()) : 0;
}

OBJHANDLE oapiGetVesselByIndex(int index) {
    World* world = CurrentWorld();
    if (!world || index < 0 || index >= static_cast<int>(world->vessels.size())) return nullptr;
    return world->vessels[index].get();
}

OBJHANDLE oapiGetVesselByName(char* name) {
    World* world = CurrentWorld();
    return world && name ? world->FindByName(name) : nullptr;
}

VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel) {
    Vessel* v = FindVessel(hVessel);
    return v ? v->iface : nullptr;
}

OBJHANDLE oapiGetObjectByName(char* name) {
    World* world = CurrentWorld();
    if (!world || !name) return nullptr;
    if (Vessel* v = world->FindByName(name)) return v;
    if (sim::EqualNoCase(name, world->body.name)) return world->BodyHandle();
    return nullptr;
}

void oapiGetObjectName(OBJHANDLE hObj, char* name, int n) {
    if (!name || n <= 0) return;
    World* world = CurrentWorld();
    const char* text = "";
    if (Vessel* v = FindVessel(hObj))
        text = v->name.c_str();
    else if (world && world->IsBody(hObj))
        text = world->body.name.c_str();
    platform::CopyText(name, static_cast<size_t>(n), text);
}

void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos) {
    if (!pos) return;
    Vessel* v = FindVessel(hObj);
    *pos = v ? v->pos : VECTOR3{0, 0, 0};
}

void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3* vel) {
    if (!vel) return;
    Vessel* v = FindVessel(hObj);
    *vel = v ? v->vel : VECTOR3{0, 0, 0};
}

void oapiGetRotationMatrix(OBJHANDLE hObj, MATRIX3* mat) {
    if (!mat) return;
    World* world = CurrentWorld();
    Vessel* v = FindVessel(hObj);
    if (v)
        *mat = v->rot;
    else
        *mat = world && world->IsBody(hObj) ? world->BodyRotation() : identity3();
}

double oapiGetSize(OBJHANDLE hObj) {
    World* world = CurrentWorld();
    if (Vessel* v = FindVessel(hObj)) return v->size;
    return world && world->IsBody(hObj) ? world->body.radius : 0;
}

double oapiGetEmptyMass(OBJHANDLE hVessel) {
    Vessel* v = FindVessel(hVessel);
    return v ? v->emptyMass : 0;
}

void oapiSetEmptyMass(OBJHANDLE hVessel, double mass) {
    if (Vessel* v = FindVessel(hVessel)) v->emptyMass = mass;
}

OBJHANDLE oapiCreateVessel(const char* name, const char* classname, const VESSELSTATUS& status) {
    sim::InitialState s;
    s.landed = status.status == 1;
    s.lng = status.vdata[0].x;
    s.lat = status.vdata[0].y;
    s.heading = status.vdata[0].z;
    s.pos = status.rpos;
    s.vel = status.rvel;
    s.angVel = status.vrot;
    s.rot = sim::EulerToMatrix(status.arot);
    // The fuel level counts only when the caller's flag asks for it.
    s.fuel = (status.flag[0] & 2) ? status.fuel : -1;
    return CreateRunning(name, classname, s);
}

OBJHANDLE oapiCreateVesselEx(const char* name, const char* classname, const void* status) {
    const VESSELSTATUS2* st = static_cast<const VESSELSTATUS2*>(status);
    if (!st || st->version != 2) return nullptr;
    sim::InitialState s;
    s.landed = st->status == 1;
    s.lng = st->surf_lng;
    s.lat = st->surf_lat;
    s.heading = st->surf_hdg;
    // A landed record whose arot.x is an angle (at most 4) gives the attitude against the
    // body's frame; the host stands the vessel level with that attitude's heading.
    if (s.landed && st->arot.x <= 4) {
        double lng, lat;
        sim::SurfaceCoords(sim::SurfaceNormal(s.lng, s.lat), sim::LandedRotation(st->arot), &lng,
                           &lat, &s.heading);
    }
    s.pos = st->rpos;
    s.vel = st->rvel;
    s.angVel = st->vrot;
    s.rot = sim::EulerToMatrix(st->arot);
    return CreateRunning(name, classname, s);
}

// The vessel is marked and ends after the next clbkPostStep loop; the other handle only
// moves the camera, which the host does not have.
bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE) {
    World* world = CurrentWorld();
    Vessel* v = FindVessel(hVessel);
    if (!v) return false;
    return world->DeleteVessel(v);
}

OBJHANDLE oapiGetFocusObject() {
    World* world = CurrentWorld();
    return world ? world->focus : nullptr;
}

OBJHANDLE oapiSetFocusObject(OBJHANDLE hVessel) {
    World* world = CurrentWorld();
    Vessel* v = FindVessel(hVessel);
    // Null for no vessel, and for the vessel that has the focus already.
    if (!v || v == world->focus) return nullptr;
    Vessel* old = world->focus;
    world->SetFocus(v);
    return old;
}

// A new mesh every call, an empty one when the file is missing or no mesh file: the
// simulator never answers null. The caller owns it.
MESHHANDLE oapiLoadMesh(const char* fname) {
    World* world = CurrentWorld();
    return world ? world->LoadMesh(fname) : nullptr;
}

void oapiDeleteMesh(MESHHANDLE hMesh) {
    if (World* world = CurrentWorld()) world->DeleteMesh(hMesh);
}

VISHANDLE* oapiObjectVisualPtr(OBJHANDLE hObj) {
    Vessel* v = FindVessel(hObj);
    return v ? &v->visualHandle : nullptr;
}

bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line) {
    auto* reader = static_cast<sim::ScenarioReader*>(scn);
    if (!reader || reader->magic != sim::kReaderMagic || !reader->lines) return false;
    if (reader->next >= reader->lines->size()) return false;
    const std::string& text = (*reader->lines)[reader->next++];
    // Room beyond the text, for a reader that edits the line in place.
    reader->buffer.assign(std::max<size_t>(text.size() + 1, 512), '\0');
    std::memcpy(reader->buffer.data(), text.data(), text.size());
    line = reader->buffer.data();
    return true;
}

void oapiWriteScenario_string(FILEHANDLE scn, char* item, char* string) {
    auto* writer = static_cast<sim::ScenarioWriter*>(scn);
    if (!writer || writer->magic != sim::kWriterMagic) return;
    writer->text += "  ";
    writer->text += item ? item : "";
    writer->text += " ";
    writer->text += string ? string : "";
    writer->text += "\n";
}

void oapiWriteScenario_int(FILEHANDLE scn, char* item, int i) {
    std::string value = std::to_string(i);
    oapiWriteScenario_string(scn, item, value.data());
}

void oapiWriteScenario_float(FILEHANDLE scn, char* item, double d) {
    std::string value = sim::FormatFixed(d, 6);
    oapiWriteScenario_string(scn, item, value.data());
}

void oapiWriteScenario_vec(FILEHANDLE scn, char* item, const VECTOR3& vec) {
    std::string value = sim::FormatFixed(vec.x, 6) + " " + sim::FormatFixed(vec.y, 6) + " " +
                        sim::FormatFixed(vec.z, 6);
    oapiWriteScenario_string(scn, item, value.data());
}

double oapiGetSimTime() {
    World* world = CurrentWorld();
    return world ? world->simTime : 0;
}

double oapiGetSimStep() {
    World* world = CurrentWorld();
    return world ? world->lastSimStep : 0;
}

double oapiGetSysTime() {
    World* world = CurrentWorld();
    return world ? world->sysTime : 0;
}

double oapiGetSysStep() {
    World* world = CurrentWorld();
    return world ? world->lastSysStep : 0;
}

double oapiRand() {
    World* world = CurrentWorld();
    if (!world) return 0;
    // From the raw generator, so that a seed gives the same numbers everywhere.
    return static_cast<double>(world->rng()) / 4294967296.0;
}

double oapiGetTimeAcceleration() {
    World* world = CurrentWorld();
    return world ? world->warp : 1;
}

void oapiSetTimeAcceleration(double warp) {
    World* world = CurrentWorld();
    if (!world) return;
    world->warpRequests.push_back(warp);
    world->SetWarp(warp);
}

char* oapiDebugString() {
    World* world = CurrentWorld();
    return world ? world->debugLine : gNoWorldDebug;
}

// The simulator tells the caller nothing; a box that cannot open (another is open) is
// seen in the host's event log.
void oapiOpenInputBox(char* title, KeyFunc Clbk, char* buf, int vislen, void* usrdata) {
    if (World* world = CurrentWorld()) world->OpenInputBox(title, Clbk, buf, vislen, usrdata);
}

bool oapiSetHUDMode(int mode) {
    World* world = CurrentWorld();
    if (!world) return false;
    world->hudModeRequests.push_back(mode);
    if (mode < HUD_NONE || mode > HUD_DOCKING || mode == world->hudMode) return false;
    world->hudMode = mode;
    if (world->focus) sim::VesselCalls().clbkHUDMode(world->focus->iface, mode);
    return true;
}

int oapiGetHUDMode() {
    World* world = CurrentWorld();
    return world ? world->hudMode : HUD_NONE;
}

void oapiRegisterPanelBackground(HBITMAP hBmp, DWORD flag, DWORD ck) {
    World* world = CurrentWorld();
    if (!world) return;
    sim::PanelBackground b;
    b.bitmap = hBmp;
    sim::os::BitmapSize(hBmp, &b.width, &b.height);
    b.flag = flag;
    b.colourKey = ck;
    world->panel.backgrounds.push_back(b);
}

void oapiSetPanelNeighbours(int left, int right, int top, int bottom) {
    World* world = CurrentWorld();
    if (!world) return;
    world->panel.neighboursSet = true;
    world->panel.neighbours[0] = left;
    world->panel.neighbours[1] = right;
    world->panel.neighbours[2] = top;
    world->panel.neighbours[3] = bottom;
}

void oapiRegisterPanelArea(int id, const RECT& pos, int draw_event, int mouse_event, int bkmode) {
    World* world = CurrentWorld();
    if (!world) return;
    world->panel.areas.push_back(sim::PanelArea{id, pos, draw_event, mouse_event, bkmode});
}
