// The cargo tests' installation: the station fixture's temporary installation, entered
// for the test because the module's paths are relative to the working folder, with cargo
// files written into it by name. Empty unless a fixture on it asks for the demo's.
#pragma once

#include "support/StationTest.h"

#include <string>

class CargoInstallTest : public testsupport::StationTest {
  protected:
    explicit CargoInstallTest(bool copyDemo = false)
        : StationTest({.copyDemo = copyDemo, .enterInstall = true}) {}

    // Writes a file below the installation; `path` uses "/" and the installation's
    // folder spellings ("Config/Vessels/ZOLB/Cargos/Fuel.cfg").
    void Write(const std::string& path, const std::string& text) { install.Write(path, text); }
    void WriteCargo(const std::string& name, const std::string& text) {
        Write("Config/Vessels/ZOLB/Cargos/" + name, text);
    }
    void Remove(const std::string& path) { install.Remove(path); }
};
