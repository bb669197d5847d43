// The ABI probe run: the simulator's view of a module, written out without the project's
// declarations of the table or the records. Slot i of VESSEL2's table is called as the
// simulator calls it, with its own types, and must reach the callback of that name in the
// probe module with the arguments given; the records the probe fills by member names are
// read at the simulator's byte offsets. A callback moved in host/VesselInterface.h, or a
// record laid out otherwise, makes this run fail.
#include "orbiter/AbiProbe.h"

#include "orbiter/Win32.h"

namespace {

#if defined(_M_IX86)
// In 32-bit x86 code a member function expects the object's address in the ECX register, while a
// plain function pointer would push it on the stack. Without __thiscall a callback would run with
// a wrong this pointer. Elsewhere the object simply goes in as the first argument.
#define SIM_THISCALL __thiscall
#else
#define SIM_THISCALL
#endif

typedef void* Handle;
struct Vector3 {
    double x, y, z;
};

// The HUD record as the simulator writes it: W 0, H 4, CX 8, CY 12, Scale 16, Markersize 24.
struct alignas(8) HudSpec {
    // The last field, an int at 24, ends at 28; alignment to 8 rounds the record up to 32 bytes.
    unsigned char bytes[32];
};

// Raised by Check and read at the end of RunAbiProbe. It isn't reset, so failures add up over the
// life of the process.
int gFailures = 0;

void Write(const char* text) {
    unsigned long n = 0, written = 0;
    while (text[n])
        ++n;
    WriteFile(GetStdHandle(win32::kStdError), text, n, &written, nullptr);
}

// The loop stops at the first difference or at the end of a. Comparing the characters there also
// catches unequal lengths: for "ab" and "abc" it compares the terminator with 'c' and answers
// false. Neither pointer may be null.
bool Same(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A failed check is counted and the run goes on. Where the next step depends on the result, as
// with a null module, the caller must test it again and return.
void Check(bool ok, const char* what, const char* detail = nullptr) {
    Write(ok ? "ok     " : "FAILED ");
    Write(what);
    if (detail) {
        Write(": ");
        Write(detail);
    }
    Write("\n");
    if (!ok) ++gFailures;
}

template <typename T> void Put(unsigned char* bytes, int offset, T value) {
    *reinterpret_cast<T*>(bytes + offset) = value;
}

// Nothing checks the offset against the record's size, so the caller must keep offset plus
// sizeof(T) within the bytes.
template <typename T> T Get(const unsigned char* bytes, int offset) {
    return *reinterpret_cast<const T*>(bytes + offset);
}

// The exports are plain C functions, so these types carry no SIM_THISCALL, unlike the types used
// for table slots.
typedef const char* (*LastCallFunc)();
typedef void* (*InitFunc)(Handle hVessel, int flightmodel);
typedef void (*ExitFunc)(void* vessel);
typedef void (*FillRecordsFunc)(void* mt, void* vs, void* vs2);

// Expect calls this without a null check. RunAbiProbe sets it and returns early if the export is
// not found.
LastCallFunc gLastCall = nullptr;

// The function in slot `slot` of the object's table, as the simulator calls it.
template <typename Fn> Fn Slot(void* object, int slot) {
    // The object's first word is the address of its table, so the pointer passed in must be the
    // start of the whole object and not its VESSEL part.
    void** table = *static_cast<void***>(object);
    return reinterpret_cast<Fn>(table[slot]);
}

// The probe's text for its latest call holds the callback's name and its arguments, so one
// comparison shows both a wrong slot and a misread argument. Expect must directly follow the call
// it checks, before another call replaces the text.
void Expect(int slot, const char* expected) {
    const char* got = gLastCall();
    char what[64] = "slot ";
    int n = 5;
    if (slot >= 10) what[n++] = static_cast<char>('0' + slot / 10);
    what[n++] = static_cast<char>('0' + slot % 10);
    what[n++] = ' ';
    // Only the name, up to the first space, goes into the label. The limit of 62 leaves room for
    // the terminator in the 64 bytes.
    for (const char* c = expected; *c && *c != ' ' && n < 62; ++c)
        what[n++] = *c;
    what[n] = 0;
    Check(Same(got, expected), what, Same(got, expected) ? nullptr : got);
}

void CallEverySlot(void* v) {
    // Made-up handles that the probe prints in hexadecimal. They differ within a call, so
    // exchanged arguments show: slot 2 would report "203 103" in place of "103 203".
    Handle h1 = reinterpret_cast<Handle>(0x101), h2 = reinterpret_cast<Handle>(0x102);
    Handle h3 = reinterpret_cast<Handle>(0x103), h4 = reinterpret_cast<Handle>(0x203);
    char kstate[] = "keys";
    Slot<void(SIM_THISCALL*)(void*, Handle)>(v, 0)(v, h1);
    Expect(0, "clbkSetClassCaps 101");
    Slot<void(SIM_THISCALL*)(void*, Handle)>(v, 1)(v, h2);
    Expect(1, "clbkSaveState 102");
    Slot<void(SIM_THISCALL*)(void*, Handle, void*)>(v, 2)(v, h3, h4);
    Expect(2, "clbkLoadStateEx 103 203");
    Slot<void(SIM_THISCALL*)(void*, const void*)>(v, 3)(v, reinterpret_cast<void*>(0x104));
    Expect(3, "clbkSetStateEx 104");
    Slot<void(SIM_THISCALL*)(void*)>(v, 4)(v);
    Expect(4, "clbkPostCreation");
    Slot<void(SIM_THISCALL*)(void*, bool, Handle, Handle)>(v, 5)(
        v, true, reinterpret_cast<Handle>(0x106), reinterpret_cast<Handle>(0x206));
    Expect(5, "clbkFocusChanged 1 106 206");
    // These values are exact in binary, so they print in full with few digits and the text can be
    // compared character by character.
    Slot<void(SIM_THISCALL*)(void*, double, double, double)>(v, 6)(v, 1.5, 2.25, 3.125);
    Expect(6, "clbkPreStep 1.5 2.25 3.125");
    Slot<void(SIM_THISCALL*)(void*, double, double, double)>(v, 7)(v, 4.5, 5.25, 6.125);
    Expect(7, "clbkPostStep 4.5 5.25 6.125");
    const bool played = Slot<bool(SIM_THISCALL*)(void*, double, double, const char*, const char*)>(
        v, 8)(v, 7.5, 8.25, "type", "event");
    Expect(8, "clbkPlaybackEvent 7.5 8.25 type event");
    Slot<void(SIM_THISCALL*)(void*, Handle, int)>(v, 9)(v, reinterpret_cast<Handle>(0x10a), 11);
    Expect(9, "clbkVisualCreated 10a 11");
    Slot<void(SIM_THISCALL*)(void*, Handle, int)>(v, 10)(v, reinterpret_cast<Handle>(0x10b), 12);
    Expect(10, "clbkVisualDestroyed 10b 12");
    // The fields get different values, so a shifted offset changes the text. Scale is 240.5 beside
    // a CY of 240, which tells the double from the int before it.
    HudSpec hps{};
    Put<int>(hps.bytes, 0, 640);
    Put<int>(hps.bytes, 4, 480);
    Put<int>(hps.bytes, 8, 320);
    Put<int>(hps.bytes, 12, 240);
    Put<double>(hps.bytes, 16, 240.5);
    Put<int>(hps.bytes, 24, 12);
    Slot<void(SIM_THISCALL*)(void*, int, const void*, Handle)>(v, 11)(
        v, 3, &hps, reinterpret_cast<Handle>(0x10c));
    Expect(11, "clbkDrawHUD 3 640 480 320 240 240.5 12 10c");
    Slot<void(SIM_THISCALL*)(void*, int)>(v, 12)(v, 13);
    Expect(12, "clbkRCSMode 13");
    Slot<void(SIM_THISCALL*)(void*, unsigned long)>(v, 13)(v, 0x10e);
    Expect(13, "clbkADCtrlMode 10e");
    Slot<void(SIM_THISCALL*)(void*, int)>(v, 14)(v, 15);
    Expect(14, "clbkHUDMode 15");
    Slot<void(SIM_THISCALL*)(void*, int, int)>(v, 15)(v, 16, 17);
    Expect(15, "clbkMFDMode 16 17");
    Slot<void(SIM_THISCALL*)(void*, int, bool)>(v, 16)(v, 18, true);
    Expect(16, "clbkNavMode 18 1");
    Slot<void(SIM_THISCALL*)(void*, int, Handle)>(v, 17)(v, 19, reinterpret_cast<Handle>(0x112));
    Expect(17, "clbkDockEvent 19 112");
    Slot<void(SIM_THISCALL*)(void*, double)>(v, 18)(v, 20.5);
    Expect(18, "clbkAnimate 20.5");
    const int direct = Slot<int(SIM_THISCALL*)(void*, char*)>(v, 19)(v, kstate);
    Expect(19, "clbkConsumeDirectKey keys");
    // The bool is false here and true in slots 5 and 16, so both values are seen to arrive.
    const int buffered =
        Slot<int(SIM_THISCALL*)(void*, unsigned long, bool, char*)>(v, 20)(v, 0x22, false, kstate);
    Expect(20, "clbkConsumeBufferedKey 22 0 keys");
    const bool cockpit = Slot<bool(SIM_THISCALL*)(void*)>(v, 21)(v);
    Expect(21, "clbkLoadGenericCockpit");
    const bool panel = Slot<bool(SIM_THISCALL*)(void*, int)>(v, 22)(v, 23);
    Expect(22, "clbkLoadPanel 23");
    const bool mouse =
        Slot<bool(SIM_THISCALL*)(void*, int, int, int, int)>(v, 23)(v, 24, 25, 26, 27);
    Expect(23, "clbkPanelMouseEvent 24 25 26 27");
    const bool redraw = Slot<bool(SIM_THISCALL*)(void*, int, int, Handle)>(v, 24)(
        v, 28, 29, reinterpret_cast<Handle>(0x11e));
    Expect(24, "clbkPanelRedrawEvent 28 29 11e");
    const bool vc = Slot<bool(SIM_THISCALL*)(void*, int)>(v, 25)(v, 30);
    Expect(25, "clbkLoadVC 30");
    Vector3 p{1, 2, 3};
    const bool vcMouse = Slot<bool(SIM_THISCALL*)(void*, int, int, Vector3&)>(v, 26)(v, 31, 32, p);
    Expect(26, "clbkVCMouseEvent 31 32 1 2 3");
    const bool vcRedraw = Slot<bool(SIM_THISCALL*)(void*, int, int, Handle)>(v, 27)(
        v, 33, 34, reinterpret_cast<Handle>(0x121));
    Expect(27, "clbkVCRedrawEvent 33 34 121");
    // The probe's own virtual function comes right after the inherited ones. It answers at 28 only
    // if the base class fills exactly slots 0 to 27, so this call also checks the table's length.
    const int own = Slot<int(SIM_THISCALL*)(void*, int)>(v, 28)(v, 41);
    Expect(28, "ProbeOwnSlot 41");
    Check(played && cockpit && panel && mouse && redraw && vc && vcMouse && vcRedraw,
          "bool results of the probe's callbacks");
    // Results other than 0 and 1 show that a whole int comes back and not just a truth value.
    Check(direct == 21 && buffered == 22 && own == 42, "int results of the probe's callbacks");
}

// A record's bytes at the simulator's size, with a guard behind it.
template <int Size> struct Record {
    alignas(8) unsigned char bytes[Size + 16];
    // The fill makes a field that was never written differ from its expected value, and gives the
    // guard bytes a known content.
    Record() {
        for (unsigned char& b : bytes)
            b = 0xee;
    }
    // Catches a record that is larger in the module than Size, provided that the fill writes
    // something other than 0xee into the 16 bytes behind it.
    bool GuardIntact() const {
        for (int i = Size; i < Size + 16; ++i)
            if (bytes[i] != 0xee) return false;
        return true;
    }
};

void CheckRecords(FillRecordsFunc fill) {
    constexpr bool k64 = sizeof(void*) == 8;
    constexpr int kPtr = sizeof(void*);
    Record<64> mt;
    Record<k64 ? 504 : 496> vs;
    Record<k64 ? 208 : 176> vs2;
    fill(mt.bytes, vs.bytes, vs2.bytes);

    // For a vector the first and last components are read: 1 at 0 and 3 at 16 place ref's three
    // doubles in bytes 0 to 23.
    Check(
        Get<double>(mt.bytes, 0) == 1 && Get<double>(mt.bytes, 16) == 3 &&
            Get<double>(mt.bytes, 24) == 4 && Get<double>(mt.bytes, 40) == 6 &&
            Get<float>(mt.bytes, 48) == 7.5f && Get<int>(mt.bytes, 52) == 8 &&
            Get<int>(mt.bytes, 56) == 9 && Get<int>(mt.bytes, 60) == 2 && mt.GuardIntact(),
        "MESHGROUP_TRANSFORM: ref 0, axis 24, angle 48, nmesh 52, ngrp 56, transform 60, size 64");

    // The two pointers from 120 on take 8 or 4 bytes each, which moves all that follows. In 64
    // bits port is at 136, vdata at 144, fdata at 384 and flag at 464; the last int, at flag + 36,
    // ends at 504, the record's size.
    const int vsBase = k64 ? 128 : 124, vsPort = k64 ? 136 : 128, vsStatus = vsPort + 4;
    const int vsVdata = k64 ? 144 : 136, vsFdata = vsVdata + 240, vsFlag = vsFdata + 80;
    Check(Get<double>(vs.bytes, 0) == 11 && Get<double>(vs.bytes, 72) == 14 &&
              Get<double>(vs.bytes, 96) == 17 &&
              Get<char*>(vs.bytes, 120) == reinterpret_cast<char*>(18) &&
              Get<char*>(vs.bytes, vsBase) == reinterpret_cast<char*>(19) &&
              Get<int>(vs.bytes, vsPort) == 20 && Get<int>(vs.bytes, vsStatus) == 21 &&
              Get<double>(vs.bytes, vsVdata) == 22 && Get<double>(vs.bytes, vsFdata) == 25 &&
              Get<unsigned int>(vs.bytes, vsFlag) == 26 &&
              Get<unsigned int>(vs.bytes, vsFlag + 36) == 27 && vs.GuardIntact(),
          k64 ? "VESSELSTATUS: rbody 120, base 128, port 136, vdata 144, fdata 384, flag 464, size "
                "504"
              : "VESSELSTATUS: rbody 120, base 124, port 128, vdata 136, fdata 376, flag 456, size "
                "496");

    const int rbody = 8, base = rbody + kPtr, port = base + kPtr, status = port + 4;
    const int rpos = k64 ? 32 : 24, arot = rpos + 72, lng = rpos + 96, hdg = lng + 16;
    // A 4-byte count followed by a pointer takes up a pointer's width, because the pointer must be
    // aligned. In 64 bits nfuel at 152 puts fuel at 160, not 156; in 32 bits nfuel at 144 puts
    // fuel at 148.
    const int nfuel = hdg + 8, fuel = nfuel + kPtr, nthruster = fuel + kPtr;
    const int ndock = nthruster + 2 * kPtr, dock = ndock + kPtr, xpdr = dock + kPtr;
    Check(Get<unsigned int>(vs2.bytes, 0) == 2 && Get<unsigned int>(vs2.bytes, 4) == 31 &&
              Get<char*>(vs2.bytes, rbody) == reinterpret_cast<char*>(32) &&
              Get<char*>(vs2.bytes, base) == reinterpret_cast<char*>(33) &&
              Get<int>(vs2.bytes, port) == 34 && Get<int>(vs2.bytes, status) == 35 &&
              Get<double>(vs2.bytes, rpos) == 36 && Get<double>(vs2.bytes, arot) == 39 &&
              Get<double>(vs2.bytes, lng) == 42 && Get<double>(vs2.bytes, hdg) == 43 &&
              Get<unsigned int>(vs2.bytes, nfuel) == 44 &&
              Get<char*>(vs2.bytes, fuel) == reinterpret_cast<char*>(45) &&
              Get<unsigned int>(vs2.bytes, nthruster) == 46 &&
              Get<unsigned int>(vs2.bytes, ndock) == 47 &&
              Get<char*>(vs2.bytes, dock) == reinterpret_cast<char*>(48) &&
              Get<unsigned int>(vs2.bytes, xpdr) == 49 && vs2.GuardIntact(),
          k64 ? "VESSELSTATUS2: rbody 8, port 24, rpos 32, surf_lng 128, nfuel 152, fuel 160, "
                "xpdr 200, size 208"
              : "VESSELSTATUS2: rbody 8, port 16, rpos 24, surf_lng 120, nfuel 144, fuel 148, "
                "xpdr 168, size 176");
}

} // namespace

// Returns 0 when every check held and 1 otherwise. A missing module, export or vessel ends the run
// at once, since the later steps would call or read through null.
int RunAbiProbe(const char* path) {
    void* module = LoadLibraryA(path);
    Check(module != nullptr, "LoadLibraryA of the probe module", path);
    if (!module) return 1;
    auto init = reinterpret_cast<InitFunc>(GetProcAddress(module, "ovcInit"));
    auto exit = reinterpret_cast<ExitFunc>(GetProcAddress(module, "ovcExit"));
    gLastCall = reinterpret_cast<LastCallFunc>(GetProcAddress(module, "ProbeLastCall"));
    auto fill = reinterpret_cast<FillRecordsFunc>(GetProcAddress(module, "ProbeFillRecords"));
    Check(init && exit && gLastCall && fill, "the probe's exports, found by GetProcAddress");
    if (!init || !exit || !gLastCall || !fill) return 1;

    // The object is a VESSEL2: the table's pointer first, then the VESSEL part, whose
    // pointer ovcInit answers: the handle, the flight model and the version 1.
    Handle handle = reinterpret_cast<Handle>(0x5151);
    unsigned char* vessel = static_cast<unsigned char*>(init(handle, 1));
    Check(vessel != nullptr, "ovcInit gives a vessel");
    if (!vessel) return 1;
    Check(Get<Handle>(vessel, 0) == handle && Get<short>(vessel, sizeof(void*)) == 1 &&
              Get<short>(vessel, sizeof(void*) + 2) == 1,
          "VESSEL: the simulator's record 0, flightmodel, version (1 for VESSEL2)");
    // The VESSEL part lies one pointer behind the object's start, so stepping back by that width
    // reaches the table pointer that Slot reads.
    void* object = vessel - sizeof(void*);
    CallEverySlot(object);
    CheckRecords(fill);
    // The exit function gets the pointer that ovcInit gave, not the adjusted one, and must run
    // before FreeLibrary unmaps its code.
    exit(vessel);
    FreeLibrary(module);
    Write(gFailures ? "ABI probe: FAILED\n" : "ABI probe: every check holds\n");
    return gFailures ? 1 : 0;
}
