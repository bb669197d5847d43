// The simulator's vessel classes as the station module uses them: VESSEL, the interface
// to one vessel of the simulation, and VESSEL2, the base class whose virtual callbacks a
// vessel module overrides. The host defines every VESSEL method.
#pragma once

#include "SimulatorInterface.h"

#ifdef _WIN32
#ifdef stationhost_EXPORTS
// CMake defines stationhost_EXPORTS for the sources of a shared library target named stationhost,
// so the same header exports the classes while that library is built and imports them wherever
// else it is included.
#define VESSELAPI __declspec(dllexport)
#else
#define VESSELAPI __declspec(dllimport)
#endif
#else
// Default visibility keeps the classes' symbols available to modules even when the library is
// compiled with hidden visibility.
#define VESSELAPI __attribute__((visibility("default")))
#endif

// Setters are const here as well as getters. The constness covers the members of this C++ object,
// the handle and the flight model, and says nothing about the simulated vessel behind it, so a
// const VESSEL can still be changed through these calls.
class VESSELAPI VESSEL {
public:
    VESSEL(OBJHANDLE hVessel, int fmodel = 1);
    virtual ~VESSEL();

    // Own set-up.
    OBJHANDLE GetHandle() const;
    void SetSize(double size) const;
    double GetSize() const;
    void SetEmptyMass(double m) const;
    void SetCrossSections(const VECTOR3& cs) const;
    // Leaving out ofs passes a null pointer, so the definitions of AddMesh and InsertMesh must
    // handle null as well as a real offset.
    unsigned int AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs = 0) const;
    unsigned int AddMesh(const char* meshname, const VECTOR3* ofs = 0) const;
    unsigned int InsertMesh(MESHHANDLE hMesh, unsigned int idx, const VECTOR3* ofs = 0) const;
    unsigned int InsertMesh(const char* meshname, unsigned int idx,
                            const VECTOR3* ofs = 0) const;
    bool DelMesh(unsigned int idx, bool retain_anim = false) const;
    void SetMeshVisibilityMode(unsigned int meshidx, int mode) const;
    int MeshgroupTransform(VISHANDLE vis, const MESHGROUP_TRANSFORM& mt) const;
    void SetCameraOffset(const VECTOR3& co) const;
    void SetCameraDefaultDirection(const VECTOR3& cd) const;
    void SetCameraDefaultDirection(const VECTOR3& cd, double tilt) const;

    // Vessel state.
    const char* GetName() const;
    // In a build without UNICODE, <windows.h> turns the word GetClassName into GetClassNameA, so
    // callers that write the short name there reach this method. WinTypes.h defines no such macro
    // for other platforms, where the full name has to be written.
    const char* GetClassNameA() const;
    int GetFlightModel() const;
    double GetMass() const;
    double GetEmptyMass() const;
    void GetStatus(VESSELSTATUS& status) const;
    // The untyped pointer keeps the compiler from checking the record, unlike GetStatus above. The
    // caller has to pass a status record of a layout that the definition understands.
    void GetStatusEx(void* status) const;
    void DefSetState(const VESSELSTATUS* status) const;
    void GetRotationMatrix(MATRIX3& R) const;
    void SetRotationMatrix(const MATRIX3& R) const;
    void GetAngularVel(VECTOR3& avel) const;
    void SetAngularVel(const VECTOR3& avel) const;
    // In this and the next three conversions the input comes first and the result is written to
    // the second argument. Both are VECTOR3, so swapping two variables by mistake still compiles.
    void GlobalRot(const VECTOR3& rloc, VECTOR3& rglob) const;
    void Global2Local(const VECTOR3& glob, VECTOR3& loc) const;
    void Local2Global(const VECTOR3& loc, VECTOR3& glob) const;
    void Local2Rel(const VECTOR3& loc, VECTOR3& rel) const;
    void GetRelativePos(OBJHANDLE hRef, VECTOR3& pos) const;
    void GetRelativeVel(OBJHANDLE hRef, VECTOR3& vel) const;
    void GetGlobalPos(VECTOR3& pos) const;
    OBJHANDLE GetSurfaceRef() const;
    double GetAltitude() const;
    double GetCOG_elev() const;
    void AddForce(const VECTOR3& F, const VECTOR3& r) const;
    DWORD GetADCtrlMode() const;
    void SetADCtrlMode(DWORD mode) const;
    bool GroundContact() const;
    bool GetHorizonAirspeedVector(VECTOR3& v) const;

    // Propellant.
    PROPELLANT_HANDLE CreatePropellantResource(double maxmass, double mass = -1.0) const;
    // Handles are looked up by position, with GetPropellantCount as the bound, and the mass calls
    // below take the handle and not the index.
    PROPELLANT_HANDLE GetPropellantHandleByIndex(unsigned int idx) const;
    unsigned int GetPropellantCount() const;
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
                                      const VECTOR3& rot, const char* id,
                                      bool loose = false) const;
    // Count and index belong to one value of toparent. A loop that takes its limit with true must
    // also fetch its handles with true.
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
    // This takes the same kind of untyped status pointer that clbkLoadStateEx receives, so an
    // override can pass on the lines it doesn't handle itself.
    void ParseScenarioLineEx(char* line, void* status) const;

protected:
    OBJHANDLE hVessel;
    int flightmodel;
};

// Base class of vessel modules. The callbacks are listed in the order of the
// simulator's virtual table; the defaults do what the simulator does for a vessel
// that does not override them.
class VESSELAPI VESSEL2 : public VESSEL {
public:
    VESSEL2(OBJHANDLE hVessel, int fmodel = 1);
    virtual ~VESSEL2();

    // The probe in orbiter/AbiProbe.cpp numbers the callbacks from 0 here to 27 at
    // clbkVCRedrawEvent. Inserting, removing or moving one shifts those after it, and a module
    // built against the old order would then be entered at the wrong function.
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
    // MeshgroupTransform takes a handle of this type. A copy kept by the module has to be dropped
    // when clbkVisualDestroyed reports the same visual.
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

// Entry points every vessel module exports.
typedef VESSEL* (*VesselInitFunc)(OBJHANDLE hVessel, int flightmodel);
// Takes back the pointer that the init function returned. The module made the object, so it is
// ended through this call and not with delete on the host's side.
typedef void (*VesselExitFunc)(VESSEL* vessel);
