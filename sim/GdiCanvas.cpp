// The Windows HUD canvas: a metafile per frame, read back record by record.
#ifdef _WIN32
#include "sim/Canvas.h"

#include <cstring>
#include <string>

namespace sim {

namespace {

// Drawing state of a frame as its records change it.
struct TextState {
    COLORREF colour = Canvas::kDefaultColour;
    unsigned align = TA_LEFT;
};

// The text of an EMR_EXTTEXTOUTW or EMR_EXTTEXTOUTA record, cut at a terminator as the
// Linux canvas cuts it; false when the record does not hold what it claims.
bool RecordText(const ENHMETARECORD* record, std::string* text) {
    const auto* out = reinterpret_cast<const EMREXTTEXTOUTA*>(record);
    if (record->nSize < sizeof *out) return false;
    const DWORD count = out->emrtext.nChars;
    const DWORD offset = out->emrtext.offString;
    const bool wide = record->iType == EMR_EXTTEXTOUTW;
    const DWORD bytes = count * (wide ? 2 : 1);
    if (count > 0x10000 || offset > record->nSize || bytes > record->nSize - offset) return false;
    const char* start = reinterpret_cast<const char*>(record) + offset;
    if (!wide) {
        text->assign(start, strnlen(start, count));
        return true;
    }
    // The ANSI text the module gave was widened with the ANSI code page; narrow it back.
    std::wstring chars(count, L'\0');
    std::memcpy(chars.data(), start, bytes);
    chars.resize(wcsnlen(chars.c_str(), count));
    text->clear();
    if (chars.empty()) return true;
    const int n = WideCharToMultiByte(CP_ACP, 0, chars.data(), static_cast<int>(chars.size()),
                                      nullptr, 0, nullptr, nullptr);
    if (n <= 0) return false;
    text->resize(static_cast<size_t>(n));
    WideCharToMultiByte(CP_ACP, 0, chars.data(), static_cast<int>(chars.size()), text->data(), n,
                        nullptr, nullptr);
    return true;
}

} // namespace

Canvas::Canvas() {
    memory_ = CreateCompatibleDC(nullptr);
}

Canvas::~Canvas() {
    EndFrame();
    if (memory_) DeleteDC(memory_);
}

void Canvas::BeginFrame() {
    EndFrame();
    texts_.clear();
}

HDC Canvas::Dc() {
    if (frame_) return frame_;
    frame_ = CreateEnhMetaFileA(memory_, nullptr, nullptr, nullptr);
    if (!frame_) return memory_; // drawn, but not recorded
    SetTextColor(frame_, kDefaultColour);
    SetTextAlign(frame_, TA_LEFT);
    SetBkMode(frame_, OPAQUE);
    return frame_;
}

void Canvas::EndFrame() {
    if (!frame_) return;
    HENHMETAFILE metafile = CloseEnhMetaFile(frame_);
    frame_ = nullptr;
    if (!metafile) return;
    RecordTexts(metafile);
    DeleteEnhMetaFile(metafile);
}

void Canvas::RecordTexts(HENHMETAFILE metafile) {
    const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    if (size == 0) return;
    records_.resize(size);
    if (GetEnhMetaFileBits(metafile, size, records_.data()) != size) return;

    TextState state;
    for (size_t at = 0; at + sizeof(ENHMETARECORD) <= size;) {
        const auto* record = reinterpret_cast<const ENHMETARECORD*>(records_.data() + at);
        if (record->nSize < 8 || record->nSize % 4 != 0 || record->nSize > size - at) break;
        switch (record->iType) {
        case EMR_SETTEXTCOLOR:
            if (record->nSize >= sizeof(EMRSETTEXTCOLOR))
                state.colour = reinterpret_cast<const EMRSETTEXTCOLOR*>(record)->crColor;
            break;
        case EMR_SETTEXTALIGN:
            if (record->nSize >= sizeof(EMRSETTEXTALIGN))
                state.align = reinterpret_cast<const EMRSETTEXTALIGN*>(record)->iMode;
            break;
        case EMR_EXTTEXTOUTA:
        case EMR_EXTTEXTOUTW: {
            HudText t;
            if (!RecordText(record, &t.text)) break;
            const auto* out = reinterpret_cast<const EMREXTTEXTOUTA*>(record);
            t.x = static_cast<int>(out->emrtext.ptlReference.x);
            t.y = static_cast<int>(out->emrtext.ptlReference.y);
            t.colour = state.colour;
            t.align = state.align;
            texts_.push_back(std::move(t));
            break;
        }
        default:
            break;
        }
        if (record->iType == EMR_EOF) break;
        at += record->nSize;
    }
}

} // namespace sim
#endif
