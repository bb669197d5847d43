// GDI text output on a device context, as the HUD draws it. On Windows the real calls
// are used; elsewhere a device context is an object of the host that records the calls.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include "host/WinTypes.h"

#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TRANSPARENT 1
#define OPAQUE 2
#define RGB(r, g, b) (static_cast<COLORREF>(((r)&0xFF) | (((g)&0xFF) << 8) | (((b)&0xFF) << 16)))

struct HDC__ {
    virtual COLORREF DoSetTextColor(COLORREF colour) = 0;
    virtual unsigned DoSetTextAlign(unsigned align) = 0;
    virtual int DoSetBkMode(int mode) = 0;
    virtual bool DoTextOut(int x, int y, const char* text, int length) = 0;

  protected:
    ~HDC__() = default;
};

inline COLORREF SetTextColor(HDC dc, COLORREF colour) {
    return dc->DoSetTextColor(colour);
}
inline unsigned SetTextAlign(HDC dc, unsigned align) {
    return dc->DoSetTextAlign(align);
}
inline int SetBkMode(HDC dc, int mode) {
    return dc->DoSetBkMode(mode);
}
inline BOOL TextOutA(HDC dc, int x, int y, const char* text, int length) {
    return dc->DoTextOut(x, y, text, length) ? 1 : 0;
}
#endif
