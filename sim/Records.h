// What the host records of the module's requests, for tests and the runner: HUD texts,
// host events, panel registrations, mesh group transforms, the open input box.
#pragma once

#include "simapi/SimulatorInterface.h"

#include <string>
#include <vector>

namespace sim {

// One Text call on the HUD canvas, with the colour, alignment and background mode in
// force then.
struct HudText {
    int x = 0, y = 0;
    COLORREF colour = 0; // 0x00BBGGRR
    unsigned align = 0;  // oapi::Sketchpad::LEFT, CENTER or RIGHT
    int bkMode = 0;      // oapi::Sketchpad::BK_TRANSPARENT or BK_OPAQUE
    std::string text;
};

enum class EventKind { Create, Delete, Focus, Warp, Debug, InputBox, InputBoxClosed };

// A host event at a simulation time. Create: name and detail = class. Delete, Focus:
// name. Warp: value. Debug: detail = the new debug line. InputBox: detail = title,
// value = visible width. InputBoxClosed: nothing else.
struct Event {
    double simTime = 0;
    EventKind kind = EventKind::Create;
    std::string name;
    std::string detail;
    double value = 0;
};

// "TIME<TAB>kind<TAB>fields...", the line of the runner's --log file.
std::string FormatEvent(const Event& event);

struct PanelBackground {
    HBITMAP bitmap = nullptr;
    int width = 0, height = 0; // of the bitmap, 0 when none was given
    DWORD flag = 0;
    DWORD colourKey = 0;
};

struct PanelArea {
    int id = 0;
    RECT rect{};
    int drawEvent = 0, mouseEvent = 0, bkMode = 0;
};

// Registrations made since the last panel load (Host::LoadPanel clears them).
struct PanelRecord {
    std::vector<PanelBackground> backgrounds;
    bool neighboursSet = false;
    int neighbours[4] = {0, 0, 0, 0}; // left, right, top, bottom
    std::vector<PanelArea> areas;
};

struct MeshTransformRecord {
    std::string vessel;
    int visual = 0; // generation of the vessel's visual it was applied to, from 1
    MESHGROUP_TRANSFORM transform{};
};

struct InputBoxInfo {
    std::string title;
    int width = 0;
    std::string initialText;
};

} // namespace sim
