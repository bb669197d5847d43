// The recording HUD canvas.
#include "sim/Canvas.h"

#include <cstring>

namespace sim {

void Canvas::BeginFrame() {
    font_ = nullptr;
    pen_ = nullptr;
    brush_ = nullptr;
    colour_ = kDefaultColour;
    background_ = 0;
    align_ = LEFT;
    verticalAlign_ = TOP;
    bkMode_ = BK_OPAQUE;
    originX_ = originY_ = 0;
    // Text takes strings from the back of spare_, so going through the texts backwards hands the
    // nth text of the new frame the storage of the nth text of the last one.
    for (auto t = texts_.rbegin(); t != texts_.rend(); ++t)
        spare_.push_back(std::move(t->text));
    texts_.clear();
}

oapi::Font* Canvas::SetFont(oapi::Font* font) {
    oapi::Font* old = font_;
    font_ = font;
    return old;
}

oapi::Pen* Canvas::SetPen(oapi::Pen* pen) {
    oapi::Pen* old = pen_;
    pen_ = pen;
    return old;
}

oapi::Brush* Canvas::SetBrush(oapi::Brush* brush) {
    oapi::Brush* old = brush_;
    brush_ = brush;
    return old;
}

void Canvas::SetTextAlign(TAlign_horizontal tah, TAlign_vertical tav) {
    align_ = tah;
    verticalAlign_ = tav;
}

DWORD Canvas::SetTextColor(DWORD col) {
    const DWORD old = colour_;
    colour_ = col;
    return old;
}

DWORD Canvas::SetBackgroundColor(DWORD col) {
    const DWORD old = background_;
    background_ = col;
    return old;
}

void Canvas::SetBackgroundMode(BkgMode mode) {
    bkMode_ = mode;
}

// Height sits in the low word and width in the high one: 16 | 8 << 16 gives 0x00080010.
DWORD Canvas::GetCharSize() {
    return static_cast<DWORD>(kCharHeight) | (static_cast<DWORD>(kCharWidth) << 16);
}

// A len of 0 measures up to the terminator, so "ABC" with 0 gives 3 * 8 = 24. In Text, 0 means no
// characters.
DWORD Canvas::GetTextWidth(const char* str, int len) {
    if (!str || len < 0) return 0;
    const size_t n = len == 0 ? std::strlen(str) : strnlen(str, static_cast<size_t>(len));
    return static_cast<DWORD>(n * kCharWidth);
}

void Canvas::SetOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
}

void Canvas::GetOrigin(int* x, int* y) const {
    if (x) *x = originX_;
    if (y) *y = originY_;
}

// A null text or a negative count records nothing and returns false. A count of 0 still records an
// empty text.
bool Canvas::Text(int x, int y, const char* str, int len) {
    if (!str || len < 0) return false;
    // A count beyond the text's terminator draws only up to it.
    const size_t n = strnlen(str, static_cast<size_t>(len));
    std::string recorded;
    if (!spare_.empty()) {
        recorded = std::move(spare_.back());
        spare_.pop_back();
    }
    recorded.assign(str, n);
    // The origin is added now, so a later SetOrigin does not move texts already recorded.
    texts_.push_back(HudText{originX_ + x, originY_ + y, colour_, static_cast<unsigned>(align_),
                             static_cast<int>(bkMode_), std::move(recorded)});
    return true;
}

} // namespace sim
