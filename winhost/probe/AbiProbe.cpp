// The ABI probe: a vessel module built as the station is, whose class overrides every
// callback of VESSEL2 and VESSEL3 and adds one slot of its own. Each callback writes its
// name and the arguments it received, so that the stand-in simulator, calling the table
// slot by slot in the simulator's order, sees which callback each slot reaches and how its
// arguments came through. The Sketchpad HUD callback calls every member of the Sketchpad
// it is given that a module may call, through simapi/'s declaration, and writes what each
// answered. It also fills the simulator's records by their members' names, for the
// stand-in to read at the simulator's offsets.
#include "simapi/VesselInterface.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// The one record shared by all callbacks. Each Note overwrites it, so only the latest callback can
// be read back, and it must be read before the next call. Being static it starts zeroed, which
// reads as an empty string until the first callback runs.
char gLastCall[512];

// Widens a pointer or handle to 64 bits so that %llx suits it in both 32-bit and 64-bit builds.
// Passed as a bare 32-bit pointer, it would fill only half of what %llx reads, and every later
// value in the line would be shifted. Going through uintptr_t keeps the widening unsigned, so a
// high address gains no leading f digits.
unsigned long long Bits(const void* p) {
    return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p));
}

// The object holds no state of its own; what a callback saw goes to gLastCall. The slot of each
// override is set by the base classes' declarations, so reordering the overrides here changes
// nothing, while changing a signature would break the match that override checks.
class AbiProbe final : public VESSEL3 {
  public:
    AbiProbe(OBJHANDLE hVessel, int flightmodel) : VESSEL3(hVessel, flightmodel) {}

    void clbkSetClassCaps(FILEHANDLE cfg) override { Note("clbkSetClassCaps %llx", Bits(cfg)); }
    void clbkSaveState(FILEHANDLE scn) override { Note("clbkSaveState %llx", Bits(scn)); }
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override {
        Note("clbkLoadStateEx %llx %llx", Bits(scn), Bits(status));
    }
    void clbkSetStateEx(const void* status) override { Note("clbkSetStateEx %llx", Bits(status)); }
    void clbkPostCreation() override { Note("clbkPostCreation"); }
    void clbkFocusChanged(bool getfocus, OBJHANDLE hNew, OBJHANDLE hOld) override {
        // A bool widens to int in a variadic call, so getfocus is written as 0 or 1 by %d.
        Note("clbkFocusChanged %d %llx %llx", getfocus, Bits(hNew), Bits(hOld));
    }
    void clbkPreStep(double simt, double simdt, double mjd) override {
        // %g keeps six significant digits, so a date such as 51981.27 is written as 51981.3.
        // Values meant to be compared exactly must fit in six digits.
        Note("clbkPreStep %g %g %g", simt, simdt, mjd);
    }
    void clbkPostStep(double simt, double simdt, double mjd) override {
        Note("clbkPostStep %g %g %g", simt, simdt, mjd);
    }
    bool clbkPlaybackEvent(double simt, double event_t, const char* type,
                           const char* event) override {
        // Both strings are read up to their terminating zero, so the caller must pass real text
        // here and not arbitrary marker addresses.
        Note("clbkPlaybackEvent %g %g %s %s", simt, event_t, type, event);
        return true;
    }
    void clbkVisualCreated(VISHANDLE vis, int refcount) override {
        Note("clbkVisualCreated %llx %d", Bits(vis), refcount);
    }
    void clbkVisualDestroyed(VISHANDLE vis, int refcount) override {
        Note("clbkVisualDestroyed %llx %d", Bits(vis), refcount);
    }
    void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hDC) override {
        // Unlike the opaque handles, hps is dereferenced, so it must point to a filled record.
        // Reading W to Markersize by name also checks that the caller laid the record out as
        // simapi/ declares it. This line ends in the device context, while the overload taking a
        // Sketchpad writes the word sketchpad, which tells the two slots apart.
        Note("clbkDrawHUD %d %d %d %d %d %g %d %llx", mode, hps->W, hps->H, hps->CX, hps->CY,
             hps->Scale, hps->Markersize, Bits(hDC));
    }
    void clbkRCSMode(int mode) override { Note("clbkRCSMode %d", mode); }
    // Written in hexadecimal without a prefix: mode 16 appears as 10.
    void clbkADCtrlMode(DWORD mode) override { Note("clbkADCtrlMode %lx", mode); }
    void clbkHUDMode(int mode) override { Note("clbkHUDMode %d", mode); }
    void clbkMFDMode(int mfd, int mode) override { Note("clbkMFDMode %d %d", mfd, mode); }
    void clbkNavMode(int mode, bool active) override { Note("clbkNavMode %d %d", mode, active); }
    void clbkDockEvent(int dock, OBJHANDLE mate) override {
        Note("clbkDockEvent %d %llx", dock, Bits(mate));
    }
    void clbkAnimate(double simt) override { Note("clbkAnimate %g", simt); }
    int clbkConsumeDirectKey(char* kstate) override {
        // The key state is printed as a string, so the caller has to hand over zero-terminated
        // text rather than a raw array of key bytes.
        Note("clbkConsumeDirectKey %s", kstate);
        // The callbacks that answer with an int each return a different number (21, 22 and 23), so
        // the result alone shows which one was reached and that it came back intact.
        return 21;
    }
    int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) override {
        Note("clbkConsumeBufferedKey %lx %d %s", key, down, kstate);
        return 22;
    }
    bool clbkLoadGenericCockpit() override {
        Note("clbkLoadGenericCockpit");
        return true;
    }
    bool clbkLoadPanel(int id) override {
        Note("clbkLoadPanel %d", id);
        return true;
    }
    bool clbkPanelMouseEvent(int id, int event, int mx, int my) override {
        // Shares its name with the overload that takes a context. This one writes four numbers and
        // the other five, so the length of the line shows which slot was called, even when the
        // context is null and prints as 0.
        Note("clbkPanelMouseEvent %d %d %d %d", id, event, mx, my);
        return true;
    }
    bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf) override {
        Note("clbkPanelRedrawEvent %d %d %llx", id, event, Bits(surf));
        return true;
    }
    bool clbkLoadVC(int id) override {
        Note("clbkLoadVC %d", id);
        return true;
    }
    bool clbkVCMouseEvent(int id, int event, VECTOR3& p) override {
        // The vector arrives by reference; reading its three components shows that the address
        // came through and that the layout agrees. It is left unchanged.
        Note("clbkVCMouseEvent %d %d %g %g %g", id, event, p.x, p.y, p.z);
        return true;
    }
    bool clbkVCRedrawEvent(int id, int event, SURFHANDLE surf) override {
        Note("clbkVCRedrawEvent %d %d %llx", id, event, Bits(surf));
        return true;
    }

    bool clbkPanelMouseEvent(int id, int event, int mx, int my, void* context) override {
        Note("clbkPanelMouseEvent %d %d %d %d %llx", id, event, mx, my, Bits(context));
        return true;
    }
    bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf, void* context) override {
        // The second pointer is what sets this line apart from the overload without a context,
        // which stops after the surface.
        Note("clbkPanelRedrawEvent %d %d %llx %llx", id, event, Bits(surf), Bits(context));
        return true;
    }
    int clbkGeneric(int msgid, int prm, void* context) override {
        Note("clbkGeneric %d %d %llx", msgid, prm, Bits(context));
        return 23;
    }
    bool clbkLoadPanel2D(int id, PANELHANDLE hPanel, DWORD viewW, DWORD viewH) override {
        Note("clbkLoadPanel2D %d %llx %lu %lu", id, Bits(hPanel), viewW, viewH);
        return true;
    }
    bool clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) override {
        // The font, pen and brush are made-up addresses, not objects. They are only passed across
        // and compared as bits, so the Sketchpad given here must never dereference them. Each
        // setter's answer is kept for the note, which shows that return values cross the boundary
        // as well as arguments.
        oapi::Font* font = skp->SetFont(reinterpret_cast<oapi::Font*>(0x301));
        oapi::Pen* pen = skp->SetPen(reinterpret_cast<oapi::Pen*>(0x302));
        oapi::Brush* brush = skp->SetBrush(reinterpret_cast<oapi::Brush*>(0x303));
        // This member returns nothing, so the note cannot show whether it worked; only the
        // receiving side can tell which alignments arrived. The same holds for SetBackgroundMode
        // and SetOrigin.
        skp->SetTextAlign(oapi::Sketchpad::RIGHT, oapi::Sketchpad::BOTTOM);
        const DWORD colour = skp->SetTextColor(0x305);
        const DWORD background = skp->SetBackgroundColor(0x306);
        skp->SetBackgroundMode(oapi::Sketchpad::BK_OPAQUE);
        const DWORD cell = skp->GetCharSize();
        // The length is shorter than the string on purpose of the call's contract: only the first
        // three characters, "wid", are to be measured, so a receiver that ignores the length sees
        // five.
        const DWORD width = skp->GetTextWidth("width", 3);
        skp->SetOrigin(310, 311);
        // Zeroed first, so that a GetOrigin that writes nothing shows up as 0 0 in the note
        // instead of as stray stack contents.
        int x = 0, y = 0;
        skp->GetOrigin(&x, &y);
        const bool drawn = skp->Text(312, 313, "text", 4);
        // Everything after the word sketchpad up to the last field is hexadecimal, including the
        // origin: if GetOrigin gives back 310 and 311, the line shows 136 and 137. The last field
        // is the bool from Text, as 0 or 1. The note is written after all the Sketchpad calls
        // because it carries their answers.
        Note("clbkDrawHUD %d %d %d %d %d %g %d sketchpad %llx %llx %llx %lx %lx %lx %lx %x %x %d",
             mode, hps->W, hps->H, hps->CX, hps->CY, hps->Scale, hps->Markersize, Bits(font),
             Bits(pen), Bits(brush), colour, background, cell, width, x, y, drawn);
        return true;
    }
    void clbkRenderHUD(int mode, const HUDPAINTSPEC* hps, SURFHANDLE hDefaultTex) override {
        Note("clbkRenderHUD %d %d %d %llx", mode, hps->W, hps->H, Bits(hDefaultTex));
    }
    void clbkGetRadiationForce(const VECTOR3& mflux, VECTOR3& F, VECTOR3& pos) override {
        // Only the input is noted. F and pos are results, and their values on entry are not read.
        Note("clbkGetRadiationForce %g %g %g", mflux.x, mflux.y, mflux.z);
        // The results are written through the caller's references, so the caller can check them in
        // its own variables: a flux of (1, 2, 3) must come back as a force of (2, 4, 6), with the
        // position at (7, 8, 9).
        F = mflux * 2.0;
        pos = _V(7, 8, 9);
    }

    // A module's own slot, after VESSEL3's.
    virtual int ProbeOwnSlot(int value) {
        Note("ProbeOwnSlot %d", value);
        // The result depends on the argument, so one call checks both directions: passing 41 must
        // give 42. A fixed result could not show that the argument arrived.
        return value + 1;
    }

  private:
    // Arguments go on to a C variadic call, so nothing converts them to suit the format: each
    // conversion must match its argument's promoted type. That is why pointers pass through Bits
    // first. With no arguments the format itself becomes the note, as for clbkPostCreation.
    template <typename... Args> static void Note(const char* format, Args... args) {
        // sizeof gives the whole 512 bytes because gLastCall is an array; were it changed to a
        // pointer, this would become the pointer's size. Longer text is cut at 511 characters and
        // still terminated.
        std::snprintf(gLastCall, sizeof gLastCall, format, args...);
    }
};

} // namespace

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    // The nothrow form turns a failed allocation into a null result, so no exception leaves the
    // module through this entry point. The caller holds the object until it gives it back to
    // ovcExit.
    return new (std::nothrow) AbiProbe(hVessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    // The object must be one that ovcInit made, since the cast is not checked at run time.
    // Deleting it here keeps allocation and release in the same module, and so on the same heap.
    // Null is accepted, as deleting null does nothing.
    delete static_cast<AbiProbe*>(vessel);
}

// What the last callback received.
DLLCLBK const char* ProbeLastCall() {
    // Hands out the shared buffer itself, not a copy. The caller must not free it, and must
    // compare or copy the text before making another callback, which overwrites it.
    return gLastCall;
}

// Fills the records by their members' names, with values that tell each member apart.
DLLCLBK void ProbeFillRecords(MESHGROUP_TRANSFORM* mt, VESSELSTATUS* vs, VESSELSTATUS2* vs2) {
    // All three pointers must be valid, as none is checked. The numbers mostly run upwards through
    // each record, so a read at a wrong offset gives a neighbour's value: reading one component
    // late finds 2 where 1 was expected. Members not assigned here keep whatever the caller had
    // put there.
    mt->P.rotparam.ref = _V(1, 2, 3);
    mt->P.rotparam.axis = _V(4, 5, 6);
    // The angle is a float between integer members and vectors of doubles; 7.5 has an exact binary
    // form, so it can be compared for equality.
    mt->P.rotparam.angle = 7.5f;
    mt->nmesh = 8;
    mt->ngrp = 9;
    // The kind says SCALE although the rotation parameters were filled. The record serves only for
    // reading members at their offsets and does not describe a transform to apply.
    mt->transform = MESHGROUP_TRANSFORM::SCALE;

    vs->rpos = _V(11, 12, 13);
    vs->arot = _V(14, 15, 16);
    vs->fuel = 17;
    // Small integers stand in the handle members so that their position and width can be checked;
    // they refer to no object and must not be passed to a function that expects one.
    vs->rbody = reinterpret_cast<OBJHANDLE>(18);
    vs->base = reinterpret_cast<OBJHANDLE>(19);
    vs->port = 20;
    vs->status = 21;
    vs->vdata[0] = _V(22, 23, 24);
    vs->fdata[0] = 25;
    // Two elements are set, nine apart, so the reader can check the array's stride as well as its
    // start.
    vs->flag[0] = 26;
    vs->flag[9] = 27;

    // The version matches the record's type, since readers of this interface use it to pick the
    // layout; the distinct markers start with the next member.
    vs2->version = 2;
    vs2->flag = 31;
    vs2->rbody = reinterpret_cast<OBJHANDLE>(32);
    vs2->base = reinterpret_cast<OBJHANDLE>(33);
    vs2->port = 34;
    vs2->status = 35;
    vs2->rpos = _V(36, 37, 38);
    vs2->arot = _V(39, 40, 41);
    vs2->surf_lng = 42;
    vs2->surf_hdg = 43;
    vs2->nfuel = 44;
    // The cast takes its target type from the member itself, so it follows the declaration in
    // simapi/. The result is a marker and not an array, although nfuel holds 44: code that walked
    // the list would read invalid memory. The same goes for dockinfo and ndockinfo.
    vs2->fuel = reinterpret_cast<decltype(vs2->fuel)>(45);
    vs2->nthruster = 46;
    vs2->ndockinfo = 47;
    vs2->dockinfo = reinterpret_cast<decltype(vs2->dockinfo)>(48);
    // Set near the end of the record, so it also catches a size error that has built up across the
    // members before it.
    vs2->xpdr = 49;
}
