// The host's C++ interface over the world.
#include "sim/Host.h"

#include "platform/Paths.h"
#include "sim/Rotations.h"
#include "sim/OsCalls.h"
#include "sim/Text.h"
#include "sim/World.h"
#include "sim/VesselCalls.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace sim {

namespace {

// Sets the reason when the caller wants one and answers false, so that a failing check can be a
// single return statement. A null `error` is allowed.
bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// A relative path goes through platform::OpenFile first and falls back to plain fopen; one that
// starts with '/' goes straight to fopen. `text` is left alone when nothing opens. An empty file
// counts as read and gives an empty text.
bool ReadWholeFile(const std::string& path, std::string* text) {
    // The caller's own path: found without regard to case inside the installation,
    // else taken as it stands.
    FILE* file = path.size() && path[0] == '/' ? nullptr : platform::OpenFile(path.c_str(), "rb");
    if (!file) file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[8192];
    size_t n;
    text->clear();
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text->append(buffer, n);
    // fread returns 0 both at the end of the file and on an error, so the error flag, read before
    // fclose, tells a whole file from a partial one.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// Moves root vessel v so that its local point `localPoint` lands on `target` with the
// orientation `rot`; what hangs on v follows.
void MoveRootTo(World& world, Vessel* v, const MATRIX3& rot, const VECTOR3& localPoint,
                const VECTOR3& target, const VECTOR3& vel) {
    // A local point p of the vessel lies at pos + rot * p, so pos is the target less the turned
    // point. With no rotation, localPoint (0,0,5) and target (0,0,100) give pos (0,0,95).
    InitialState s;
    s.rot = rot;
    s.pos = target - mul(rot, localPoint);
    s.vel = vel;
    world.SetState(v, s);
    world.FollowRoots();
}

} // namespace

// One process holds one host at a time: a second one ends the process here, while a new one may
// follow once the first is destroyed.
Host::Host() {
    if (World::Current()) {
        std::fprintf(stderr, "sim::Host: a second host was created while one exists\n");
        std::abort();
    }
    world_ = std::make_unique<World>();
}

// Unload works on the world and goes back to the folder held before Open, so it has to run before
// the world is released.
Host::~Host() {
    Unload();
    world_.reset();
}

void Host::RegisterModule(const std::string& name, VesselInitFunc init, VesselExitFunc exit) {
    world_->loader.RegisterFactory(name, init, exit);
}

// Makes `root` the process's current folder, so relative paths are resolved inside the
// installation from then on. When the folder cannot be entered, the host stays closed.
bool Host::Open(const std::string& root, std::string* error) {
    // Closing the earlier installation first brings back the folder from before it. Otherwise
    // `here` would name that installation, and a relative `root` would be looked up inside it.
    if (open_) Unload();
    const std::string here = os::CurrentFolder();
    std::string reason;
    if (!os::ChangeFolder(root, &reason))
        return Fail(error, "installation folder " + root + " cannot be opened: " + reason);
    previousFolder_ = here;
    open_ = true;
    return true;
}

bool Host::LoadPlugin(const std::string& name, std::string* error) {
    if (!open_) return Fail(error, "no installation is open");
    return world_->loader.LoadPlugin(name, error);
}

bool Host::LoadScenario(const std::string& path, std::string* error) {
    if (!open_) return Fail(error, "no installation is open");
    std::string text;
    if (!ReadWholeFile(path, &text)) return Fail(error, "scenario " + path + " cannot be read");
    std::string reason;
    if (!world_->LoadScenarioText(text, &reason)) return Fail(error, path + " " + reason);
    return true;
}

// The scenario is tried only when the folder opened. When the scenario fails, the installation
// stays open, and LoadScenario can be called again with another path.
bool Host::Load(const std::string& root, const std::string& scenario, std::string* error) {
    Unload();
    return Open(root, error) && LoadScenario(scenario, error);
}

// Can be called at any time, also with nothing open. The world is cleared while the modules are
// still loaded, because the vessels' callbacks are module code. Events are dropped last, and with
// them whatever the two steps before recorded.
void Host::Unload() {
    world_->Clear();
    world_->loader.UnloadAll();
    world_->events.clear();
    if (open_ && !previousFolder_.empty()) {
        if (!os::ChangeFolder(previousFolder_, nullptr)) {
            // The folder we came from is gone; stay where we are.
        }
    }
    open_ = false;
}

bool Host::Save(const std::string& path, std::string* error) {
    // The text is made before the file is opened, since opening empties a file that already
    // exists.
    const std::string text = SaveText();
    std::ofstream out(path, std::ios::binary);
    if (!out) return Fail(error, "cannot write " + path);
    out << text;
    // Buffered output may reach the disk only here, so the stream is tested again after closing; a
    // full disk can show up as late as this.
    out.close();
    if (!out) return Fail(error, "cannot write " + path);
    return true;
}

bool Host::IsAbsolutePath(const std::string& path) {
    return os::IsAbsolutePath(path);
}

std::string Host::SaveText() {
    return world_->SaveText();
}

// Zero, negative and NaN lengths are ignored, and the step in force stays.
void Host::SetStepLength(double realSeconds) {
    if (realSeconds > 0) world_->realStep = realSeconds;
}
double Host::StepLength() const {
    return world_->realStep;
}
void Host::SetWarp(double factor) {
    Busy busy(*world_);
    world_->SetWarp(factor);
}
double Host::Warp() const {
    return world_->warp;
}
void Host::SetSeed(unsigned seed) {
    world_->rng.seed(seed);
}
// Width and height change together or not at all: one value that is not positive leaves both as
// they were.
void Host::SetHudSize(int width, int height) {
    if (width > 0 && height > 0) {
        world_->hudWidth = width;
        world_->hudHeight = height;
    }
}

void Host::SetHudEveryStep(bool draw) {
    world_->hudEveryStep = draw;
}

void Host::Step(int count) {
    for (int i = 0; i < count; ++i)
        world_->Step();
}

// Steps until the clock reaches the present time plus `simSeconds` and answers the number of steps
// made. The last step is not shortened: 1 s at 0.3 s per step takes four steps and ends at 1.2 s.
// A pause or the end of the session during a step stops the loop early.
int Host::Run(double simSeconds) {
    const double end = world_->simTime + simSeconds;
    int steps = 0;
    // A small tolerance so that 1 s at 0.1 s per step is ten steps, not eleven.
    // Time stands still while paused or after the end.
    while (!world_->Ended() && !world_->paused &&
           world_->simTime < end - 1e-9 * std::max(1.0, std::fabs(end))) {
        // Ten additions of 0.1 give 0.9999999999999999, which is below 1 but not below 1 - 1e-9,
        // so no eleventh step follows. The tolerance grows with the clock, as rounding errors do:
        // at 1e6 s it is 0.001 s.
        world_->Step();
        ++steps;
    }
    return steps;
}

double Host::SimTime() const {
    return world_->simTime;
}
// Moves the clock alone: World::Step is not called, so no vessel moves and no step callback runs.
// The amount also becomes the last step's length.
void Host::AdvanceClock(double simSeconds) {
    world_->lastSimStep = simSeconds;
    world_->simTime += simSeconds;
}
double Host::Mjd() const {
    return world_->Mjd();
}

const std::vector<std::string>& Host::Description() const {
    return world_->head.description;
}

void* Host::PluginSymbol(const std::string& name, const char* symbol) const {
    return world_->loader.PluginSymbol(name, symbol);
}

double Host::SysTime() const {
    return world_->sysTime;
}

// Sends the focus vessel a key press and then its release. Answers what the module returned for
// the press, or -1 when the key was not delivered; the release's answer is dropped.
int Host::PressKey(DWORD key, bool shift, bool ctrl, bool alt) {
    World& world = *world_;
    // This comes before the focus is read below, because a pending deletion may concern the focus
    // vessel.
    world.EndFrameIfDue(); // keys are read after the frame's deletions
    // Keys reach no vessel while an input box holds the keyboard or the simulation is
    // paused.
    if (!world.focus || world.box.open || world.paused || world.Ended() || key > 0xFF) return -1;
    Busy busy(world);
    // One byte per key code, with 0x80 for a key that is down. The limit of 0xFF checked above
    // keeps `key` inside this table.
    char kstate[256] = {};
    if (shift) kstate[OAPI_KEY_LSHIFT] = static_cast<char>(0x80);
    if (ctrl) kstate[OAPI_KEY_LCONTROL] = static_cast<char>(0x80);
    if (alt) kstate[OAPI_KEY_LALT] = static_cast<char>(0x80);
    kstate[key] = static_cast<char>(0x80);
    Vessel* v = world.focus;
    world.running = v;
    const int result = VesselCalls().clbkConsumeBufferedKey(v->iface, key, true, kstate);
    // On release the key itself is up while the modifiers still count as held.
    kstate[key] = 0;
    // The press may have made the module delete its own vessel, and a vessel that is gone gets no
    // release.
    if (v->alive) VesselCalls().clbkConsumeBufferedKey(v->iface, key, false, kstate);
    world.running = nullptr;
    return result;
}

const InputBoxInfo* Host::OpenInputBox() const {
    return world_->box.open ? &world_->box.info : nullptr;
}

// Hands `text` to the open box's callback as if it had been typed and entered. Answers 1 when the
// callback accepts, 0 when it refuses, which leaves the box open for another try, and -1 when no
// entry can be taken. Unlike PressKey, it works while paused.
int Host::TypeText(const std::string& text) {
    World& world = *world_;
    world.EndFrameIfDue();
    if (!world.box.open || world.box.inCallback || world.Ended()) return -1;
    Busy busy(world);
    // The callback gets a buffer of its own that it may edit, with room to spare.
    std::vector<char> buffer(std::max<size_t>(text.size() + 1, 256), '\0');
    // The buffer is zero-filled and at least one byte longer than the text, so the copy stays
    // terminated. A text of 5 characters gets 256 bytes, one of 300 gets 301.
    std::memcpy(buffer.data(), text.data(), text.size());
    // While this is set, TypeText, Escape and Click refuse, so the box cannot be answered or
    // closed through them from inside its own callback.
    world.box.inCallback = true;
    const int asked = world.box.generation;
    const bool accepted = world.box.callback(&world.box, buffer.data(), world.box.userData);
    world.box.inCallback = false;
    if (!accepted) return 0;
    // A callback that opened another box has replaced this one: that one stays open.
    if (world.box.generation == asked) world.CloseInputBox();
    return 1;
}

// Closes the box without calling its callback from here. It works while paused and after the end,
// where Click does not.
bool Host::Escape() {
    World& world = *world_;
    if (!world.box.open || world.box.inCallback) return false;
    Busy busy(world);
    world.CloseInputBox();
    return true;
}

bool Host::Click() {
    World& world = *world_;
    if (!world.box.open || world.box.inCallback || world.paused || world.Ended()) return false;
    Busy busy(world);
    world.CloseInputBox();
    return true;
}

int Host::VesselCount() const {
    return static_cast<int>(world_->vessels.size());
}

Vessel* Host::VesselAt(int index) const {
    if (index < 0 || index >= VesselCount()) return nullptr;
    return world_->vessels[index].get();
}

Vessel* Host::Find(const std::string& name) const {
    return world_->FindByName(name);
}
Vessel* Host::FocusVessel() const {
    return world_->focus;
}

bool Host::Focus(const std::string& name) {
    Vessel* v = Find(name);
    if (!v) return false;
    Busy busy(*world_);
    world_->SetFocus(v);
    return true;
}

bool Host::Place(const std::string& name, const std::string& ref, const VECTOR3& pos,
                 std::string* error) {
    World& world = *world_;
    Vessel* v = Find(name);
    if (!v) return Fail(error, "no vessel " + name);
    // A docked or attached vessel takes its place from its root, so only a root can be moved by
    // itself.
    if (v->root != v) return Fail(error, name + " is docked or attached to " + v->root->name);
    Vessel* reference = Find(ref);
    if (!reference && !EqualNoCase(ref, world.body.name))
        return Fail(error, "no vessel or body " + ref);
    Busy busy(world);
    InitialState state;
    state.rot = v->rot;
    state.angVel = v->angVel;
    // With a vessel as reference, `pos` is in that vessel's own axes: a reference at (100,0,0)
    // without rotation and pos (0,0,10) give (100,0,10). With the body, `pos` is taken as it
    // stands and the velocity is zero. A vessel named like the body takes precedence.
    state.pos = reference ? reference->pos + mul(reference->rot, pos) : pos;
    state.vel = reference ? reference->vel : VECTOR3{0, 0, 0};
    world.SetState(v, state);
    world.FollowRoots();
    return true;
}

Vessel* Host::Spawn(const std::string& name, const std::string& className, const std::string& ref,
                    const VECTOR3& pos, std::string* error) {
    World& world = *world_;
    Vessel* reference = Find(ref);
    if (!reference && !EqualNoCase(ref, world.body.name)) {
        Fail(error, "no vessel or body " + ref);
        return nullptr;
    }
    Busy busy(world);
    InitialState state;
    // The new vessel takes the reference vessel's orientation, where Place keeps the vessel's own.
    state.rot = reference ? reference->rot : identity3();
    state.pos = reference ? reference->pos + mul(reference->rot, pos) : pos;
    state.vel = reference ? reference->vel : VECTOR3{0, 0, 0};
    Vessel* v = world.CreateVessel(name, className, state, error);
    if (v) world.StartVessel(v);
    // The vessel may already be gone when its start returns; the caller then gets null.
    return v && v->alive ? v : nullptr;
}

bool Host::Delete(const std::string& name) {
    Vessel* v = Find(name);
    if (!v) return false;
    Busy busy(*world_);
    // As a deletion from one of the simulator's dialogs, between frames: the vessels'
    // next steps still see it, the next frame's keys, entries and HUD no longer do.
    if (!world_->DeleteVessel(v)) return false;
    // Makes the next EndFrameIfDue, called by PressKey, TypeText and DrawHud, finish the deletion.
    world_->frameEndDue = true;
    return true;
}

bool Host::Ended() const {
    return world_->Ended();
}
const std::string& Host::EndReason() const {
    return world_->endReason;
}
void Host::SetPaused(bool paused) {
    world_->paused = paused;
}
bool Host::Paused() const {
    return world_->paused;
}
int Host::MeshesHeldByModules() const {
    return static_cast<int>(world_->ownedMeshes.size());
}

bool Host::RecreateVisual(const std::string& name) {
    Vessel* v = Find(name);
    if (!v) return false;
    Busy busy(*world_);
    world_->DestroyVisual(v);
    // Destroying the visual can lead to the vessel's deletion, and a deleted vessel gets no new
    // one.
    if (v->alive) world_->CreateVisual(v);
    return true;
}

// Brings b to a: b is turned and moved until the two ports meet, takes a's velocity, and is then
// joined. Vessel a stays where it is and may be docked already, but b has to be a root, since it
// is the one that moves.
bool Host::Dock(const std::string& a, int portA, const std::string& b, int portB,
                std::string* error) {
    World& world = *world_;
    Vessel* va = Find(a);
    Vessel* vb = Find(b);
    if (!va || !vb || va == vb) return Fail(error, "two different vessels are needed");
    if (portA < 0 || portA >= static_cast<int>(va->docks.size()) || portB < 0 ||
        portB >= static_cast<int>(vb->docks.size()))
        return Fail(error, "no such docking port");
    // Inside this class plain Dock means the method, so the type needs its namespace.
    sim::Dock* da = va->docks[portA].get();
    sim::Dock* db = vb->docks[portB].get();
    if (da->mate || db->mate) return Fail(error, "docking port in use");
    if (vb->root != vb) return Fail(error, b + " is docked or attached to " + vb->root->name);
    Busy busy(world);
    // The ports end up facing each other, hence the -1 on a's direction, with their `rot` vectors
    // aligned. Take a at the origin without rotation and both ports at (0,0,5) pointing along +z:
    // b is turned round and its centre lands at (0,0,10).
    const MATRIX3 rot =
        AlignFrames(db->dir, db->rot, mul(va->rot, da->dir) * -1.0, mul(va->rot, da->rot));
    MoveRootTo(world, vb, rot, db->pos, va->pos + mul(va->rot, da->pos), va->vel);
    world.Dock(da, db);
    return true;
}

// Works as Dock does, with the child as the vessel that moves; the parent may itself hang on
// another vessel.
bool Host::Attach(const std::string& parent, int parentPoint, const std::string& child,
                  int childPoint, std::string* error) {
    World& world = *world_;
    Vessel* p = Find(parent);
    Vessel* c = Find(child);
    if (!p || !c || p == c) return Fail(error, "two different vessels are needed");
    if (parentPoint < 0 || parentPoint >= static_cast<int>(p->toChild.size()) || childPoint < 0 ||
        childPoint >= static_cast<int>(c->toParent.size()))
        return Fail(error, "no such attachment point");
    Attachment* pa = p->toChild[parentPoint].get();
    Attachment* ca = c->toParent[childPoint].get();
    if (pa->mate || ca->mate) return Fail(error, "attachment point in use");
    if (c->root != c) return Fail(error, child + " is docked or attached to " + c->root->name);
    Busy busy(world);
    const MATRIX3 rot =
        AlignFrames(ca->dir, ca->rot, mul(p->rot, pa->dir) * -1.0, mul(p->rot, pa->rot));
    MoveRootTo(world, c, rot, ca->pos, p->pos + mul(p->rot, pa->pos), p->vel);
    world.Attach(pa, ca);
    return true;
}

// The reference is to the canvas's own list, which the next drawn frame replaces; copy it to
// compare two frames.
const std::vector<HudText>& Host::DrawHud() {
    world_->EndFrameIfDue(); // the frame is drawn after its deletions
    Busy busy(*world_);
    world_->DrawHud();
    return world_->canvas.Texts();
}

const std::vector<HudText>& Host::LastHud() const {
    return world_->canvas.Texts();
}

bool Host::LoadPanel(int id) {
    World& world = *world_;
    // Cleared even without a focus vessel, so that Panel() does not show an earlier panel after a
    // failed load.
    world.panel = PanelRecord{};
    if (!world.focus) return false;
    Busy busy(world);
    return VesselCalls().clbkLoadPanel(world.focus->iface, id);
}

const PanelRecord& Host::Panel() const {
    return world_->panel;
}
int Host::HudMode() const {
    return world_->hudMode;
}
const std::vector<int>& Host::HudModeRequests() const {
    return world_->hudModeRequests;
}
const std::vector<double>& Host::WarpRequests() const {
    return world_->warpRequests;
}
const std::vector<MeshTransformRecord>& Host::MeshTransforms() const {
    return world_->meshTransforms;
}
std::string Host::DebugLine() const {
    // The length is bounded by the buffer's size, so a line that fills it without a terminator is
    // read no further than its end.
    return std::string(world_->debugLine, strnlen(world_->debugLine, sizeof world_->debugLine));
}
const std::vector<Event>& Host::Events() const {
    return world_->events;
}
void Host::ClearEvents() {
    world_->events.clear();
}
Canvas& Host::HudCanvas() {
    return world_->canvas;
}
const std::string& Host::BodyName() const {
    return world_->body.name;
}
double Host::BodyRadius() const {
    return world_->body.radius;
}

// One line per text: x, y, colour, alignment and the text, separated by tabs. Any alignment other
// than centre or right is written as L.
std::string FormatHud(const std::vector<HudText>& texts) {
    std::string out;
    char head[96];
    for (const HudText& t : texts) {
        const char* align = t.align == oapi::Sketchpad::CENTER  ? "C"
                            : t.align == oapi::Sketchpad::RIGHT ? "R"
                                                                : "L";
        // The lowest byte of the colour is red and is written first, so 0x0000FF comes out as
        // FF0000.
        std::snprintf(head, sizeof head, "%d\t%d\t%02X%02X%02X\t%s\t", t.x, t.y,
                      static_cast<unsigned>(t.colour & 0xFF),
                      static_cast<unsigned>((t.colour >> 8) & 0xFF),
                      static_cast<unsigned>((t.colour >> 16) & 0xFF), align);
        out += head;
        // Tabs and line ends in a text would break the line format.
        for (char c : t.text)
            out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
        out += "\n";
    }
    return out;
}

// One line per vessel, in the world's order: name, class, empty mass, present mass and position,
// separated by tabs. The three coordinates share the last field, with spaces between them.
std::string FormatVessels(const Host& host) {
    std::string out;
    for (int i = 0; i < host.VesselCount(); ++i) {
        const Vessel* v = host.VesselAt(i);
        out += v->name + "\t" + v->className + "\t" + FormatFixed(v->emptyMass, 3) + "\t" +
               FormatFixed(v->Mass(), 3) + "\t" + FormatFixed(v->pos.x, 3) + " " +
               FormatFixed(v->pos.y, 3) + " " + FormatFixed(v->pos.z, 3) + "\n";
    }
    return out;
}

} // namespace sim
