// The HUD canvas: a device context that records each text drawn on it with the colour
// and alignment in force, so that tests and the runner see what a frame showed.
#pragma once

#ifdef _WIN32
#include "sim/GdiCanvas.h"
#else
#include "platform/Gdi.h"
#include "sim/Records.h"

#include <string>
#include <vector>

namespace sim {

class Canvas final : public HDC__ {
  public:
    // The HUD's own colour, in force at the start of each frame.
    static constexpr COLORREF kDefaultColour = RGB(0, 255, 0);

    // Starts a new frame: the texts of the previous one are dropped and the drawing
    // state is that of a fresh device context.
    void BeginFrame();
    // The device context the frame is drawn on, and the end of the frame.
    HDC Dc() { return this; }
    void EndFrame() {}
    const std::vector<HudText>& Texts() const { return texts_; }

    COLORREF DoSetTextColor(COLORREF colour) override;
    unsigned DoSetTextAlign(unsigned align) override;
    int DoSetBkMode(int mode) override;
    bool DoTextOut(int x, int y, const char* text, int length) override;

  private:
    COLORREF colour_ = kDefaultColour;
    unsigned align_ = TA_LEFT;
    int bkMode_ = OPAQUE;
    std::vector<HudText> texts_; // cleared per frame, its storage kept
    // Strings of earlier frames, the previous frame's first text on top, so that a frame
    // like the one before it reuses their storage and draws without allocating.
    std::vector<std::string> spare_;
};

} // namespace sim
#endif
