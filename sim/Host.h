// The headless host's C++ interface, for the runner and the tests.
//
// One Host exists at a time in a process; it owns the world that the oapi functions and
// the VESSEL methods of the module answer from. Typical use:
//
//   sim::Host host;
//   std::string error;
//   if (!host.Load("build/demo", "Scenarios/ISS.scn", &error)) ...;  // chdir()s into root
//   host.Step(10);                        // PreStep, motion, PostStep, one HUD frame
//   host.PressKey(OAPI_KEY_M);            // to the focus vessel, down then up
//   host.TypeText("Bob");                 // into the open input box
//   const auto& hud = host.DrawHud();     // texts of a fresh HUD frame
//   host.Save("out.scn", &error);
//   host.Unload();                        // ovcExit, modules closed, cwd restored
//
// Loading a scenario runs, per vessel in file order: ovcInit, clbkSetClassCaps, the
// class file's caps (which override the module's), clbkLoadStateEx (also for an empty
// block; its tanks then hold only what its PRPLEVEL line gives); then clbkFocusChanged of
// the focus vessel and its cockpit (clbkLoadGenericCockpit, else clbkLoadPanel, as at
// every focus change), the binding of docks and attachments (the bound vessels put where
// their ports meet), clbkPostCreation of every vessel and clbkVisualCreated of every
// vessel.
// A vessel created while running gets ovcInit, clbkSetClassCaps, the class file's caps,
// clbkPostCreation and then its visual. A step is the simulator's frame: clbkPreStep of
// every vessel (with the step's start time), the motion, clbkPostStep of every vessel
// (positions still those of the step's start), the deletions, then one clbkDrawHUD
// frame of the focus vessel (VESSEL3's, on the host's recording Sketchpad; a VESSEL2
// class draws no HUD, as in the simulator's external graphics clients). A deleted vessel stays in
// the list, by index and by name, until after the next clbkPostStep loop; then the last vessel
// takes its slot and the deleted one is ended (clbkVisualDestroyed, ovcExit).
//
// Where the simulator would end (a class file or a class's mesh that cannot be read),
// the host calls nothing of the modules any more and Ended() says why.
//
// Time: a step lasts StepLength() real seconds times Warp(). The system time advances by
// the real step only, so that scripted runs repeat exactly. oapiRand draws from a
// generator seeded by SetSeed (1 unless changed).
//
// Paths given to Load, LoadScenario and Save are the caller's: relative ones are taken
// from the installation folder once it is open. Paths the module and the host use
// inside the installation go through platform/Paths.h.
#pragma once

#include "simapi/VesselInterface.h"
#include "sim/Canvas.h"
#include "sim/Records.h"
#include "sim/Vessel.h"

#include <memory>
#include <string>
#include <vector>

namespace sim {

class World;

class Host {
  public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // --- Installation and scenario ---

    // A vessel module linked into this process, used instead of "Modules\NAME.dll"
    // for class files that name it. Stays registered across Unload.
    void RegisterModule(const std::string& name, VesselInitFunc init, VesselExitFunc exit);
    // Makes `root` the working folder (the simulator's installation folder).
    bool Open(const std::string& root, std::string* error);
    // Loads "Modules\Plugin\NAME.dll" (calls its InitModule if it has one); after Open.
    bool LoadPlugin(const std::string& name, std::string* error);
    // A function that the loaded plug-in NAME exports, or null.
    void* PluginSymbol(const std::string& name, const char* symbol) const;
    // Replaces the world by the scenario's; after Open. On failure the world is empty.
    bool LoadScenario(const std::string& path, std::string* error);
    // Unload, Open and LoadScenario in one.
    bool Load(const std::string& root, const std::string& scenario, std::string* error);
    // Ends every vessel (ovcExit), closes modules and plug-ins, goes back to the folder
    // that was current before Open. The host can then open another installation.
    void Unload();
    bool Save(const std::string& path, std::string* error);
    std::string SaveText();
    // Whether a caller's path stands on its own ("/x"; on Windows also "C:\x", "\\x")
    // rather than being taken from the working folder.
    static bool IsAbsolutePath(const std::string& path);

    // --- Settings ---

    void SetStepLength(double realSeconds); // > 0
    double StepLength() const;
    void SetWarp(double factor); // time acceleration, clamped to 0.1 .. 100000
    double Warp() const;
    void SetSeed(unsigned seed);
    void SetHudSize(int width, int height);
    // Whether Step draws a HUD frame after every step (the default). Off, frames come only
    // from DrawHud, as when the simulator draws fewer frames than it takes steps.
    void SetHudEveryStep(bool draw);

    // --- Time ---

    void Step(int count = 1);
    // Steps until `simSeconds` of simulation time have passed; returns the steps taken.
    int Run(double simSeconds);
    double SimTime() const;
    double SysTime() const;
    // Moves the simulation time on by `simSeconds` as a step of that length would, with
    // no vessel called and nothing moved: for benchmarks of what one vessel does per step.
    void AdvanceClock(double simSeconds);
    // The date of the simulation now, as a modified Julian date.
    double Mjd() const;
    // The loaded scenario's description (BEGIN_DESC ... END_DESC), line by line.
    const std::vector<std::string>& Description() const;

    // --- Input ---

    // Presses and releases a key (an OAPI_KEY_ code) on the focus vessel. Returns the
    // vessel's answer to the key-down, or -1 when there is no focus vessel, an input
    // box holds the keyboard or the simulation is paused.
    int PressKey(DWORD key, bool shift = false, bool ctrl = false, bool alt = false);
    // The open input box, or null.
    const InputBoxInfo* OpenInputBox() const;
    // Confirms `text` in the open box: 1 accepted (the box closes), 0 refused (the box
    // stays open), -1 no box is open.
    int TypeText(const std::string& text);
    // Closes the open box without calling back; false when none is open.
    bool Escape();
    // A mouse click in the simulator's window: while running (not paused) it closes the
    // open box without calling back. False when it closed none.
    bool Click();

    // --- Vessels ---

    int VesselCount() const;
    Vessel* VesselAt(int index) const; // null when out of range
    Vessel* Find(const std::string& name) const;
    // The vessel's interface object as its module created it (e.g. a ShuttlePB).
    template <typename T> T* Interface(const std::string& name) const {
        Vessel* v = Find(name);
        return v ? static_cast<T*>(v->iface) : nullptr;
    }
    Vessel* FocusVessel() const;
    bool Focus(const std::string& name);
    // Puts `name` at `pos` in the frame of `ref` (a vessel, or the body by its name)
    // with ref's velocity. A docked or attached vessel that is not its group's root
    // cannot be placed.
    bool Place(const std::string& name, const std::string& ref, const VECTOR3& pos,
               std::string* error);
    // Creates a vessel of `className` there, oriented as ref.
    Vessel* Spawn(const std::string& name, const std::string& className, const std::string& ref,
                  const VECTOR3& pos, std::string* error);
    // Deletes the vessel between frames, as one of the simulator's dialogs does: marked
    // as oapiDeleteVessel marks it, it stays for the next step's clbkPreStep and
    // clbkPostStep loops and ends at that step's end; a key, an entry or a HUD frame that
    // comes first belongs to a frame whose end has passed, so the deletions are carried
    // out before it.
    bool Delete(const std::string& name);
    // The simulator would have ended (see above); the reason names the file.
    bool Ended() const;
    const std::string& EndReason() const;
    // Paused: a Step is a frame without time (no vessel is called, the vessels marked for
    // deletion leave at its end, a HUD frame is drawn) and no key reaches a vessel.
    void SetPaused(bool paused);
    bool Paused() const;
    // Meshes that oapiLoadMesh handed out and oapiDeleteMesh has not taken back.
    int MeshesHeldByModules() const;
    bool RecreateVisual(const std::string& name);
    // Docks b's port to a's port, moving b (and what hangs on it) so the ports meet
    // face to face.
    bool Dock(const std::string& a, int portA, const std::string& b, int portB, std::string* error);
    // Attaches child's parent point to parent's child point, moving the child there.
    bool Attach(const std::string& parent, int parentPoint, const std::string& child,
                int childPoint, std::string* error);

    // --- What the module asked of the host ---

    // Draws one HUD frame of the focus vessel now and answers its texts.
    const std::vector<HudText>& DrawHud();
    // The texts of the last frame drawn (by a step or DrawHud).
    const std::vector<HudText>& LastHud() const;
    // Calls the focus vessel's clbkLoadPanel after clearing the panel records.
    bool LoadPanel(int id);
    const PanelRecord& Panel() const;
    int HudMode() const;
    const std::vector<int>& HudModeRequests() const; // every oapiSetHUDMode call
    const std::vector<double>& WarpRequests() const; // every oapiSetTimeAcceleration call
    const std::vector<MeshTransformRecord>& MeshTransforms() const;
    std::string DebugLine() const;
    const std::vector<Event>& Events() const;
    // Forgets the events recorded so far, for a caller that repeats an operation many
    // times and looks at none of them.
    void ClearEvents();
    // The HUD's recording Sketchpad: the canvas every HUD frame is drawn on.
    Canvas& HudCanvas();
    const std::string& BodyName() const;
    double BodyRadius() const;

  private:
    std::unique_ptr<World> world_;
    std::string previousFolder_;
    bool open_ = false;
};

// The runner's text formats.
// hud: per text "x<TAB>y<TAB>RRGGBB<TAB>L|C|R<TAB>text".
std::string FormatHud(const std::vector<HudText>& texts);
// vessels: per vessel "name<TAB>class<TAB>empty mass<TAB>mass<TAB>x y z".
std::string FormatVessels(const Host& host);

} // namespace sim
