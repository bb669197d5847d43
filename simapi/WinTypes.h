// The few Windows types that the simulator's interface names. With the Windows headers at
// hand they come from <windows.h>; elsewhere (Linux, or a Windows target compiled without
// a Windows SDK) they are declared here, spelled as <windows.h> spells them, so that every
// function of the interface has the same type, and on Windows the same linker name, in
// both cases. Nothing here needs a C or C++ runtime header.
#pragma once

#if defined(_WIN32) && __has_include(<windows.h>)
#include <windows.h>
// <windows.h> turns GetClassName into GetClassNameA; the simulator's VESSEL::GetClassName
// keeps its own name.
#ifdef GetClassName
#undef GetClassName
#endif
#else
typedef unsigned long DWORD;
typedef unsigned short WORD;
typedef unsigned int UINT;
typedef long LONG;
typedef DWORD COLORREF;
typedef int BOOL;
typedef const char* LPCSTR;

struct HDC__;
typedef HDC__* HDC;
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT;

#define MAKEINTRESOURCEA(i)                                                                        \
    (reinterpret_cast<LPCSTR>(static_cast<__UINTPTR_TYPE__>(static_cast<WORD>(i))))
#endif
