// The host tests' fixture: a HostTest whose installation holds the probe's class file
// (Probe.h), with the probe's log empty. UseProbe() makes "Probe" vessels of the probe;
// a test that needs a probe of its own registers that instead. A scenario text goes
// through the one scenario file (LoadScenarioText); texts whose file is itself the case
// are written where they are tested.
#pragma once

#include "Probe.h"
#include "support/HostTest.h"

namespace probe {

class ProbeTest : public testsupport::HostTest {
  protected:
    ProbeTest() {
        install.Write("Config/Vessels/Probe.cfg", kClassFile);
        Log().clear();
    }

    void UseProbe() { host.RegisterModule("Probe", &Init, &Exit); }
};

} // namespace probe
