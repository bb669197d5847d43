// The cargo tests' installation: the host fixture's temporary installation, entered for
// the test because the module's paths are relative to the working folder, with cargo
// files written into it by name.
#pragma once

#include "support/HostFixture.h"

#include <string>

class CargoInstallTest : public testsupport::HostTest {
  protected:
    void SetUp() override { install.Enter(); }

    // Writes a file below the installation; `path` uses "/" and the installation's
    // folder spellings ("Config/Vessels/ZOLB/Cargos/Fuel.cfg").
    void Write(const std::string& path, const std::string& text) { install.Write(path, text); }
    void WriteCargo(const std::string& name, const std::string& text) {
        Write("Config/Vessels/ZOLB/Cargos/" + name, text);
    }
    void Remove(const std::string& path) { install.Remove(path); }
};
