// The world's vessels: creation through the class file and the vessel module, deletion,
// focus, visuals, meshes, events and the debug line.
#include "sim/World.h"

#include "platform/Paths.h"
#include "sim/ClassFileItems.h"
#include "sim/Rotations.h"
#include "sim/GenericVessel.h"
#include "sim/MeshFile.h"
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
    // The simulator fills the slot with the last vessel of its list.
    std::unique_ptr<Vessel> v = std::move(vessels[index]);
    if (index + 1 != vessels.size()) vessels[index] = std::move(vessels.back());
    vessels.pop_back();
    inWorld_.erase(v.get());
    // The name may have passed to a newer vessel already.
    const auto named = byName_.find(LowerCase(v->name));
    if (named != byName_.end() && named->second == v.get()) byName_.erase(named);
    return v;
}

Vessel* World::FindByName(std::string_view name) const {
    const auto found = byName_.find(LowerCase(name));
    return found == byName_.end() ? nullptr : found->second;
}

Vessel* World::CreateVessel(const std::string& name, const std::string& className,
                            const InitialState& state, std::string* error) {
    auto fail = [&](const std::string& reason) -> Vessel* {
        if (error) *error = reason;
        return nullptr;
    };
    VesselClass cls;
    std::string reason;
    if (!LoadVesselClass(className, &cls, &reason)) {
        // The simulator cannot go on without the class file.
        End(reason);
        return fail(reason);
    }
    if (!IsUsableName(name)) return fail("bad vessel name \"" + name + "\"");
    // A vessel marked for deletion gives up its name: it is gone at the frame's end,
    // and the simulator does not check names at all.
    const Vessel* same = FindByName(name);
    if ((same && !same->killPending) || BodyRadius(name, nullptr) > 0 ||
        EqualNoCase(name, body.name))
        return fail("the name " + name + " is taken");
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
    // The host's defaults, for what neither the module nor the class file sets.
    v->emptyMass = cls.emptyMass;
    v->size = cls.size;
    Enter(std::move(owned));

    v->iface =
        module ? static_cast<VESSEL2*>(VesselCalls().vesselInit(module->init, v, v->flightModel))
               : new GenericVessel(v, v->flightModel);
    if (!v->iface) {
        Leave(vessels.size() - 1);
        return fail("ovcInit of module " + cls.module + " gave no vessel");
    }
    Log(EventKind::Create, name, className);
    // The module reads items of its own from the open class file.
    ClassFileItems classFile{kClassFileMagic, &cls.lines};
    VesselCalls().clbkSetClassCaps(v->iface, &classFile);
    // The class file's caps come after the module's and override them.
    if (cls.hasEmptyMass) v->emptyMass = cls.emptyMass;
    if (cls.hasSize) v->size = cls.size;
    if (cls.hasCrossSections) v->crossSections = cls.crossSections;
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
    if (!cls.meshName.empty()) {
        // Every class's mesh is loaded now; one that cannot be read ends the simulator.
        Mesh* mesh = ClassMesh(cls.meshName.c_str());
        if (!mesh || !mesh->valid) {
            const std::string file = "Meshes\\" + cls.meshName + ".msh";
            End(file +
                (!mesh           ? ": mesh file not found"
                 : !mesh->header ? ": not a mesh file (its first line is not MSHX1)"
                 : mesh->fault.empty()
                     ? ": the mesh holds no group"
                     : ": no group of the mesh can be read (" + mesh->fault + ")") +
                " (MeshName of " + cls.path + ")");
            return fail(endReason);
        }
        MeshSlot slot;
        slot.present = true;
        slot.name = cls.meshName;
        slot.mesh = mesh;
        v->meshes.push_back(slot);
    }
    // The state comes last: a landed one needs the class's height above the ground.
    SetState(v, state);
    if (state.fuel >= 0 && !v->tanks.empty())
        v->tanks[0]->mass = v->tanks[0]->maxMass * std::min(state.fuel, 1.0);
    return v;
}

void World::StartVessel(Vessel* v) {
    VesselCalls().clbkPostCreation(v->iface);
    if (v->alive) CreateVisual(v);
}

bool World::DeleteVessel(Vessel* v) {
    if (!v || !Find(v)) return false;
    v->killPending = true;
    return true;
}

void World::EndFrameIfDue() {
    if (!frameEndDue) return;
    Busy scope(*this);
    if (!Ended()) KillVessels();
    frameEndDue = false;
}

void World::KillVessels() {
    frameEndDue = false;
    // From the last vessel down, as the simulator walks its list: each removal puts the
    // last vessel in the slot, which the walk has passed already.
    for (size_t i = vessels.size(); i-- > 0;) {
        Vessel* v = vessels[i].get();
        if (!v->killPending || !v->alive) continue;
        if (focus == v) {
            // The nearest vessel that stays takes the focus; the dying one is told.
            Vessel* next = NearestStaying(v);
            if (next)
                SetFocus(next);
            else {
                SetFocus(nullptr);
                End("the last vessel was deleted: the simulation session ends");
            }
        }
        Release(v);
        v->alive = false;
        Log(EventKind::Delete, v->name);
        deleted.push_back(Leave(i));
    }
    FlushDeleted();
}

Vessel* World::NearestStaying(const Vessel* v) const {
    Vessel* next = nullptr;
    double best = 0;
    for (auto& other : vessels) {
        if (other->killPending) continue;
        const double d = length(other->pos - v->pos);
        if (!next || d < best) {
            next = other.get();
            best = d;
        }
    }
    return next;
}

void World::End(const std::string& reason) {
    if (endReason.empty()) endReason = reason.empty() ? "the simulator ended" : reason;
}

void World::FlushDeleted() {
    // Ending a vessel can delete others; take the list first.
    while (!deleted.empty()) {
        std::vector<std::unique_ptr<Vessel>> ending;
        ending.swap(deleted);
        for (auto& v : ending) {
            // An open input box stays open: its callback and data are the module's.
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
    if (old && old->iface) VesselCalls().clbkFocusChanged(old->iface, false, v, old);
    if (v) {
        VesselCalls().clbkFocusChanged(v->iface, true, v, old);
        Log(EventKind::Focus, v->name);
        if (v->alive && focus == v) LoadCockpit(v);
    }
}

void World::LoadCockpit(Vessel* v) {
    // The simulator rebuilds the cockpit for the new focus: the generic one, or when the
    // vessel has none, its 2D panel.
    panel = PanelRecord{};
    if (VesselCalls().clbkLoadGenericCockpit(v->iface)) return;
    VesselCalls().clbkLoadPanel(v->iface, panelId);
}

void World::Clear() {
    ++busy;
    box = InputBox{};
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
    ownedMeshes.clear();
    endReason.clear();
    paused = false;
}

namespace {

// Where "Meshes\NAME.msh" is; empty when there is no such file.
std::string MeshPath(const std::string& name) {
    const std::string path = "Meshes\\" + name + ".msh";
    char native[4096];
    if (name.empty() || !platform::ResolvePath(path.c_str(), native, sizeof native) ||
        !platform::FileExists(path.c_str()))
        return {};
    return native;
}

// The mesh file at its native path, read as the simulator's mesh manager reads it: the
// groups up to the first fault.
Mesh ReadMesh(const char* name, const std::string& nativePath) {
    Mesh mesh;
    mesh.name = name ? name : "";
    mesh.path = nativePath;
    if (mesh.path.empty()) return mesh;
    if (FILE* file = std::fopen(mesh.path.c_str(), "rb")) {
        char head[6] = {};
        mesh.header = std::fread(head, 1, 5, file) == 5 && std::memcmp(head, "MSHX1", 5) == 0;
        std::fclose(file);
    }
    MeshData data;
    MeshFault fault;
    if (!ReadMeshFile(mesh.path, &data, &fault)) mesh.fault = fault.text;
    mesh.groups = static_cast<int>(data.groups.size());
    mesh.valid = mesh.header && mesh.groups > 0;
    return mesh;
}

} // namespace

Mesh* World::ClassMesh(const char* name) {
    const std::string path = MeshPath(name ? name : "");
    if (path.empty()) return nullptr;
    // Read once: a class's vessels created later share it.
    for (const auto& m : meshes)
        if (m->path == path) return m.get();
    meshes.push_back(std::make_unique<Mesh>(ReadMesh(name, path)));
    return meshes.back().get();
}

MESHHANDLE World::LoadMesh(const char* name) {
    ownedMeshes.push_back(std::make_unique<Mesh>(ReadMesh(name, MeshPath(name ? name : ""))));
    return ownedMeshes.back().get();
}

bool World::DeleteMesh(MESHHANDLE mesh) {
    for (size_t i = 0; i < ownedMeshes.size(); ++i)
        if (ownedMeshes[i].get() == mesh) {
            ownedMeshes.erase(ownedMeshes.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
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
    // What happens during a step is logged at the time the step ends, which its
    // clbkPostStep is given, though the clock still reads the start.
    events.push_back(Event{stepEndTime >= 0 ? stepEndTime : simTime, kind, name, detail, value});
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
    // The one box: the open one goes without its callback.
    if (box.open) CloseInputBox();
    box.open = true;
    box.inCallback = false;
    box.info.title = title ? title : "";
    box.info.width = width;
    box.info.initialText = initial ? initial : "";
    box.callback = callback;
    box.userData = userData;
    ++box.generation;
    Log(EventKind::InputBox, {}, box.info.title, width);
    return true;
}

void World::CloseInputBox() {
    box.open = false;
    Log(EventKind::InputBoxClosed);
}

} // namespace sim
