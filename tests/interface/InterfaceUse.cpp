// Uses every function that simapi/ declares, once each, so that the object compiled for a
// Windows target names each of them as the linker will look it up. The interface check
// (CheckInterface.cmake) compiles this without any runtime headers and demands every
// name it imports be one that the simulator exports. Only compiled, never run.
#include "simapi/VesselInterface.h"

// Floating-point code makes the compiler name the C runtime's marker of it.
extern "C" int _fltused = 0;

namespace {

// A vessel module's class: its table takes VESSEL2's default callbacks.
class UseModule : public VESSEL2 {
  public:
    UseModule(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {}
};

// The same on VESSEL3, whose table adds VESSEL3's defaults.
class UseModule3 : public VESSEL3 {
  public:
    UseModule3(OBJHANDLE hVessel, int flightmodel) : VESSEL3(hVessel, flightmodel) {}
};

bool UseKey(void*, char*, void*) {
    return true;
}

// The records live here rather than on the stack, where clearing them would call memset.
VESSELSTATUS vs;
VESSELSTATUS2 vs2;
MESHGROUP_TRANSFORM mt;
MATRIX3 m;

} // namespace

double UseVessel(VESSEL* v, OBJHANDLE h, char* text, MESHHANDLE mesh, VISHANDLE vis) {
    VECTOR3 a{1, 2, 3}, b{};
    double sum = 0;

    const OBJHANDLE self = v->GetHandle();
    v->SetSize(1);
    sum += v->GetSize();
    v->SetEmptyMass(1);
    v->SetCrossSections(a);
    sum += v->AddMesh(mesh, &a);
    sum += v->AddMesh("mesh", &a);
    sum += v->InsertMesh(mesh, 1, &a);
    sum += v->InsertMesh("mesh", 1, &a);
    sum += v->DelMesh(1, false);
    v->SetMeshVisibilityMode(1, 1);
    sum += v->MeshgroupTransform(vis, mt);
    v->SetCameraOffset(a);
    v->SetCameraDefaultDirection(a);
    v->SetCameraDefaultDirection(a, 1);

    sum += v->GetName()[0] + v->GetClassName()[0];
    sum += v->GetFlightModel() + v->GetMass() + v->GetEmptyMass();
    v->GetStatus(vs);
    v->GetStatusEx(&vs);
    v->DefSetState(&vs);
    v->GetRotationMatrix(m);
    v->SetRotationMatrix(m);
    v->GetAngularVel(b);
    v->SetAngularVel(a);
    v->GlobalRot(a, b);
    v->Global2Local(a, b);
    v->Local2Global(a, b);
    v->Local2Rel(a, b);
    v->GetRelativePos(h, b);
    v->GetRelativeVel(h, b);
    v->GetGlobalPos(b);
    sum += v->GetSurfaceRef() == self;
    sum += v->GetAltitude() + v->GetCOG_elev();
    v->AddForce(a, b);
    v->SetADCtrlMode(v->GetADCtrlMode());
    sum += v->GroundContact() + v->GetHorizonAirspeedVector(b);
    sum += v->GetAirspeedVector(FRAME_HORIZON, b) + v->GetWeightVector(b);

    PROPELLANT_HANDLE tank = v->CreatePropellantResource(1, 1, 1);
    tank = v->GetPropellantHandleByIndex(v->GetPropellantCount());
    sum += v->GetPropellantMass(tank) + v->GetPropellantMaxMass(tank);
    v->SetPropellantMass(tank, 1);
    sum += v->GetTotalPropellantMass();

    sum += v->DockCount();
    sum += v->GetDockStatus(v->GetDockHandle(0)) == self;
    v->GetDockParams(v->GetDockHandle(0), a, b, b);

    ATTACHMENTHANDLE point = v->CreateAttachment(true, a, a, a, "ID", false);
    point = v->GetAttachmentHandle(true, v->AttachmentCount(true));
    sum += v->GetAttachmentId(point)[0];
    v->GetAttachmentParams(point, a, b, b);
    v->SetAttachmentParams(point, a, b, b);
    sum += v->GetAttachmentStatus(point) == self;

    v->SaveDefaultState(h);
    v->ParseScenarioLineEx(text, &vs);

    UseModule module(h, 1);
    module.VESSEL2::clbkSetClassCaps(h);
    UseModule3 module3(h, 1);
    sum += module3.VESSEL3::clbkGeneric();
    VESSEL plain(h, 1);
    sum += plain.GetFlightModel();
    return sum + oapiRand() + UseKey(nullptr, text, nullptr);
}

// A call through the Sketchpad's table, which makes the compiler lay the table out.
bool UseSketchpad(oapi::Sketchpad* skp, const char* text) {
    return skp->Text(0, 0, text, 1);
}

double UseOapi(OBJHANDLE h, char* text, FILEHANDLE scn, HBITMAP bitmap) {
    VECTOR3 a{1, 2, 3};
    RECT rect{0, 0, 5, 5};
    double sum = 0;

    sum += oapiGetVesselCount();
    sum += oapiGetVesselByIndex(0) == h;
    sum += oapiGetVesselByName(text) == h;
    sum += oapiGetVesselInterface(h) != nullptr;
    sum += oapiGetObjectByName(text) == h;
    oapiGetObjectName(h, text, 1);
    oapiGetGlobalPos(h, &a);
    oapiGetGlobalVel(h, &a);
    oapiGetRotationMatrix(h, &m);
    sum += oapiGetSize(h) + oapiGetEmptyMass(h);
    oapiSetEmptyMass(h, 1);
    sum += oapiCreateVessel("name", "class", vs) == h;
    sum += oapiCreateVesselEx("name", "class", &vs2) == h;
    sum += oapiDeleteVessel(h, h);
    sum += oapiGetFocusObject() == oapiSetFocusObject(h);

    sum += oapiLoadMesh("mesh") == oapiObjectVisualPtr(h);
    oapiDeleteMesh(oapiLoadMesh("mesh"));

    sum += oapiReadScenario_nextline(scn, text);
    oapiWriteScenario_string(scn, text, text);
    oapiWriteScenario_int(scn, text, 1);
    oapiWriteScenario_float(scn, text, 1);
    oapiWriteScenario_vec(scn, text, a);
    double number = 0;
    int whole = 0;
    bool flag = false;
    sum += oapiReadItem_string(scn, text, text) + oapiReadItem_float(scn, text, number) +
           oapiReadItem_int(scn, text, whole) + oapiReadItem_bool(scn, text, flag) +
           oapiReadItem_vec(scn, text, a) + number + whole;

    sum += oapiGetSimTime() + oapiGetSimStep() + oapiGetSysTime() + oapiGetSysStep();
    sum += oapiRand() + oapiGetTimeAcceleration();
    oapiSetTimeAcceleration(1);
    sum += oapiDebugString()[0];
    oapiOpenInputBox(text, UseKey, text, 20, text);
    sum += oapiSetHUDMode(HUD_ORBIT) + oapiGetHUDMode();

    oapiRegisterPanelBackground(bitmap, PANEL_ATTACH_TOP, 0xFFFFFF);
    oapiSetPanelNeighbours(-1, -1, -1, -1);
    oapiRegisterPanelArea(1, rect, 0, 0, 0);
    return sum;
}
