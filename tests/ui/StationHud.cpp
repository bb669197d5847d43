// The installation behind StationHudTest: a station class with a chosen number of
// docking ports, a small generic vessel that can dock to it, and one scenario.
#include "StationHud.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

// Builds a throwaway installation in a temporary directory, loads it through the host and hands
// out drawn HUD frames that can be searched by text. Load writes the class files, module file and
// scenario, then registers the linked entry points under the module name the station class gives,
// before the host loads the scenario. Draw needs that loaded scenario, and TearDown undoes both
// the load and the directory.
DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel);
DLLCLBK void ovcExit(VESSEL* vessel);

namespace {

const char* const kDockLines[] = {
    "0 -5.8 20.5   0 0 1    0 1 0", "0 -20.4 -3.5  0 -1 0   0 0 1", "0 -4.3 -41.5  0 0 -1   0 1 0",
    "0 -11.2 12.5  0 0 1    0 1 0", "0 -21.0 -22.5 0 -1 0   0 0 1",
};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}

} // namespace

// The pointer refers into this frame's texts, so the frame must outlive it; null when nothing
// matches.
const sim::HudText* Frame::Find(const std::string& text) const {
    for (const sim::HudText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

// A text shorter than the prefix does not match; an empty prefix matches the first text.
const sim::HudText* Frame::FindPrefix(const std::string& prefix) const {
    for (const sim::HudText& t : texts)
        if (t.text.compare(0, prefix.size(), prefix) == 0) return &t;
    return nullptr;
}

void StationHudTest::Load(const StationSetup& setup) {
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/station-hud-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    const std::filesystem::path dir = root;

    std::string classText = "ClassName = ShuttlePB\nModule = ShuttlePB\nSize = 55\nMass = 450000\n"
                            "BEGIN_DOCKLIST\n";
    // Stops at the five lines available: 2 docks take the first two, 7 still give five.
    for (int i = 0; i < setup.docks && i < 5; ++i)
        classText += std::string(kDockLines[i]) + "\n";
    classText += "END_DOCKLIST\nBEGIN_PROPELLANT\n20000\nEND_PROPELLANT\n";
    WriteFile(dir / "Config/Vessels/ShuttlePB.cfg", classText);
    WriteFile(dir / "Config/Vessels/Tug.cfg",
              "ClassName = Tug\nMass = 5000\nSize = 4\n"
              "BEGIN_DOCKLIST\n0 0 2  0 0 1  0 1 0\nEND_DOCKLIST\n");
    // The crew system starts only where the crew vessel module is installed; it looks for
    // the file alone.
    WriteFile(dir / "Modules/Vask.so", "");
    WriteFile(dir / "Scenarios/Test.scn",
              "BEGIN_FOCUS\n  Ship ISS\nEND_FOCUS\n\nBEGIN_SHIPS\nISS:ShuttlePB\n"
              "  STATUS Orbiting Earth\n  RPOS 6771000 0 0\n  RVEL 0 0 0\n" +
                  setup.stationLines + "END\n" + setup.extraVessels + "END_SHIPS\n");

    host.RegisterModule("ShuttlePB", ovcInit, ovcExit);
    std::string error;
    ASSERT_TRUE(host.Load(root, "Scenarios/Test.scn", &error)) << error;
    station = host.Interface<ShuttlePB>("ISS");
    ASSERT_NE(station, nullptr);
}

Frame StationHudTest::Draw(int width, int height) {
    host.SetHudSize(width, height);
    return Frame{host.DrawHud()};
}

// Also runs when Load failed early; root is then still empty and nothing is removed.
void StationHudTest::TearDown() {
    host.Unload();
    if (!root.empty()) std::filesystem::remove_all(root);
}
