// The simulator's drawing object, oapi::Sketchpad, as far as a HUD of text needs it. The
// simulator (its graphics client) makes one and hands it to VESSEL3::clbkDrawHUD with the
// HUD's font, pen and colours selected; a module never creates, copies or deletes one, and
// calls only slots 1 to 12 of its table, which every version of the simulator shares.
#pragma once

#include "WinTypes.h"

namespace oapi {

class Font;
class Pen;
class Brush;

class Sketchpad {
  public:
    enum TAlign_horizontal { LEFT, CENTER, RIGHT };
    enum TAlign_vertical { TOP, BASELINE, BOTTOM };
    enum BkgMode { BK_TRANSPARENT, BK_OPAQUE };

#if defined(_MSC_VER)
    // Microsoft's compiler gives the virtual destructor one slot, 0, as in the simulator.
    virtual ~Sketchpad() {}
#else
    // GCC would give a virtual destructor two slots, moving every member after it by one;
    // this takes the destructor's one slot instead. Nothing calls it.
    virtual void DestructorSlot() {}
#endif

    virtual Font* SetFont(Font* font) = 0;
    virtual Pen* SetPen(Pen* pen) = 0;
    virtual Brush* SetBrush(Brush* brush) = 0;
    virtual void SetTextAlign(TAlign_horizontal tah = LEFT, TAlign_vertical tav = TOP) = 0;
    // Colours are 0x00BBGGRR; each setter answers the previous one.
    virtual DWORD SetTextColor(DWORD col) = 0;
    virtual DWORD SetBackgroundColor(DWORD col) = 0;
    virtual void SetBackgroundMode(BkgMode mode) = 0;
    // The cell height in the low 16 bits, the average character width in the high 16.
    virtual DWORD GetCharSize() = 0;
    // len 0: up to the terminating zero.
    virtual DWORD GetTextWidth(const char* str, int len = 0) = 0;
    virtual void SetOrigin(int x, int y) = 0;
    virtual void GetOrigin(int* x, int* y) const = 0;
    virtual bool Text(int x, int y, const char* str, int len) = 0;

#if !defined(_MSC_VER)
  protected:
    // Only the simulator's own classes are destroyed, by their own types.
    ~Sketchpad() = default;
#endif
};

} // namespace oapi
