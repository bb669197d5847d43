// The HUD canvas: the host's Sketchpad, handed to VESSEL3::clbkDrawHUD each frame. It
// records each text drawn on it with the colour, alignment and background mode in force,
// so that tests and the runner see what a frame showed. It draws nothing.
#pragma once

#include "simapi/Sketchpad.h"
#include "sim/Records.h"

#include <string>
#include <vector>

namespace sim {

class Canvas final : public oapi::Sketchpad {
  public:
    // The HUD's own colour, in force at the start of each frame.
    static constexpr DWORD kDefaultColour = 0x00FF00;
    // The cell of the HUD's font as GetCharSize and GetTextWidth give it, in pixels.
    static constexpr int kCharWidth = 8;
    static constexpr int kCharHeight = 16;

    // Starts a new frame: the texts of the previous one are dropped and the drawing state
    // is that of the HUD's fresh Sketchpad.
    void BeginFrame();
    const std::vector<HudText>& Texts() const { return texts_; }

    oapi::Font* SetFont(oapi::Font* font) override;
    oapi::Pen* SetPen(oapi::Pen* pen) override;
    oapi::Brush* SetBrush(oapi::Brush* brush) override;
    void SetTextAlign(TAlign_horizontal tah, TAlign_vertical tav) override;
    DWORD SetTextColor(DWORD col) override;
    DWORD SetBackgroundColor(DWORD col) override;
    void SetBackgroundMode(BkgMode mode) override;
    DWORD GetCharSize() override;
    DWORD GetTextWidth(const char* str, int len) override;
    void SetOrigin(int x, int y) override;
    void GetOrigin(int* x, int* y) const override;
    bool Text(int x, int y, const char* str, int len) override;

  private:
    oapi::Font* font_ = nullptr;
    oapi::Pen* pen_ = nullptr;
    oapi::Brush* brush_ = nullptr;
    DWORD colour_ = kDefaultColour;
    DWORD background_ = 0;
    TAlign_horizontal align_ = LEFT;
    TAlign_vertical verticalAlign_ = TOP;
    BkgMode bkMode_ = BK_OPAQUE;
    int originX_ = 0, originY_ = 0;
    std::vector<HudText> texts_; // cleared per frame, its storage kept
    // Strings of earlier frames, the previous frame's first text on top, so that a frame
    // like the one before it reuses their storage and draws without allocating.
    std::vector<std::string> spare_;
};

} // namespace sim
