// Every function of the simulator's interface that simapi/ declares, in one table. The
// stand-in simulator (orbiter.exe, built in the simulator's ABI) defines each of them by
// forwarding to a C entry point of the bridge library, which calls the headless host's
// definition; so a module calls the simulator's names and conventions and the world,
// files and HUD are the host's.
//
//   F(id, return type, function, parameters, arguments)        a free function
//   F0(id, return type, function)                             ... without parameters
//   M(id, return type, class, member, parameters, arguments)  a const member
//   M0(id, return type, class, member)                        ... without parameters
#pragma once

#include "simapi/VesselInterface.h"

// Each row expands to both the declaration and the definition of a C entry point, so the two can't
// drift apart. The id, not the function name, forms the symbol, because C linkage has no
// overloading: AddMesh needs AddMeshHandle and AddMeshName, and the latter becomes
// StationBridge_VESSEL_AddMeshName(const VESSEL* self, const char* meshname, const VECTOR3* ofs),
// which returns self->AddMesh(meshname, ofs). Parentheses keep a parameter list one macro argument
// despite its commas. A member without parameters must use M0, since M puts a comma after self.
// Notes between rows must be block comments: a line comment would swallow every continued row
// after it.
#define STATION_SIMULATOR_INTERFACE(F, F0, M, M0)                                                  \
    /* Vessels. */                                                                                 \
    F0(oapiGetVesselCount, DWORD, oapiGetVesselCount)                                              \
    F(oapiGetVesselByIndex, OBJHANDLE, oapiGetVesselByIndex, (int index), (index))                 \
    F(oapiGetVesselByName, OBJHANDLE, oapiGetVesselByName, (char* name), (name))                   \
    F(oapiGetVesselInterface, VESSEL*, oapiGetVesselInterface, (OBJHANDLE h), (h))                 \
    F(oapiGetObjectByName, OBJHANDLE, oapiGetObjectByName, (char* name), (name))                   \
    F(oapiGetObjectName, void, oapiGetObjectName, (OBJHANDLE h, char* name, int n), (h, name, n))  \
    F(oapiGetGlobalPos, void, oapiGetGlobalPos, (OBJHANDLE h, VECTOR3 * pos), (h, pos))            \
    F(oapiGetGlobalVel, void, oapiGetGlobalVel, (OBJHANDLE h, VECTOR3 * vel), (h, vel))            \
    F(oapiGetRotationMatrix, void, oapiGetRotationMatrix, (OBJHANDLE h, MATRIX3 * mat), (h, mat))  \
    F(oapiGetSize, double, oapiGetSize, (OBJHANDLE h), (h))                                        \
    F(oapiGetEmptyMass, double, oapiGetEmptyMass, (OBJHANDLE h), (h))                              \
    F(oapiSetEmptyMass, void, oapiSetEmptyMass, (OBJHANDLE h, double mass), (h, mass))             \
    F(oapiCreateVessel, OBJHANDLE, oapiCreateVessel,                                               \
      (const char* name, const char* classname, const VESSELSTATUS& status),                       \
      (name, classname, status))                                                                   \
    F(oapiCreateVesselEx, OBJHANDLE, oapiCreateVesselEx,                                           \
      (const char* name, const char* classname, const void* status), (name, classname, status))    \
    F(oapiDeleteVessel, bool, oapiDeleteVessel, (OBJHANDLE h, OBJHANDLE hAlt), (h, hAlt))          \
    F0(oapiGetFocusObject, OBJHANDLE, oapiGetFocusObject)                                          \
    F(oapiSetFocusObject, OBJHANDLE, oapiSetFocusObject, (OBJHANDLE h), (h))                       \
    /* Meshes and visuals. */                                                                      \
    F(oapiLoadMesh, MESHHANDLE, oapiLoadMesh, (const char* fname), (fname))                        \
    F(oapiDeleteMesh, void, oapiDeleteMesh, (MESHHANDLE hMesh), (hMesh))                           \
    F(oapiObjectVisualPtr, VISHANDLE*, oapiObjectVisualPtr, (OBJHANDLE h), (h))                    \
    /* Scenario files. */                                                                          \
    F(oapiReadScenario_nextline, bool, oapiReadScenario_nextline, (FILEHANDLE scn, char*& line),   \
      (scn, line))                                                                                 \
    F(oapiWriteScenario_string, void, oapiWriteScenario_string,                                    \
      (FILEHANDLE scn, char* item, char* string), (scn, item, string))                             \
    F(oapiWriteScenario_int, void, oapiWriteScenario_int, (FILEHANDLE scn, char* item, int i),     \
      (scn, item, i))                                                                              \
    F(oapiWriteScenario_float, void, oapiWriteScenario_float,                                      \
      (FILEHANDLE scn, char* item, double d), (scn, item, d))                                      \
    F(oapiWriteScenario_vec, void, oapiWriteScenario_vec,                                          \
      (FILEHANDLE scn, char* item, const VECTOR3& vec), (scn, item, vec))                          \
    F(oapiReadItem_string, bool, oapiReadItem_string, (FILEHANDLE f, char* item, char* string),    \
      (f, item, string))                                                                           \
    F(oapiReadItem_float, bool, oapiReadItem_float, (FILEHANDLE f, char* item, double& d),         \
      (f, item, d))                                                                                \
    F(oapiReadItem_int, bool, oapiReadItem_int, (FILEHANDLE f, char* item, int& i), (f, item, i))  \
    F(oapiReadItem_bool, bool, oapiReadItem_bool, (FILEHANDLE f, char* item, bool& b),             \
      (f, item, b))                                                                                \
    F(oapiReadItem_vec, bool, oapiReadItem_vec, (FILEHANDLE f, char* item, VECTOR3& vec),          \
      (f, item, vec))                                                                              \
    /* Time, random numbers, the user interface. */                                                \
    F0(oapiGetSimTime, double, oapiGetSimTime)                                                     \
    F0(oapiGetSimStep, double, oapiGetSimStep)                                                     \
    F0(oapiGetSysTime, double, oapiGetSysTime)                                                     \
    F0(oapiGetSysStep, double, oapiGetSysStep)                                                     \
    F0(oapiRand, double, oapiRand)                                                                 \
    F0(oapiGetTimeAcceleration, double, oapiGetTimeAcceleration)                                   \
    F(oapiSetTimeAcceleration, void, oapiSetTimeAcceleration, (double warp), (warp))               \
    F0(oapiDebugString, char*, oapiDebugString)                                                    \
    F(oapiOpenInputBox, void, oapiOpenInputBox,                                                    \
      (char* title, KeyFunc Clbk, char* buf, int vislen, void* usrdata),                           \
      (title, Clbk, buf, vislen, usrdata))                                                         \
    F(oapiSetHUDMode, bool, oapiSetHUDMode, (int mode), (mode))                                    \
    F0(oapiGetHUDMode, int, oapiGetHUDMode)                                                        \
    /* Panels. */                                                                                  \
    F(oapiRegisterPanelBackground, void, oapiRegisterPanelBackground,                              \
      (HBITMAP hBmp, DWORD flag, DWORD ck), (hBmp, flag, ck))                                      \
    F(oapiSetPanelNeighbours, void, oapiSetPanelNeighbours,                                        \
      (int left, int right, int top, int bottom), (left, right, top, bottom))                      \
    F(oapiRegisterPanelArea, void, oapiRegisterPanelArea,                                          \
      (int id, const RECT& pos, int draw_event, int mouse_event, int bkmode),                      \
      (id, pos, draw_event, mouse_event, bkmode))                                                  \
    /* VESSEL: own set-up. */                                                                      \
    M0(GetHandle, const OBJHANDLE, VESSEL, GetHandle)                                              \
    M(SetSize, void, VESSEL, SetSize, (double size), (size))                                       \
    M0(GetSize, double, VESSEL, GetSize)                                                           \
    M(SetEmptyMass, void, VESSEL, SetEmptyMass, (double m), (m))                                   \
    M(SetCrossSections, void, VESSEL, SetCrossSections, (const VECTOR3& cs), (cs))                 \
    M(AddMeshHandle, unsigned int, VESSEL, AddMesh, (MESHHANDLE hMesh, const VECTOR3* ofs),        \
      (hMesh, ofs))                                                                                \
    M(AddMeshName, unsigned int, VESSEL, AddMesh, (const char* meshname, const VECTOR3* ofs),      \
      (meshname, ofs))                                                                             \
    M(InsertMeshHandle, unsigned int, VESSEL, InsertMesh,                                          \
      (MESHHANDLE hMesh, unsigned int idx, const VECTOR3* ofs), (hMesh, idx, ofs))                 \
    M(InsertMeshName, unsigned int, VESSEL, InsertMesh,                                            \
      (const char* meshname, unsigned int idx, const VECTOR3* ofs), (meshname, idx, ofs))          \
    M(DelMesh, bool, VESSEL, DelMesh, (unsigned int idx, bool retain_anim), (idx, retain_anim))    \
    M(SetMeshVisibilityMode, void, VESSEL, SetMeshVisibilityMode, (UINT meshidx, WORD mode),       \
      (meshidx, mode))                                                                             \
    M(MeshgroupTransform, bool, VESSEL, MeshgroupTransform,                                        \
      (VISHANDLE vis, const MESHGROUP_TRANSFORM& mt), (vis, mt))                                   \
    M(SetCameraOffset, void, VESSEL, SetCameraOffset, (const VECTOR3& co), (co))                   \
    M(SetCameraDefaultDirection, void, VESSEL, SetCameraDefaultDirection, (const VECTOR3& cd),     \
      (cd))                                                                                        \
    M(SetCameraDefaultDirectionTilt, void, VESSEL, SetCameraDefaultDirection,                      \
      (const VECTOR3& cd, double tilt), (cd, tilt))                                                \
    /* VESSEL: state. */                                                                           \
    M0(GetName, char*, VESSEL, GetName)                                                            \
    M0(GetClassName, char*, VESSEL, GetClassName)                                                  \
    M0(GetFlightModel, int, VESSEL, GetFlightModel)                                                \
    M0(GetMass, double, VESSEL, GetMass)                                                           \
    M0(GetEmptyMass, double, VESSEL, GetEmptyMass)                                                 \
    M(GetStatus, void, VESSEL, GetStatus, (VESSELSTATUS & status), (status))                       \
    M(GetStatusEx, void, VESSEL, GetStatusEx, (void* status), (status))                            \
    M(DefSetState, void, VESSEL, DefSetState, (const VESSELSTATUS* status), (status))              \
    M(GetRotationMatrix, void, VESSEL, GetRotationMatrix, (MATRIX3 & R), (R))                      \
    M(SetRotationMatrix, void, VESSEL, SetRotationMatrix, (const MATRIX3& R), (R))                 \
    M(GetAngularVel, void, VESSEL, GetAngularVel, (VECTOR3 & avel), (avel))                        \
    M(SetAngularVel, void, VESSEL, SetAngularVel, (const VECTOR3& avel), (avel))                   \
    M(GlobalRot, void, VESSEL, GlobalRot, (const VECTOR3& rloc, VECTOR3& rglob), (rloc, rglob))    \
    M(Global2Local, void, VESSEL, Global2Local, (const VECTOR3& glob, VECTOR3& loc), (glob, loc))  \
    M(Local2Global, void, VESSEL, Local2Global, (const VECTOR3& loc, VECTOR3& glob), (loc, glob))  \
    M(Local2Rel, void, VESSEL, Local2Rel, (const VECTOR3& loc, VECTOR3& rel), (loc, rel))          \
    M(GetRelativePos, void, VESSEL, GetRelativePos, (OBJHANDLE hRef, VECTOR3 & pos), (hRef, pos))  \
    M(GetRelativeVel, void, VESSEL, GetRelativeVel, (OBJHANDLE hRef, VECTOR3 & vel), (hRef, vel))  \
    M(GetGlobalPos, void, VESSEL, GetGlobalPos, (VECTOR3 & pos), (pos))                            \
    M0(GetSurfaceRef, const OBJHANDLE, VESSEL, GetSurfaceRef)                                      \
    M0(GetAltitude, double, VESSEL, GetAltitude)                                                   \
    M0(GetCOG_elev, double, VESSEL, GetCOG_elev)                                                   \
    M(AddForce, void, VESSEL, AddForce, (const VECTOR3& F, const VECTOR3& r), (F, r))              \
    M0(GetADCtrlMode, DWORD, VESSEL, GetADCtrlMode)                                                \
    M(SetADCtrlMode, void, VESSEL, SetADCtrlMode, (DWORD mode), (mode))                            \
    M0(GroundContact, bool, VESSEL, GroundContact)                                                 \
    M(GetHorizonAirspeedVector, bool, VESSEL, GetHorizonAirspeedVector, (VECTOR3 & v), (v))        \
    M(GetAirspeedVector, bool, VESSEL, GetAirspeedVector, (REFFRAME frame, VECTOR3 & v),           \
      (frame, v))                                                                                  \
    M(GetWeightVector, bool, VESSEL, GetWeightVector, (VECTOR3 & G), (G))                          \
    /* VESSEL: propellant. */                                                                      \
    M(CreatePropellantResource, PROPELLANT_HANDLE, VESSEL, CreatePropellantResource,               \
      (double maxmass, double mass, double efficiency), (maxmass, mass, efficiency))               \
    M(GetPropellantHandleByIndex, PROPELLANT_HANDLE, VESSEL, GetPropellantHandleByIndex,           \
      (DWORD idx), (idx))                                                                          \
    M0(GetPropellantCount, DWORD, VESSEL, GetPropellantCount)                                      \
    M(GetPropellantMass, double, VESSEL, GetPropellantMass, (PROPELLANT_HANDLE ph), (ph))          \
    M(GetPropellantMaxMass, double, VESSEL, GetPropellantMaxMass, (PROPELLANT_HANDLE ph), (ph))    \
    M(SetPropellantMass, void, VESSEL, SetPropellantMass, (PROPELLANT_HANDLE ph, double mass),     \
      (ph, mass))                                                                                  \
    M0(GetTotalPropellantMass, double, VESSEL, GetTotalPropellantMass)                             \
    /* VESSEL: docking. */                                                                         \
    M0(DockCount, unsigned int, VESSEL, DockCount)                                                 \
    M(GetDockHandle, DOCKHANDLE, VESSEL, GetDockHandle, (unsigned int n), (n))                     \
    M(GetDockStatus, OBJHANDLE, VESSEL, GetDockStatus, (DOCKHANDLE hDock), (hDock))                \
    M(GetDockParams, void, VESSEL, GetDockParams,                                                  \
      (DOCKHANDLE hDock, VECTOR3 & pos, VECTOR3 & dir, VECTOR3 & rot), (hDock, pos, dir, rot))     \
    /* VESSEL: attachments. */                                                                     \
    M(CreateAttachment, ATTACHMENTHANDLE, VESSEL, CreateAttachment,                                \
      (bool toparent, const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot, const char* id,  \
       bool loose),                                                                                \
      (toparent, pos, dir, rot, id, loose))                                                        \
    M(AttachmentCount, DWORD, VESSEL, AttachmentCount, (bool toparent), (toparent))                \
    M(GetAttachmentHandle, ATTACHMENTHANDLE, VESSEL, GetAttachmentHandle,                          \
      (bool toparent, DWORD i), (toparent, i))                                                     \
    M(GetAttachmentId, const char*, VESSEL, GetAttachmentId, (ATTACHMENTHANDLE a), (a))            \
    M(GetAttachmentParams, void, VESSEL, GetAttachmentParams,                                      \
      (ATTACHMENTHANDLE a, VECTOR3 & pos, VECTOR3 & dir, VECTOR3 & rot), (a, pos, dir, rot))       \
    M(SetAttachmentParams, void, VESSEL, SetAttachmentParams,                                      \
      (ATTACHMENTHANDLE a, const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot),            \
      (a, pos, dir, rot))                                                                          \
    M(GetAttachmentStatus, OBJHANDLE, VESSEL, GetAttachmentStatus, (ATTACHMENTHANDLE a), (a))      \
    /* VESSEL: scenario. */                                                                        \
    M(SaveDefaultState, void, VESSEL, SaveDefaultState, (FILEHANDLE scn), (scn))                   \
    M(ParseScenarioLineEx, void, VESSEL, ParseScenarioLineEx, (char* line, void* status),          \
      (line, status))

// The Sketchpad's members that a module may call (slots 1 to 12), for the stand-in's own
// Sketchpad, which hands each call across to the host's canvas:
//   S(return type, member, parameters, arguments, qualifier)
#define STATION_SKETCHPAD_INTERFACE(S)                                                             \
    S(oapi::Font*, SetFont, (oapi::Font * font), (font), )                                         \
    S(oapi::Pen*, SetPen, (oapi::Pen * pen), (pen), )                                              \
    S(oapi::Brush*, SetBrush, (oapi::Brush * brush), (brush), )                                    \
    S(void, SetTextAlign,                                                                          \
      (oapi::Sketchpad::TAlign_horizontal tah, oapi::Sketchpad::TAlign_vertical tav),              \
      (tah, tav), )                                                                                \
    S(DWORD, SetTextColor, (DWORD col), (col), )                                                   \
    S(DWORD, SetBackgroundColor, (DWORD col), (col), )                                             \
    S(void, SetBackgroundMode, (oapi::Sketchpad::BkgMode mode), (mode), )                          \
    S(DWORD, GetCharSize, (), (), )                                                                \
    S(DWORD, GetTextWidth, (const char* str, int len), (str, len), )                               \
    S(void, SetOrigin, (int x, int y), (x, y), )                                                   \
    S(void, GetOrigin, (int* x, int* y), (x, y), const)                                            \
    S(bool, Text, (int x, int y, const char* str, int len), (x, y, str, len), )

// The parameters of a Sketchpad member's C entry point: the Sketchpad first.
#define STATION_SKETCHPAD_SELF(...) (oapi::Sketchpad * self __VA_OPT__(, ) __VA_ARGS__)
