// Text form of the host's records.
#include "sim/Records.h"

#include "sim/Text.h"

namespace sim {

namespace {
// A field of a tab-separated line stays on its line and in its column.
std::string Field(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}
} // namespace

std::string FormatEvent(const Event& e) {
    std::string line = FormatFixed(e.simTime, 3) + "\t";
    switch (e.kind) {
    case EventKind::Create:
        return line + "create\t" + Field(e.name) + "\t" + Field(e.detail);
    case EventKind::Delete:
        return line + "delete\t" + Field(e.name);
    case EventKind::Focus:
        return line + "focus\t" + Field(e.name);
    case EventKind::Warp:
        return line + "warp\t" + FormatShort(e.value);
    case EventKind::Debug:
        return line + "debug\t" + Field(e.detail);
    case EventKind::InputBox:
        return line + "inputbox\t" + Field(e.detail) + "\t" + FormatShort(e.value);
    case EventKind::InputBoxClosed:
        return line + "inputbox-closed";
    }
    return line;
}

} // namespace sim
