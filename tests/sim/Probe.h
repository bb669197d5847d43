// A vessel module for host tests, linked into the test: it writes every callback it
// gets into a log ("NAME:callback"), and what it saw of the host where that matters.
#pragma once

#include "simapi/VesselInterface.h"

#include <string>
#include <vector>

namespace probe {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

struct StepSeen {
    double simt, simdt;
    bool groundContact;
    VECTOR3 airspeed;
};

// A VESSEL3, as the station is, so that the host has it draw its HUD.
class Probe : public VESSEL3 {
  public:
    Probe(OBJHANDLE h, int fmodel) : VESSEL3(h, fmodel) {}
    // Tests derive their own probes, which Exit deletes as probes; the slot this adds
    // comes after VESSEL3's callbacks.
    virtual ~Probe() = default;

    void Note(const std::string& what) { Log().push_back(std::string(GetName()) + ":" + what); }
    std::string DockMate(int port) const {
        DOCKHANDLE d = GetDockHandle(port);
        OBJHANDLE mate = d ? GetDockStatus(d) : nullptr;
        char name[64] = "none";
        if (mate) oapiGetObjectName(mate, name, sizeof name);
        return name;
    }

    void clbkSetClassCaps(FILEHANDLE) override { Note("clbkSetClassCaps"); }
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override {
        Note("clbkLoadStateEx dock0=" + DockMate(0));
        char* line = nullptr;
        while (oapiReadScenario_nextline(scn, line)) {
            lines.push_back(line);
            ParseScenarioLineEx(line, status);
        }
    }
    void clbkSaveState(FILEHANDLE scn) override {
        Note("clbkSaveState");
        SaveDefaultState(scn);
        char key[] = "PROBE_VALUE", value[] = "42";
        oapiWriteScenario_string(scn, key, value);
    }
    void clbkPostCreation() override { Note("clbkPostCreation dock0=" + DockMate(0)); }
    void clbkFocusChanged(bool getfocus, OBJHANDLE, OBJHANDLE) override {
        Note(getfocus ? "clbkFocusChanged(true)" : "clbkFocusChanged(false)");
    }
    void clbkPreStep(double, double, double) override { Note("clbkPreStep"); }
    void clbkPostStep(double simt, double simdt, double) override {
        Note("clbkPostStep");
        VECTOR3 v{0, 0, 0};
        GetHorizonAirspeedVector(v);
        steps.push_back(StepSeen{simt, simdt, GroundContact(), v});
    }
    void clbkVisualCreated(VISHANDLE vis, int) override {
        Note("clbkVisualCreated");
        visual = vis;
    }
    void clbkVisualDestroyed(VISHANDLE, int) override { Note("clbkVisualDestroyed"); }
    bool clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad*) override {
        Note("clbkDrawHUD");
        hudMode = mode;
        hudWidth = hps->W;
        return true;
    }
    // The host has no built-in graphics: this form is never called.
    void clbkDrawHUD(int, const HUDPAINTSPEC*, HDC) override { Note("clbkDrawHUD(HDC)"); }
    int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) override {
        Note(std::string("key ") + std::to_string(key) + (down ? " down" : " up") +
             (KEYDOWN(kstate, OAPI_KEY_LSHIFT) ? " shift" : ""));
        return 1;
    }
    // No generic cockpit, so that the host goes on to the 2D panel.
    bool clbkLoadGenericCockpit() override {
        Note("clbkLoadGenericCockpit");
        return false;
    }
    bool clbkLoadPanel(int id) override {
        Note("clbkLoadPanel " + std::to_string(id));
        return true;
    }

    std::vector<std::string> lines;
    std::vector<StepSeen> steps;
    VISHANDLE visual = nullptr;
    int hudMode = -1;
    int hudWidth = 0;
};

inline VESSEL* Init(OBJHANDLE h, int fmodel) {
    Probe* p = new Probe(h, fmodel);
    p->Note("ovcInit");
    return p;
}

inline void Exit(VESSEL* v) {
    static_cast<Probe*>(v)->Note("ovcExit");
    delete static_cast<Probe*>(v);
}

// A class file for the probe with two docks and one attachment point each way.
inline const char* kClassFile = "Module = Probe\n"
                                "Mass = 1000\n"
                                "Size = 2\n"
                                "COG_OverGround = 1\n"
                                "BEGIN_DOCKLIST\n"
                                "0 0 2  0 0 1  0 1 0\n"
                                "0 0 -2  0 0 -1  0 1 0\n"
                                "END_DOCKLIST\n"
                                "BEGIN_ATTACHMENT\n"
                                "P 0 -1 0  0 -1 0  0 0 1  PROBE\n"
                                "C 0 1 0  0 1 0  0 0 1  PROBE LOOSE\n"
                                "END_ATTACHMENT\n";

} // namespace probe
