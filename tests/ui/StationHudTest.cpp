// The installation behind StationHudTest: a station class with a chosen number of
// docking ports, a small generic vessel that can dock to it, and one scenario.
#include "StationHudTest.h"
#include "support/ModuleFiles.h"
#include "support/Scenario.h"

#include "station/ClassDockKeys.h"

#include <fstream>

namespace {

const char* const kDockLines[] = {
    "0 -5.8 20.5   0 0 1    0 1 0", "0 -20.4 -3.5  0 -1 0   0 0 1", "0 -4.3 -41.5  0 0 -1   0 1 0",
    "0 -11.2 12.5  0 0 1    0 1 0", "0 -21.0 -22.5 0 -1 0   0 0 1",
};

// The demo station class's own keys of its first `docks` docks ("KorvaneDock2Door = ..."),
// so that the fixture's ports have the ISS's airlocks and cameras.
std::string DemoDockKeyLines(int docks) {
    std::ifstream in(STATION_SOURCE_DIR "/demo/Config/Vessels/KorvaneStation.cfg");
    std::string line, lines;
    while (std::getline(in, line)) {
        int dock = 0;
        DockKey key = DockKey::Count;
        const std::string written = line.substr(0, line.find('='));
        if (ParseDockKey(written.c_str(), &dock, &key) && dock >= 1 && dock <= docks)
            lines += line + "\n";
    }
    return lines;
}

} // namespace

const sim::HudText* Frame::Find(const std::string& text) const {
    for (const sim::HudText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

const sim::HudText* Frame::FindPrefix(const std::string& prefix) const {
    for (const sim::HudText& t : texts)
        if (t.text.compare(0, prefix.size(), prefix) == 0) return &t;
    return nullptr;
}

void StationHudTest::Load(const StationSetup& setup) {
    std::string classText = "ClassName = KorvaneStation\nModule = KorvaneStation\nSize = 55\n"
                            "Mass = 450000\nBEGIN_DOCKLIST\n";
    for (int i = 0; i < setup.docks && i < 5; ++i)
        classText += std::string(kDockLines[i]) + "\n";
    classText += "END_DOCKLIST\nPropellantResource1 = 20000\n" + DemoDockKeyLines(setup.docks);
    install.Write("Config/Vessels/KorvaneStation.cfg", classText);
    install.Write("Config/Vessels/Tug.cfg", "ClassName = Tug\nMass = 5000\nSize = 4\n"
                                            "BEGIN_DOCKLIST\n0 0 2  0 0 1  0 1 0\nEND_DOCKLIST\n");
    // The crew system starts only where the crew vessel module is installed; it looks for
    // the file alone.
    install.Write("Modules/" + testsupport::ModuleFile("Vask"), "");
    // A full tank unless the setup's lines say otherwise (a later PRPLEVEL wins).
    std::vector<std::string> stationLines = {"RVEL 0 0 0", "PRPLEVEL 0:1"};
    for (const std::string& line : testsupport::BlockLines(setup.stationLines))
        stationLines.push_back(line);
    ASSERT_TRUE(LoadScenario(testsupport::Scenario(
        testsupport::OrbitingShip("ISS", "KorvaneStation", stationLines) + setup.extraVessels)));
    ASSERT_NE(station, nullptr);
}

Frame StationHudTest::Draw(int width, int height) {
    host.SetHudSize(width, height);
    return Frame{host.DrawHud()};
}
