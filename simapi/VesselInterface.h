// The simulator's vessel classes as the station module uses them: VESSEL, the interface
// to one vessel of the simulation, and VESSEL2 and VESSEL3, the base classes whose virtual
// callbacks a vessel module overrides. The host defines every VESSEL method.
//
// VESSEL has no virtual function, not even a destructor: the simulator's VESSEL2 table
// starts with clbkSetClassCaps. So nothing deletes a vessel through VESSEL* or VESSEL2*;
// a module's ovcExit deletes its own class, the host its own classes by their types.
#pragma once

#include "SimulatorInterface.h"
#include "Sketchpad.h"

#ifdef _WIN32
#ifdef stationsim_EXPORTS
#define VESSELAPI __declspec(dllexport)
#else
#define VESSELAPI __declspec(dllimport)
#endif
#else
#define VESSELAPI __attribute__((visibility("default")))
#endif

// Some members return a const-qualified handle; the qualifier is part of their names.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif

class VESSELAPI VESSEL {
  public:
    VESSEL(OBJHANDLE hVessel, int fmodel = 1);

    // Own set-up.
    const OBJHANDLE GetHandle() const;
    void SetSize(double size) const;
    double GetSize() const;
    void SetEmptyMass(double m) const;
    void SetCrossSections(const VECTOR3& cs) const;
    unsigned int AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs = 0) const;
    unsigned int AddMesh(const char* meshname, const VECTOR3* ofs = 0) const;
    unsigned int InsertMesh(MESHHANDLE hMesh, unsigned int idx, const VECTOR3* ofs = 0) const;
    unsigned int InsertMesh(const char* meshname, unsigned int idx, const VECTOR3* ofs = 0) const;
    bool DelMesh(unsigned int idx, bool retain_anim = false) const;
    void SetMeshVisibilityMode(UINT meshidx, WORD mode) const;
    bool MeshgroupTransform(VISHANDLE vis, const MESHGROUP_TRANSFORM& mt) const;
    void SetCameraOffset(const VECTOR3& co) const;
    void SetCameraDefaultDirection(const VECTOR3& cd) const;
    void SetCameraDefaultDirection(const VECTOR3& cd, double tilt) const;

    // Vessel state.
    // The simulator hands out its own buffers; callers only read them.
    char* GetName() const;
    char* GetClassName() const;
    int GetFlightModel() const;
    double GetMass() const;
    double GetEmptyMass() const;
    void GetStatus(VESSELSTATUS& status) const;
    void GetStatusEx(void* status) const;
    void DefSetState(const VESSELSTATUS* status) const;
    void GetRotationMatrix(MATRIX3& R) const;
    void SetRotationMatrix(const MATRIX3& R) const;
    void GetAngularVel(VECTOR3& avel) const;
    void SetAngularVel(const VECTOR3& avel) const;
    void GlobalRot(const VECTOR3& rloc, VECTOR3& rglob) const;
    void Global2Local(const VECTOR3& glob, VECTOR3& loc) const;
    void Local2Global(const VECTOR3& loc, VECTOR3& glob) const;
    void Local2Rel(const VECTOR3& loc, VECTOR3& rel) const;
    void GetRelativePos(OBJHANDLE hRef, VECTOR3& pos) const;
    void GetRelativeVel(OBJHANDLE hRef, VECTOR3& vel) const;
    void GetGlobalPos(VECTOR3& pos) const;
    const OBJHANDLE GetSurfaceRef() const;
    double GetAltitude() const;
    double GetCOG_elev() const;
    void AddForce(const VECTOR3& F, const VECTOR3& r) const;
    DWORD GetADCtrlMode() const;
    void SetADCtrlMode(DWORD mode) const;
    bool GroundContact() const;
    bool GetHorizonAirspeedVector(VECTOR3& v) const;
    bool GetAirspeedVector(REFFRAME frame, VECTOR3& v) const;
    // The gravitational force on the vessel (N), in its own frame.
    bool GetWeightVector(VECTOR3& G) const;

    // Propellant.
    PROPELLANT_HANDLE CreatePropellantResource(double maxmass, double mass = -1.0,
                                               double efficiency = 1.0) const;
    PROPELLANT_HANDLE GetPropellantHandleByIndex(DWORD idx) const;
    DWORD GetPropellantCount() const;
    double GetPropellantMass(PROPELLANT_HANDLE ph) const;
    double GetPropellantMaxMass(PROPELLANT_HANDLE ph) const;
    void SetPropellantMass(PROPELLANT_HANDLE ph, double mass) const;
    double GetTotalPropellantMass() const;

    // Docking.
    unsigned int DockCount() const;
    DOCKHANDLE GetDockHandle(unsigned int n) const;
    OBJHANDLE GetDockStatus(DOCKHANDLE hDock) const;
    void GetDockParams(DOCKHANDLE dock, VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const;

    // Attachments. toparent selects points towards a parent (true) or towards children.
    ATTACHMENTHANDLE CreateAttachment(bool toparent, const VECTOR3& pos, const VECTOR3& dir,
                                      const VECTOR3& rot, const char* id, bool loose = false) const;
    DWORD AttachmentCount(bool toparent) const;
    ATTACHMENTHANDLE GetAttachmentHandle(bool toparent, DWORD i) const;
    const char* GetAttachmentId(ATTACHMENTHANDLE attachment) const;
    void GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3& pos, VECTOR3& dir,
                             VECTOR3& rot) const;
    void SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3& pos, const VECTOR3& dir,
                             const VECTOR3& rot) const;
    OBJHANDLE GetAttachmentStatus(ATTACHMENTHANDLE attachment) const;

    // Scenario.
    void SaveDefaultState(FILEHANDLE scn) const;
    void ParseScenarioLineEx(char* line, void* status) const;

  private:
    friend class VESSEL2;
    friend class VESSEL3;
    friend struct VesselLayout;
    // The simulator's own record of this vessel; the host keeps its vessel record here.
    void* vessel;
    short flightmodel;
    short version; // 0 for VESSEL, 1 for VESSEL2, 2 for VESSEL3
};

#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Base class of vessel modules. The callbacks are listed in the order of the
// simulator's virtual table; the defaults do what the simulator does for a vessel
// that does not override them.
class VESSELAPI VESSEL2 : public VESSEL {
  public:
    VESSEL2(OBJHANDLE hVessel, int fmodel = 1);

    virtual void clbkSetClassCaps(FILEHANDLE cfg);
    virtual void clbkSaveState(FILEHANDLE scn);
    virtual void clbkLoadStateEx(FILEHANDLE scn, void* status);
    virtual void clbkSetStateEx(const void* status);
    virtual void clbkPostCreation();
    virtual void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel);
    virtual void clbkPreStep(double simt, double simdt, double mjd);
    virtual void clbkPostStep(double simt, double simdt, double mjd);
    virtual bool clbkPlaybackEvent(double simt, double event_t, const char* event_type,
                                   const char* event);
    virtual void clbkVisualCreated(VISHANDLE vis, int refcount);
    virtual void clbkVisualDestroyed(VISHANDLE vis, int refcount);
    virtual void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hDC);
    virtual void clbkRCSMode(int mode);
    virtual void clbkADCtrlMode(DWORD mode);
    virtual void clbkHUDMode(int mode);
    virtual void clbkMFDMode(int mfd, int mode);
    virtual void clbkNavMode(int mode, bool active);
    virtual void clbkDockEvent(int dock, OBJHANDLE mate);
    virtual void clbkAnimate(double simt);
    virtual int clbkConsumeDirectKey(char* kstate);
    virtual int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate);
    virtual bool clbkLoadGenericCockpit();
    virtual bool clbkLoadPanel(int id);
    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf);
    virtual bool clbkLoadVC(int id);
    virtual bool clbkVCMouseEvent(int id, int event, VECTOR3& p);
    virtual bool clbkVCRedrawEvent(int id, int event, SURFHANDLE surf);
};

// The base class of vessel modules that draw their HUD through the simulator's Sketchpad,
// which the simulator tells apart by the version its constructor sets (2). Its callbacks
// follow VESSEL2's in the table, in this order; the defaults do what the simulator does
// for a vessel that does not override them. VESSEL2's callbacks of the same names keep
// their own slots and are called as well (see each).
class VESSELAPI VESSEL3 : public VESSEL2 {
  public:
    VESSEL3(OBJHANDLE hVessel, int fmodel = 1);

    // Asked before VESSEL2's form, which is called only when this answers false.
    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my, void* context);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf, void* context);
    virtual int clbkGeneric(int msgid = 0, int prm = 0, void* context = 0);
    virtual bool clbkLoadPanel2D(int id, PANELHANDLE hPanel, DWORD viewW, DWORD viewH);
    // The HUD, each frame, in every graphics client. Only when it answers false, and only
    // with the simulator's built-in graphics, is VESSEL2's device-context form called too.
    virtual bool clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp);
    virtual void clbkRenderHUD(int mode, const HUDPAINTSPEC* hps, SURFHANDLE hDefaultTex);
    virtual void clbkGetRadiationForce(const VECTOR3& mflux, VECTOR3& F, VECTOR3& pos);

    // VESSEL2's forms stay callable beside these. Declared after them: Microsoft's compiler
    // places a class's new callbacks by the first declaration of each name in the class,
    // so these before them would move clbkDrawHUD ahead of the panel events.
    using VESSEL2::clbkDrawHUD;
    using VESSEL2::clbkPanelMouseEvent;
    using VESSEL2::clbkPanelRedrawEvent;
};

// The classes' layouts as the simulator reads them: VESSEL is its record pointer, the flight
// model and the version; VESSEL2 adds the table pointer in front; VESSEL3 adds no data.
struct VesselLayout {
    // The version the module object's constructor set, by which the simulator chooses
    // the HUD callback.
    static int Version(const VESSEL& v) { return v.version; }

    static_assert(HOST_RECORD_OFFSET(VESSEL, vessel) == 0, "VESSEL layout");
    static_assert(HOST_RECORD_OFFSET(VESSEL, flightmodel) == sizeof(void*) &&
                      HOST_RECORD_OFFSET(VESSEL, version) == sizeof(void*) + 2,
                  "VESSEL layout");
    static_assert(sizeof(VESSEL) == 2 * sizeof(void*) && sizeof(VESSEL2) == 3 * sizeof(void*) &&
                      sizeof(VESSEL3) == sizeof(VESSEL2),
                  "VESSEL, VESSEL2 and VESSEL3 sizes");
};

// Entry points every vessel module exports.
typedef VESSEL* (*VesselInitFunc)(OBJHANDLE hVessel, int flightmodel);
typedef void (*VesselExitFunc)(VESSEL* vessel);
