// The HUD canvas on Windows. The module draws with the real GDI calls, so each frame is
// drawn into an enhanced-metafile device context made for a memory device context; at
// the end of the frame the metafile's records give the texts drawn, with the colour and
// alignment in force, as the Linux canvas records them.
#pragma once

#include "sim/Records.h"

#include <vector>
#include <windows.h>

namespace sim {

class Canvas {
  public:
    // The HUD's own colour, in force at the start of each frame.
    static constexpr COLORREF kDefaultColour = RGB(0, 255, 0);

    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Starts a new frame: the texts of the previous one are dropped.
    void BeginFrame();
    // The device context of this frame, in the state of a fresh one with the HUD colour.
    HDC Dc();
    // Ends the frame and records the texts drawn on it.
    void EndFrame();
    const std::vector<HudText>& Texts() const { return texts_; }

  private:
    void RecordTexts(HENHMETAFILE metafile);

    HDC memory_ = nullptr; // what the frames are drawn for
    HDC frame_ = nullptr;  // the metafile of the frame being drawn, while it is open
    std::vector<HudText> texts_;
    std::vector<BYTE> records_; // storage kept from frame to frame
};

} // namespace sim
