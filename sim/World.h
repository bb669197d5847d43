// The host's world: the reference body, the vessels in creation order, focus, time,
// the debug line, the input box, the HUD canvas and everything recorded for tests.
// One world exists at a time (Host owns it); the oapi functions and the VESSEL methods
// reach it through World::Current(). Internal to sim/: tests use sim/Host.h.
#pragma once

#include "sim/Canvas.h"
#include "sim/ModuleLoader.h"
#include "sim/Records.h"
#include "sim/ScenarioFile.h"
#include "sim/ScenarioHandles.h"
#include "sim/Vessel.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace sim {

// The reference body: a sphere of this radius whose gravity alone moves the vessels,
// turning eastward about the global y axis at spinRate (rad/s); spinAngle0 is its turn
// at simTime 0, set from the scenario's date. World::UseBody fills it in.
struct Body {
    std::string name;
    double radius = 0;
    double gm = 0;
    double spinRate = 0;
    double spinAngle0 = 0;
};

// Where a new vessel starts.
struct InitialState {
    bool landed = false;
    VECTOR3 pos{}, vel{}, angVel{};
    MATRIX3 rot = identity3();
    double lng = 0, lat = 0, heading = 0; // radians, when landed
    double fuel = -1;                     // level 0..1 of the first tank; < 0 keeps it full
};

struct InputBox {
    bool open = false;
    bool inCallback = false;
    InputBoxInfo info;
    KeyFunc callback = nullptr;
    void* userData = nullptr;
    int generation = 0; // counts the boxes opened, so that a replaced one is told apart
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Inline: every oapi function and many VESSEL methods start with it.
    static World* Current() { return current_; }

    // Lookup. Find answers only for vessels still in the world.
    Vessel* Find(OBJHANDLE handle) const;
    Vessel* FindByName(std::string_view name) const;
    bool IsBody(OBJHANDLE handle) const { return handle == static_cast<const void*>(&body); }
    OBJHANDLE BodyHandle() { return &body; }

    // Vessels. CreateVessel runs ovcInit and clbkSetClassCaps; the caller goes on with
    // loading or with StartVessel (clbkPostCreation and the visual).
    Vessel* CreateVessel(const std::string& name, const std::string& className,
                         const InitialState& state, std::string* error);
    void StartVessel(Vessel* v);
    // Marks v: it stays in the list, by index and by name, until KillVessels after the
    // next clbkPostStep loop, as in the simulator.
    bool DeleteVessel(Vessel* v);
    // Ends the marked vessels: the focus goes to the nearest vessel left, the last vessel
    // of the list takes the slot of each one removed.
    void KillVessels();
    // A frame's end is due before anything of the next frame's input or drawing: set by
    // a deletion made between frames (the runner's delete), which the simulator carries
    // out at the end of the next world update, before that frame's keys are read.
    bool frameEndDue = false;
    void EndFrameIfDue();
    // The vessel nearest to v that is not marked for deletion, or null.
    Vessel* NearestStaying(const Vessel* v) const;
    // Gives v the focus (clbkFocusChanged of the old and the new one) and rebuilds the
    // cockpit for it (LoadCockpit).
    void SetFocus(Vessel* v);
    // clbkLoadGenericCockpit, and when it answers false clbkLoadPanel(panelId).
    void LoadCockpit(Vessel* v);
    void Dock(Dock* a, Dock* b);
    void Attach(Attachment* parentPoint, Attachment* childPoint);
    void Release(Vessel* v); // all docks and attachments of v

    // State changes that keep docked and attached vessels together.
    void SetState(Vessel* v, const InitialState& state);
    void Land(Vessel* v, double lng, double lat, double heading);
    // Makes the known body of that name the reference body (the Earth for any other
    // name), turned as the date startMjd has it.
    void UseBody(const std::string& name);
    // The body's turn now: its frame to the global one. A point fixed on the surface
    // (or above it) moves at SurfaceVelocity.
    MATRIX3 BodyRotation() const;
    VECTOR3 SurfaceVelocity(const VECTOR3& pos) const;
    // Longitude, latitude and heading, in the body's frame, of a global position and
    // orientation; and a vessel's orientation relative to the body's frame.
    void ToSurface(const VECTOR3& pos, const MATRIX3& rot, double* lng, double* lat,
                   double* heading) const;
    MATRIX3 BodyFrameRotation(const Vessel* v) const;
    void Regroup();
    void FollowRoots();
    // After v was moved or turned: a root carries its group along, any other vessel
    // keeps its new place in its group.
    void Moved(Vessel* v);

    // Time. A step is the simulator's frame: clbkPreStep of every vessel (with the
    // step's start time), the motion, clbkPostStep of every vessel (the state still that
    // of the start), the deletions, the new state published, one HUD frame.
    void Step();
    // The simulator would end here (TerminateOnError): nothing of the module is called
    // any more, and the host's caller stops with the reason. The first reason stays.
    void End(const std::string& reason);
    bool Ended() const { return !endReason.empty(); }
    double SimStep() const { return realStep * warp; }
    double Mjd() const { return startMjd + simTime / 86400.0; }
    void SetWarp(double factor);

    // Visuals and meshes. LoadMesh gives a new mesh every call, also for a missing or
    // unreadable file (then empty); the caller owns it until DeleteMesh.
    MESHHANDLE LoadMesh(const char* name);
    // The host's own copy of a mesh (class files, AddMesh by name), or null when the file
    // is missing.
    Mesh* ClassMesh(const char* name);
    bool DeleteMesh(MESHHANDLE mesh);
    void CreateVisual(Vessel* v);
    void DestroyVisual(Vessel* v);

    // HUD, events, the debug line.
    void DrawHud();
    void Log(EventKind kind, const std::string& name = {}, const std::string& detail = {},
             double value = 0);
    void CheckDebugLine();

    // Input box. There is one: a box opened while another is open replaces it, and the
    // first one's callback is never called. A box stays open when the vessel that opened
    // it is deleted.
    bool OpenInputBox(const char* title, KeyFunc callback, const char* initial, int width,
                      void* userData);
    // Closes the open box without calling back.
    void CloseInputBox();

    // Scenario.
    bool LoadScenarioText(const std::string& text, std::string* error);
    std::string SaveText();
    void ApplyLoadStatus(Vessel* v, const LoadStatus& status);
    // After the docks and attachments of a loaded scenario are bound: each bound vessel
    // placed by its port's geometry against the one it hangs on.
    void PlaceBoundVessels();
    void WriteDefaultState(const Vessel* v, ScenarioWriter* writer) const;
    bool ParseVesselLine(Vessel* v, const char* line, LoadStatus* status);

    // Ends every vessel (clbkVisualDestroyed, ovcExit) and clears the world; the modules
    // stay loaded.
    void Clear();
    void FlushDeleted();

    Body body;
    std::vector<std::unique_ptr<Vessel>> vessels; // index order
    std::vector<std::unique_ptr<Vessel>> deleted; // left the world, not yet ended
    Vessel* focus = nullptr;
    ModuleLoader loader;
    std::vector<std::unique_ptr<Mesh>> meshes; // loaded for class files, the host's own
    // Meshes handed out by oapiLoadMesh and not deleted yet.
    std::vector<std::unique_ptr<Mesh>> ownedMeshes;
    std::string endReason; // set by End
    bool paused = false;   // no steps and no keys while set

    double simTime = 0;
    double stepEndTime = -1; // during a step: the time it ends at
    double sysTime = 0;
    double realStep = 0.1; // seconds of real time per step
    double warp = 1;
    double lastSimStep = 0, lastSysStep = 0;
    double startMjd = 51544.5;
    std::mt19937 rng{1};

    char debugLine[kDebugStringChars] = {};
    std::string loggedDebug;

    InputBox box;

    int hudMode = HUD_ORBIT;
    std::vector<int> hudModeRequests;
    int hudWidth = 1024, hudHeight = 768;
    bool hudEveryStep = true; // false: frames are drawn only when asked for (Host::DrawHud)
    Canvas canvas;

    PanelRecord panel;
    int panelId = 0; // the 2D panel shown in the cockpit
    std::vector<MeshTransformRecord> meshTransforms;
    std::vector<double> warpRequests;
    std::vector<Event> events;
    ScenarioFile head; // the loaded scenario's parts besides the vessels

    LoadStatus* activeStatus = nullptr; // the block being loaded
    Vessel* running = nullptr;          // whose step, key or HUD callback runs now
    int busy = 0; // nesting of host operations; deletions end when it returns to 0

  private:
    static inline World* current_ = nullptr;

    // Keeps inWorld_ in step with `vessels`: every change of the list goes through these.
    void Enter(std::unique_ptr<Vessel> v);
    std::unique_ptr<Vessel> Leave(size_t index);

    // The parts of a step (sim/FrameLoop.cpp). The loops call every vessel in the list, as
    // it stands at each call: one created in the loop is called too, one marked for
    // deletion still is.
    void CallPreSteps(double simt, double simdt, double mjd);
    void CallPostSteps(double simt, double simdt, double mjd);
    // before: remembers the state each vessel starts the step with; after: puts it back
    // and keeps the new one in Vessel::next.
    void HoldStepStart(bool beforeMotion);
    void PublishStepEnd();
    // A landed vessel put where its surface point has turned to; the flight of a free
    // vessel over one step under gravity and a steady acceleration.
    void PlaceLanded(Vessel* v);
    void Fly(Vessel* v, const VECTOR3& accel, double dt);
    void MoveVessels(double dt);
    // The records of `vessels`, so that checking a handle from outside costs the same
    // with ten vessels or ten thousand: the module asks for every vessel's interface and
    // position in its scans.
    std::unordered_set<const void*> inWorld_;
    // The same records by name written in lower case, since names are unique without
    // regard to case: a scenario of ten thousand vessels then loads in a moment.
    std::unordered_map<std::string, Vessel*> byName_;
};

// Marks a host operation: vessels deleted during it end when the outermost one
// finishes, and the debug line is checked for a change then.
class Busy {
  public:
    explicit Busy(World& w) : w_(w) { ++w_.busy; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    World& w_;
};

} // namespace sim
