// The handles a vessel module's scenario callbacks are given: the reader of a vessel's
// block while it loads, the writer of a save, and the status that clbkLoadStateEx hands
// back to ParseScenarioLineEx. Public, so that tests and benchmarks can call a module's
// save and load callbacks directly, as the host does.
#pragma once

#include "simapi/VesselInterface.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sim {

// The FILEHANDLE of a vessel's block while it loads and of a save.
constexpr uint32_t kReaderMagic = 0x52454144; // "READ"
constexpr uint32_t kWriterMagic = 0x57524954; // "WRIT"

struct ScenarioReader {
    uint32_t magic = kReaderMagic;
    const std::vector<std::string>* lines = nullptr;
    size_t next = 0;
    std::vector<char> buffer; // the line handed out; the module may write into it
};

struct ScenarioWriter {
    uint32_t magic = kWriterMagic;
    std::string text;
};

struct DockInfo {
    int dock = 0, mateDock = 0;
    std::string mate;
};

struct AttachInfo {
    int point = 0, parentPoint = 0;
    std::string parent;
};

// The status handed to clbkLoadStateEx and back to ParseScenarioLineEx. It starts with
// the simulator's extended status so that it is one for whoever reads it as such.
struct LoadStatus {
    VESSELSTATUS2 status{};
    bool hasStatus = false;
    bool landed = false;
    std::string bodyName;
    bool hasPos = false, hasVel = false, hasArot = false, hasVrot = false;
    bool hasSurface = false, hasHeading = false, hasAdCtrl = false;
    VECTOR3 rpos{}, rvel{}, arotDeg{}, vrotDeg{};
    double lngDeg = 0, latDeg = 0, headingDeg = 0;
    DWORD adCtrl = 0;
    std::vector<std::pair<int, double>> propellant;
    std::vector<DockInfo> docks;
    std::vector<AttachInfo> attachments;
};

} // namespace sim
