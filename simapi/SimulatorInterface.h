// The simulator's global interface as the station module uses it: records, handles,
// vector helpers, key codes and the oapi functions. The host executable defines the
// functions; a vessel module only calls them.
#pragma once

#include "WinTypes.h"

// A Windows target compiled without its C runtime's headers (the interface check) has no
// <cmath>; the compiler's own square root serves there.
#if __has_include(<cmath>)
#include <cmath>
#define HOST_SQRT(x) std::sqrt(x)
#else
#define HOST_SQRT(x) __builtin_sqrt(x)
#endif

#ifdef _WIN32
// The host library that defines these functions exports them; everyone else imports.
#ifdef stationsim_EXPORTS
#define OAPIFUNC __declspec(dllexport)
#else
#define OAPIFUNC __declspec(dllimport)
#endif
#define DLLCLBK extern "C" __declspec(dllexport)
#else
#define OAPIFUNC __attribute__((visibility("default")))
#define DLLCLBK extern "C" __attribute__((visibility("default")))
#endif

typedef void* OBJHANDLE;
typedef void* VISHANDLE;
typedef void* MESHHANDLE;
typedef void* DOCKHANDLE;
typedef void* ATTACHMENTHANDLE;
typedef void* PROPELLANT_HANDLE;
typedef void* FILEHANDLE;
typedef void* SURFHANDLE;
typedef void* PANELHANDLE;

// The frame a vector query answers in: the global frame, the vessel's own, the reference
// body's rotating frame, or the local horizon (x east, y up, z north).
typedef enum { FRAME_GLOBAL, FRAME_LOCAL, FRAME_REFLOCAL, FRAME_HORIZON } REFFRAME;

// The simulator's records are unions of named members and an array over the same values.
// The named members come first, so that a brace list initialises them.
union VECTOR3 {
    struct {
        double x, y, z;
    };
    double data[3];
};

// Row-major: m12 is row 1, column 2.
union MATRIX3 {
    struct {
        double m11, m12, m13, m21, m22, m23, m31, m32, m33;
    };
    double data[9];
};

inline VECTOR3 _V(double x, double y, double z) {
    return VECTOR3{x, y, z};
}
inline VECTOR3 operator+(const VECTOR3& a, const VECTOR3& b) {
    return VECTOR3{a.x + b.x, a.y + b.y, a.z + b.z};
}
inline VECTOR3 operator-(const VECTOR3& a, const VECTOR3& b) {
    return VECTOR3{a.x - b.x, a.y - b.y, a.z - b.z};
}
inline VECTOR3 operator*(const VECTOR3& a, double f) {
    return VECTOR3{a.x * f, a.y * f, a.z * f};
}
inline VECTOR3 operator/(const VECTOR3& a, double f) {
    return VECTOR3{a.x / f, a.y / f, a.z / f};
}
inline double dotp(const VECTOR3& a, const VECTOR3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline VECTOR3 crossp(const VECTOR3& a, const VECTOR3& b) {
    return VECTOR3{a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, a.x * b.y - b.x * a.y};
}
inline double length(const VECTOR3& a) {
    return HOST_SQRT(dotp(a, a));
}
inline MATRIX3 _M(double m11, double m12, double m13, double m21, double m22, double m23,
                  double m31, double m32, double m33) {
    return MATRIX3{m11, m12, m13, m21, m22, m23, m31, m32, m33};
}
inline MATRIX3 identity3() {
    return MATRIX3{1, 0, 0, 0, 1, 0, 0, 0, 1};
}
// Matrix times column vector.
inline VECTOR3 mul(const MATRIX3& A, const VECTOR3& b) {
    return VECTOR3{A.m11 * b.x + A.m12 * b.y + A.m13 * b.z, A.m21 * b.x + A.m22 * b.y + A.m23 * b.z,
                   A.m31 * b.x + A.m32 * b.y + A.m33 * b.z};
}
// Transpose of the matrix times column vector.
inline VECTOR3 tmul(const MATRIX3& A, const VECTOR3& b) {
    return VECTOR3{A.m11 * b.x + A.m21 * b.y + A.m31 * b.z, A.m12 * b.x + A.m22 * b.y + A.m32 * b.z,
                   A.m13 * b.x + A.m23 * b.y + A.m33 * b.z};
}
inline MATRIX3 mul(const MATRIX3& A, const MATRIX3& B) {
    return MATRIX3{A.m11 * B.m11 + A.m12 * B.m21 + A.m13 * B.m31,
                   A.m11 * B.m12 + A.m12 * B.m22 + A.m13 * B.m32,
                   A.m11 * B.m13 + A.m12 * B.m23 + A.m13 * B.m33,
                   A.m21 * B.m11 + A.m22 * B.m21 + A.m23 * B.m31,
                   A.m21 * B.m12 + A.m22 * B.m22 + A.m23 * B.m32,
                   A.m21 * B.m13 + A.m22 * B.m23 + A.m23 * B.m33,
                   A.m31 * B.m11 + A.m32 * B.m21 + A.m33 * B.m31,
                   A.m31 * B.m12 + A.m32 * B.m22 + A.m33 * B.m32,
                   A.m31 * B.m13 + A.m32 * B.m23 + A.m33 * B.m33};
}

// Vessel state in the simulator's first layout. status: 0 free flight, 1 landed.
struct VESSELSTATUS {
    VECTOR3 rpos; // position relative to rbody, m, in the global frame's orientation
    VECTOR3 rvel; // velocity relative to rbody, m/s
    VECTOR3 vrot; // angular velocity, rad/s, in the vessel frame
    VECTOR3 arot; // Euler angles of the orientation, rad
    double fuel;  // fuel level 0..1
    double eng_main;
    double eng_hovr;
    OBJHANDLE rbody;
    OBJHANDLE base;
    int port;
    int status;
    VECTOR3 vdata[10];
    double fdata[10];
    DWORD flag[10];
};

// Extended vessel state; the caller sets version to 2 before GetStatusEx.
struct VESSELSTATUS2 {
    DWORD version;
    DWORD flag;
    OBJHANDLE rbody;
    OBJHANDLE base;
    int port;
    int status;
    VECTOR3 rpos;
    VECTOR3 rvel;
    VECTOR3 vrot;
    VECTOR3 arot;
    double surf_lng; // longitude, rad, when landed
    double surf_lat; // latitude, rad, when landed
    double surf_hdg; // heading, rad, when landed
    DWORD nfuel;
    void* fuel;
    DWORD nthruster;
    void* thruster;
    DWORD ndockinfo;
    void* dockinfo;
    DWORD xpdr;
};

struct HUDPAINTSPEC {
    int W, H;   // HUD size in pixels
    int CX, CY; // centre
    double Scale;
    int Markersize;
};

// Packed to one byte, as the simulator reads it: nmesh follows the 52-byte union at once.
#pragma pack(push, 1)
struct MESHGROUP_TRANSFORM {
    union {
        struct {
            VECTOR3 ref;
            VECTOR3 axis;
            float angle;
        } rotparam;
        struct {
            VECTOR3 shift;
        } transparam;
        struct {
            VECTOR3 scale;
        } scaleparam;
    } P;
    int nmesh;
    int ngrp;
    // The simulator's order: a rotation is 1.
    enum { TRANSLATE, ROTATE, SCALE } transform;
};
#pragma pack(pop)

// The records' layouts as the simulator reads them. Records without pointers are the same
// on every target; the others are held where pointers take 4 bytes (the simulator's 32-bit
// Windows build) and where they take 8 with a 4-byte DWORD (64-bit Windows).
#define HOST_RECORD_OFFSET(record, member) __builtin_offsetof(record, member)
static_assert(sizeof(VECTOR3) == 24 && HOST_RECORD_OFFSET(VECTOR3, z) == 16, "VECTOR3 layout");
static_assert(sizeof(MATRIX3) == 72 && HOST_RECORD_OFFSET(MATRIX3, m21) == 24 &&
                  HOST_RECORD_OFFSET(MATRIX3, m33) == 64,
              "MATRIX3 layout");
static_assert(sizeof(HUDPAINTSPEC) == 32 && HOST_RECORD_OFFSET(HUDPAINTSPEC, H) == 4 &&
                  HOST_RECORD_OFFSET(HUDPAINTSPEC, CX) == 8 &&
                  HOST_RECORD_OFFSET(HUDPAINTSPEC, CY) == 12 &&
                  HOST_RECORD_OFFSET(HUDPAINTSPEC, Scale) == 16 &&
                  HOST_RECORD_OFFSET(HUDPAINTSPEC, Markersize) == 24,
              "HUDPAINTSPEC layout");
static_assert(sizeof(MESHGROUP_TRANSFORM) == 64 &&
                  HOST_RECORD_OFFSET(MESHGROUP_TRANSFORM, P) == 0 &&
                  HOST_RECORD_OFFSET(MESHGROUP_TRANSFORM, P.rotparam.axis) == 24 &&
                  HOST_RECORD_OFFSET(MESHGROUP_TRANSFORM, P.rotparam.angle) == 48 &&
                  HOST_RECORD_OFFSET(MESHGROUP_TRANSFORM, nmesh) == 52 &&
                  HOST_RECORD_OFFSET(MESHGROUP_TRANSFORM, ngrp) == 56 &&
                  HOST_RECORD_OFFSET(MESHGROUP_TRANSFORM, transform) == 60,
              "MESHGROUP_TRANSFORM layout");
static_assert(HOST_RECORD_OFFSET(VESSELSTATUS, rvel) == 24 &&
                  HOST_RECORD_OFFSET(VESSELSTATUS, vrot) == 48 &&
                  HOST_RECORD_OFFSET(VESSELSTATUS, arot) == 72 &&
                  HOST_RECORD_OFFSET(VESSELSTATUS, fuel) == 96 &&
                  HOST_RECORD_OFFSET(VESSELSTATUS, eng_main) == 104 &&
                  HOST_RECORD_OFFSET(VESSELSTATUS, eng_hovr) == 112 &&
                  HOST_RECORD_OFFSET(VESSELSTATUS, rbody) == 120,
              "VESSELSTATUS layout up to its first pointer");

#define HOST_32BIT_WINDOWS_LAYOUT (sizeof(void*) == 4 && sizeof(DWORD) == 4)
#define HOST_64BIT_WINDOWS_LAYOUT (sizeof(void*) == 8 && sizeof(DWORD) == 4)
static_assert(!HOST_32BIT_WINDOWS_LAYOUT ||
                  (sizeof(VESSELSTATUS) == 496 && HOST_RECORD_OFFSET(VESSELSTATUS, base) == 124 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS, port) == 128 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS, status) == 132 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS, vdata) == 136 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS, fdata) == 376 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS, flag) == 456),
              "VESSELSTATUS layout, 32-bit");
static_assert(!HOST_32BIT_WINDOWS_LAYOUT ||
                  (sizeof(VESSELSTATUS2) == 176 && HOST_RECORD_OFFSET(VESSELSTATUS2, flag) == 4 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, rbody) == 8 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, base) == 12 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, port) == 16 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, status) == 20 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, rpos) == 24 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, rvel) == 48 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, vrot) == 72 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, arot) == 96 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, surf_lng) == 120 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, surf_lat) == 128 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, surf_hdg) == 136 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, nfuel) == 144 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, fuel) == 148 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, nthruster) == 152 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, thruster) == 156 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, ndockinfo) == 160 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, dockinfo) == 164 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, xpdr) == 168),
              "VESSELSTATUS2 layout, 32-bit");
// 64-bit Windows: the same members at their natural alignment.
static_assert(!HOST_64BIT_WINDOWS_LAYOUT ||
                  (sizeof(VESSELSTATUS) == 504 && HOST_RECORD_OFFSET(VESSELSTATUS, base) == 128 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS, port) == 136 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS, vdata) == 144 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS, fdata) == 384 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS, flag) == 464),
              "VESSELSTATUS layout, 64-bit");
static_assert(!HOST_64BIT_WINDOWS_LAYOUT ||
                  (sizeof(VESSELSTATUS2) == 208 && HOST_RECORD_OFFSET(VESSELSTATUS2, rbody) == 8 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, port) == 24 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, rpos) == 32 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, surf_lng) == 128 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, nfuel) == 152 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, fuel) == 160 &&
                   HOST_RECORD_OFFSET(VESSELSTATUS2, xpdr) == 200),
              "VESSELSTATUS2 layout, 64-bit");

// Input box callback: the typed text and the caller's data; true accepts the entry.
typedef bool (*KeyFunc)(void* id, char* str, void* usrdata);

// Key codes of the simulator's keyboard interface (scan codes).
#define OAPI_KEY_ESCAPE 0x01
#define OAPI_KEY_1 0x02
#define OAPI_KEY_2 0x03
#define OAPI_KEY_3 0x04
#define OAPI_KEY_4 0x05
#define OAPI_KEY_5 0x06
#define OAPI_KEY_6 0x07
#define OAPI_KEY_7 0x08
#define OAPI_KEY_8 0x09
#define OAPI_KEY_9 0x0A
#define OAPI_KEY_0 0x0B
#define OAPI_KEY_MINUS 0x0C
#define OAPI_KEY_EQUALS 0x0D
#define OAPI_KEY_BACK 0x0E
#define OAPI_KEY_TAB 0x0F
#define OAPI_KEY_Q 0x10
#define OAPI_KEY_W 0x11
#define OAPI_KEY_E 0x12
#define OAPI_KEY_R 0x13
#define OAPI_KEY_T 0x14
#define OAPI_KEY_Y 0x15
#define OAPI_KEY_U 0x16
#define OAPI_KEY_I 0x17
#define OAPI_KEY_O 0x18
#define OAPI_KEY_P 0x19
#define OAPI_KEY_LBRACKET 0x1A
#define OAPI_KEY_RBRACKET 0x1B
#define OAPI_KEY_RETURN 0x1C
#define OAPI_KEY_LCONTROL 0x1D
#define OAPI_KEY_A 0x1E
#define OAPI_KEY_S 0x1F
#define OAPI_KEY_D 0x20
#define OAPI_KEY_F 0x21
#define OAPI_KEY_G 0x22
#define OAPI_KEY_H 0x23
#define OAPI_KEY_J 0x24
#define OAPI_KEY_K 0x25
#define OAPI_KEY_L 0x26
#define OAPI_KEY_SEMICOLON 0x27
#define OAPI_KEY_APOSTROPHE 0x28
#define OAPI_KEY_LSHIFT 0x2A
#define OAPI_KEY_Z 0x2C
#define OAPI_KEY_X 0x2D
#define OAPI_KEY_C 0x2E
#define OAPI_KEY_V 0x2F
#define OAPI_KEY_B 0x30
#define OAPI_KEY_N 0x31
#define OAPI_KEY_M 0x32
#define OAPI_KEY_COMMA 0x33
#define OAPI_KEY_PERIOD 0x34
#define OAPI_KEY_RSHIFT 0x36
#define OAPI_KEY_MULTIPLY 0x37
#define OAPI_KEY_LALT 0x38
#define OAPI_KEY_SPACE 0x39
#define OAPI_KEY_F1 0x3B
#define OAPI_KEY_F2 0x3C
#define OAPI_KEY_F3 0x3D
#define OAPI_KEY_F4 0x3E
#define OAPI_KEY_F5 0x3F
#define OAPI_KEY_F6 0x40
#define OAPI_KEY_F7 0x41
#define OAPI_KEY_F8 0x42
#define OAPI_KEY_F9 0x43
#define OAPI_KEY_F10 0x44
#define OAPI_KEY_NUMPAD7 0x47
#define OAPI_KEY_NUMPAD8 0x48
#define OAPI_KEY_NUMPAD9 0x49
#define OAPI_KEY_SUBTRACT 0x4A
#define OAPI_KEY_NUMPAD4 0x4B
#define OAPI_KEY_NUMPAD5 0x4C
#define OAPI_KEY_NUMPAD6 0x4D
#define OAPI_KEY_ADD 0x4E
#define OAPI_KEY_NUMPAD1 0x4F
#define OAPI_KEY_NUMPAD2 0x50
#define OAPI_KEY_NUMPAD3 0x51
#define OAPI_KEY_NUMPAD0 0x52
#define OAPI_KEY_DECIMAL 0x53
#define OAPI_KEY_F11 0x57
#define OAPI_KEY_F12 0x58
#define OAPI_KEY_RCONTROL 0x9D
#define OAPI_KEY_DIVIDE 0xB5
#define OAPI_KEY_SYSRQ 0xB7
#define OAPI_KEY_HOME 0xC7
#define OAPI_KEY_UP 0xC8
#define OAPI_KEY_PRIOR 0xC9
#define OAPI_KEY_LEFT 0xCB
#define OAPI_KEY_RIGHT 0xCD
#define OAPI_KEY_DOWN 0xD0
#define OAPI_KEY_NEXT 0xD1
#define OAPI_KEY_INSERT 0xD2
#define OAPI_KEY_DELETE 0xD3

#define KEYDOWN(buf, key) (((buf)[key] & 0x80) != 0)

// Mesh visibility flags.
#define MESHVIS_NEVER 0x00
#define MESHVIS_EXTERNAL 0x01
#define MESHVIS_COCKPIT 0x02
#define MESHVIS_ALWAYS (MESHVIS_EXTERNAL | MESHVIS_COCKPIT)
#define MESHVIS_VC 0x04
#define MESHVIS_EXTPASS 0x10

// Panel registration constants.
#define PANEL_ATTACH_BOTTOM 0x0001
#define PANEL_ATTACH_TOP 0x0002
#define PANEL_REDRAW_ALWAYS 0x0001
#define PANEL_REDRAW_USER 0x0004
#define PANEL_MOUSE_IGNORE 0x0000
#define PANEL_MAP_BACKGROUND 0x0001

#define HUD_NONE 0
#define HUD_ORBIT 1
#define HUD_SURFACE 2
#define HUD_DOCKING 3

class VESSEL;

// Vessels.
OAPIFUNC DWORD oapiGetVesselCount();
OAPIFUNC OBJHANDLE oapiGetVesselByIndex(int index);
OAPIFUNC OBJHANDLE oapiGetVesselByName(char* name);
OAPIFUNC VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel);
OAPIFUNC OBJHANDLE oapiGetObjectByName(char* name);
OAPIFUNC void oapiGetObjectName(OBJHANDLE hObj, char* name, int n);
OAPIFUNC void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos);
OAPIFUNC void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3* vel);
OAPIFUNC void oapiGetRotationMatrix(OBJHANDLE hObj, MATRIX3* mat);
OAPIFUNC double oapiGetSize(OBJHANDLE hObj);
OAPIFUNC double oapiGetEmptyMass(OBJHANDLE hVessel);
OAPIFUNC void oapiSetEmptyMass(OBJHANDLE hVessel, double mass);
OAPIFUNC OBJHANDLE oapiCreateVessel(const char* name, const char* classname,
                                    const VESSELSTATUS& status);
OAPIFUNC OBJHANDLE oapiCreateVesselEx(const char* name, const char* classname, const void* status);
OAPIFUNC bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget = 0);
OAPIFUNC OBJHANDLE oapiGetFocusObject();
OAPIFUNC OBJHANDLE oapiSetFocusObject(OBJHANDLE hVessel);

// Meshes and visuals.
// A new mesh of "Meshes\NAME.msh" every call, empty when the file is missing or
// unreadable (never null); the caller frees it with oapiDeleteMesh.
OAPIFUNC MESHHANDLE oapiLoadMesh(const char* fname);
OAPIFUNC void oapiDeleteMesh(MESHHANDLE hMesh);
OAPIFUNC VISHANDLE* oapiObjectVisualPtr(OBJHANDLE hObj);

// Scenario files. nextline hands the next line of the vessel's block (false at its end);
// write_string writes one "  item string" line.
OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line);
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, char* item, char* string);
OAPIFUNC void oapiWriteScenario_int(FILEHANDLE scn, char* item, int i);
OAPIFUNC void oapiWriteScenario_float(FILEHANDLE scn, char* item, double d);
OAPIFUNC void oapiWriteScenario_vec(FILEHANDLE scn, char* item, const VECTOR3& vec);

// Items of a file opened by the simulator, such as the class file handed to
// clbkSetClassCaps: each call rewinds the file and takes the first "item = value" line
// whose item matches without regard to case (END_PARSE ends the search, an empty value
// is none); false when there is none or the value does not read as the type. A float or
// int takes the value's leading number, vec three numbers, bool "true" or "false". string
// copies the value into a buffer whose size it is not told.
OAPIFUNC bool oapiReadItem_string(FILEHANDLE f, char* item, char* string);
OAPIFUNC bool oapiReadItem_float(FILEHANDLE f, char* item, double& d);
OAPIFUNC bool oapiReadItem_int(FILEHANDLE f, char* item, int& i);
OAPIFUNC bool oapiReadItem_bool(FILEHANDLE f, char* item, bool& b);
OAPIFUNC bool oapiReadItem_vec(FILEHANDLE f, char* item, VECTOR3& vec);

// Time, random numbers, the user interface.
OAPIFUNC double oapiGetSimTime();
OAPIFUNC double oapiGetSimStep();
OAPIFUNC double oapiGetSysTime();
OAPIFUNC double oapiGetSysStep();
OAPIFUNC double oapiRand();
OAPIFUNC double oapiGetTimeAcceleration();
OAPIFUNC void oapiSetTimeAcceleration(double warp);
// The debug line: a buffer of this many characters, terminator included, that keeps its
// text until it is written again.
constexpr int kDebugStringChars = 256;
OAPIFUNC char* oapiDebugString();
OAPIFUNC void oapiOpenInputBox(char* title, KeyFunc Clbk, char* buf = 0, int vislen = 20,
                               void* usrdata = 0);
OAPIFUNC bool oapiSetHUDMode(int mode);
OAPIFUNC int oapiGetHUDMode();

// Panels.
OAPIFUNC void oapiRegisterPanelBackground(HBITMAP hBmp, DWORD flag = 0x0001, DWORD ck = (DWORD)-1);
OAPIFUNC void oapiSetPanelNeighbours(int left, int right, int top, int bottom);
OAPIFUNC void oapiRegisterPanelArea(int id, const RECT& pos, int draw_event = 0,
                                    int mouse_event = 0, int bkmode = 0);
