// The world's vessels: creation through the class file and the vessel module, deletion,
// focus, visuals, meshes, events and the debug line.
#include "sim/World.h"

#include "platform/Paths.h"
#include "sim/Frames.h"
#include "sim/GenericVessel.h"
#include "sim/Text.h"
#include "sim/VesselClass.h"
#include "sim/VesselCalls.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace sim {

namespace {

// A name must stand alone on a scenario line ("NAME:CLASS") and in the script.
bool IsUsableName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (c == ':' || c == ';' || static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}
// The key of byName_: the name as EqualNoCase compares it.
std::string LowerCase(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

Busy::~Busy() {
    if (--w_.busy == 0) {
        w_.FlushDeleted();
        w_.CheckDebugLine();
    }
}

World::World() {
    current_ = this;
    UseBody("Earth");
}

World::~World() {
    Clear();
    loader.UnloadAll();
    if (current_ == this) current_ = nullptr;
}

Vessel* World::Find(OBJHANDLE handle) const {
    // Only a handle known to be in the world is taken for a record: one from outside
    // may point anywhere.
    if (!handle || !inWorld_.contains(handle)) return nullptr;
    return static_cast<Vessel*>(handle);
}

void World::Enter(std::unique_ptr<Vessel> v) {
    inWorld_.insert(v.get());
    byName_[LowerCase(v->name)] = v.get();
    vessels.push_back(std::move(v));
}

std::unique_ptr<Vessel> World::Leave(size_t index) {
    std::unique_ptr<Vessel> v = std::move(vessels[index]);
    vessels.erase(vessels.begin() + static_cast<std::ptrdiff_t>(index));
    inWorld_.erase(v.get());
    byName_.erase(LowerCase(v->name));
    return v;
}

Vessel* World::FindByName(std::string_view name) const {
    const auto found = byName_.find(LowerCase(name));
    return found == byName_.end() ? nullptr : found->second;
}

int World::IndexOf(const Vessel* v) const {
    for (size_t i = 0; i < vessels.size(); ++i)
        if (vessels[i].get() == v) return static_cast<int>(i);
    return -1;
}

Vessel* World::CreateVessel(const std::string& name, const std::string& className,
                            const InitialState& state, std::string* error) {
    auto fail = [&](const std::string& reason) -> Vessel* {
        if (error) *error = reason;
        return nullptr;
    };
    if (!IsUsableName(name)) return fail("bad vessel name \"" + name + "\"");
    if (FindByName(name) || BodyRadius(name, nullptr) > 0 || EqualNoCase(name, body.name))
        return fail("the name " + name + " is taken");
    VesselClass cls;
    std::string reason;
    if (!LoadVesselClass(className, &cls, &reason)) return fail(reason);
    const VesselModule* module = nullptr;
    if (!cls.module.empty()) {
        module = loader.Find(cls.module, &reason);
        if (!module) return fail("vessel class " + className + ": " + reason);
    }

    auto owned = std::make_unique<Vessel>();
    Vessel* v = owned.get();
    v->name = name;
    v->className = className;
    v->classPath = cls.path;
    v->module = module;
    v->emptyMass = cls.emptyMass;
    v->size = cls.size;
    v->cogElev = cls.cogElev;
    for (const double maxMass : cls.tankMaxMass)
        v->tanks.push_back(std::make_unique<Tank>(Tank{maxMass, maxMass}));
    for (const DockDefinition& d : cls.docks) {
        auto dock = std::make_unique<sim::Dock>();
        dock->owner = v;
        dock->index = static_cast<int>(v->docks.size());
        dock->pos = d.pos;
        dock->dir = d.dir;
        dock->rot = d.rot;
        v->docks.push_back(std::move(dock));
    }
    for (const AttachmentDefinition& a : cls.attachments) {
        auto point = std::make_unique<Attachment>();
        point->owner = v;
        point->toParent = a.toParent;
        point->pos = a.pos;
        point->dir = a.dir;
        point->rot = a.rot;
        point->id = a.id;
        point->loose = a.loose;
        (a.toParent ? v->toParent : v->toChild).push_back(std::move(point));
    }
    if (!module && !cls.meshName.empty()) {
        MeshSlot slot;
        slot.present = true;
        slot.name = cls.meshName;
        slot.mesh = LoadMesh(cls.meshName.c_str());
        v->meshes.push_back(slot);
    }
    Enter(std::move(owned));
    SetState(v, state);

    v->iface =
        module ? static_cast<VESSEL2*>(VesselCalls().vesselInit(module->init, v, v->flightModel))
               : new GenericVessel(v, v->flightModel);
    if (!v->iface) {
        Leave(vessels.size() - 1);
        return fail("ovcInit of module " + cls.module + " gave no vessel");
    }
    Log(EventKind::Create, name, className);
    VesselCalls().clbkSetClassCaps(v->iface, nullptr);
    if (state.fuel >= 0 && !v->tanks.empty())
        v->tanks[0]->mass = v->tanks[0]->maxMass * std::min(state.fuel, 1.0);
    return v;
}

void World::StartVessel(Vessel* v) {
    VesselCalls().clbkPostCreation(v->iface);
    if (v->alive) CreateVisual(v);
}

bool World::DeleteVessel(Vessel* v, Vessel* alternativeFocus) {
    const int index = IndexOf(v);
    if (index < 0) return false;
    Release(v);
    v->alive = false;
    deleted.push_back(Leave(static_cast<size_t>(index)));
    Log(EventKind::Delete, v->name);
    if (focus == v) {
        focus = nullptr;
        Vessel* next = Find(alternativeFocus);
        if (!next && !vessels.empty()) next = vessels.front().get();
        if (next) SetFocus(next);
    }
    if (busy == 0) FlushDeleted();
    return true;
}

void World::FlushDeleted() {
    // Ending a vessel can delete others; take the list first.
    while (!deleted.empty()) {
        std::vector<std::unique_ptr<Vessel>> ending;
        ending.swap(deleted);
        for (auto& v : ending) {
            if (waitingBox.open && waitingBox.owner == v.get()) waitingBox = InputBox{};
            if (box.open && box.owner == v.get()) CloseInputBox();
            if (running == v.get()) running = nullptr;
            ++busy;
            DestroyVisual(v.get());
            // A module's vessel is the module's to delete; the host's own by its type.
            if (v->module)
                VesselCalls().vesselExit(v->module->exit, v->iface);
            else
                delete static_cast<GenericVessel*>(v->iface);
            v->iface = nullptr;
            --busy;
        }
    }
}

void World::SetFocus(Vessel* v) {
    if (v == focus) return;
    Vessel* old = focus;
    focus = v;
    if (old && old->alive) VesselCalls().clbkFocusChanged(old->iface, false, v, old);
    if (v) {
        VesselCalls().clbkFocusChanged(v->iface, true, v, old);
        Log(EventKind::Focus, v->name);
    }
}

void World::Clear() {
    ++busy;
    box = InputBox{};
    waitingBox = InputBox{};
    while (!vessels.empty()) {
        Vessel* v = vessels.back().get();
        Release(v);
        v->alive = false;
        deleted.push_back(Leave(vessels.size() - 1));
    }
    focus = nullptr;
    --busy;
    FlushDeleted();
    meshes.clear();
}

MESHHANDLE World::LoadMesh(const char* name) {
    if (!name || !*name) return nullptr;
    const std::string path = std::string("Meshes\\") + name + ".msh";
    char native[4096];
    if (!platform::ResolvePath(path.c_str(), native, sizeof native) ||
        !platform::FileExists(path.c_str()))
        return nullptr;
    for (const auto& m : meshes)
        if (m->path == native) return m.get();
    meshes.push_back(std::make_unique<Mesh>(Mesh{name, native}));
    return meshes.back().get();
}

void World::CreateVisual(Vessel* v) {
    if (v->visual) return;
    v->visual = std::make_unique<Visual>(Visual{v, ++v->visualGenerations});
    v->visualHandle = v->visual.get();
    VesselCalls().clbkVisualCreated(v->iface, v->visualHandle, 1);
}

void World::DestroyVisual(Vessel* v) {
    if (!v->visual) return;
    VISHANDLE handle = v->visualHandle;
    VesselCalls().clbkVisualDestroyed(v->iface, handle, 0);
    v->visualHandle = nullptr;
    v->visual.reset();
}

void World::DrawHud() {
    canvas.BeginFrame();
    if (!focus || hudMode == HUD_NONE) return;
    HUDPAINTSPEC hps;
    hps.W = hudWidth;
    hps.H = hudHeight;
    hps.CX = hudWidth / 2;
    hps.CY = hudHeight / 2;
    hps.Scale = hudHeight / 2.0;
    hps.Markersize = hudHeight / 40;
    // The simulator draws through the Sketchpad callback of a VESSEL3 (version 2). A
    // VESSEL2 class would be asked for the device-context form only by the built-in
    // graphics, which the host, like every external graphics client, does not have.
    if (VesselLayout::Version(*focus->iface) < 2) return;
    running = focus;
    VesselCalls().clbkDrawHUD(static_cast<VESSEL3*>(focus->iface), hudMode, &hps, &canvas);
    running = nullptr;
}

void World::Log(EventKind kind, const std::string& name, const std::string& detail, double value) {
    events.push_back(Event{simTime, kind, name, detail, value});
}

void World::CheckDebugLine() {
    const size_t n = strnlen(debugLine, sizeof debugLine);
    if (loggedDebug.size() == n && std::memcmp(loggedDebug.data(), debugLine, n) == 0) return;
    loggedDebug.assign(debugLine, n);
    Log(EventKind::Debug, {}, loggedDebug);
}

void World::SetWarp(double factor) {
    // The simulator's range of time acceleration.
    if (!(factor > 0)) return;
    factor = std::clamp(factor, 0.1, 100000.0);
    if (factor == warp) return;
    warp = factor;
    Log(EventKind::Warp, {}, {}, factor);
}

bool World::OpenInputBox(const char* title, KeyFunc callback, const char* initial, int width,
                         void* userData) {
    if (!callback) return false;
    InputBox& target = box.open ? waitingBox : box;
    if (target.open) return false;
    target.open = true;
    target.inCallback = false;
    target.info.title = title ? title : "";
    target.info.width = width;
    target.info.initialText = initial ? initial : "";
    target.callback = callback;
    target.userData = userData;
    target.owner = running;
    if (&target == &box) Log(EventKind::InputBox, {}, box.info.title, width);
    return true;
}

void World::CloseInputBox() {
    box.open = false;
    Log(EventKind::InputBoxClosed);
    if (!waitingBox.open) return;
    box = std::move(waitingBox);
    waitingBox = InputBox{};
    Log(EventKind::InputBox, {}, box.info.title, box.info.width);
}

} // namespace sim
