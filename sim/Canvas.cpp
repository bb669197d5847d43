// The recording HUD canvas.
#ifndef _WIN32
#include "sim/Canvas.h"

#include <cstring>

namespace sim {

void Canvas::BeginFrame() {
    colour_ = kDefaultColour;
    align_ = TA_LEFT;
    bkMode_ = OPAQUE;
    for (auto t = texts_.rbegin(); t != texts_.rend(); ++t)
        spare_.push_back(std::move(t->text));
    texts_.clear();
}

COLORREF Canvas::DoSetTextColor(COLORREF colour) {
    const COLORREF old = colour_;
    colour_ = colour;
    return old;
}

unsigned Canvas::DoSetTextAlign(unsigned align) {
    const unsigned old = align_;
    align_ = align;
    return old;
}

int Canvas::DoSetBkMode(int mode) {
    const int old = bkMode_;
    bkMode_ = mode;
    return old;
}

bool Canvas::DoTextOut(int x, int y, const char* text, int length) {
    if (!text || length < 0) return false;
    // A count beyond the text's terminator draws only up to it.
    const size_t n = strnlen(text, static_cast<size_t>(length));
    std::string recorded;
    if (!spare_.empty()) {
        recorded = std::move(spare_.back());
        spare_.pop_back();
    }
    recorded.assign(text, n);
    texts_.push_back(HudText{x, y, colour_, align_, std::move(recorded)});
    return true;
}

} // namespace sim
#endif
