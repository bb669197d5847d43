// A station in a small temporary installation, loaded through the host with the module
// linked into the test (testsupport::StationTest without the demo), so that a test can
// set the station's members and look at the HUD frame it draws.
//
//   StationHudTest::Load();                  // one station "ISS", five docks
//   station->SetPage(HudPage::Crew);
//   const Frame frame = Draw(1024, 600);     // one HUD frame, line height a = 10
//   const sim::HudText* t = frame.Find("Dock 3 status: free");
#pragma once

#include "station/ShuttlePB.h"
#include "support/StationTest.h"

#include <string>
#include <vector>

// GDI colour values as red, green, blue, to compare with what the canvas recorded.
constexpr COLORREF HudRgb(int r, int g, int b) {
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}
constexpr COLORREF kHudGreen = HudRgb(0, 255, 0);
constexpr COLORREF kHudRed = HudRgb(255, 0, 0);

// The texts of one frame.
struct Frame {
    std::vector<sim::HudText> texts;

    // The first text that is exactly `text`, or null.
    const sim::HudText* Find(const std::string& text) const;
    // The first text that starts with `prefix`, or null.
    const sim::HudText* FindPrefix(const std::string& prefix) const;
};

// Options of the installation and scenario a test loads.
struct StationSetup {
    int docks = 5;            // docking ports in the station's class file
    std::string extraVessels; // more vessel blocks for the scenario's ship list
    std::string stationLines; // more lines in the station's own block
};

class StationHudTest : public testsupport::StationTest {
  protected:
    StationHudTest() : StationTest({.copyDemo = false}) {}

    // Writes the installation and loads it; fails the test when it cannot.
    void Load(const StationSetup& setup = {});
    Frame Draw(int width, int height);
};
