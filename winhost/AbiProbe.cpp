// The ABI probe run: the simulator's view of a module, written out without the project's
// declarations of the tables or the records. Slot i of VESSEL3's table (VESSEL2's 28
// callbacks, then VESSEL3's 7) is called as the simulator calls it, with its own types,
// and must reach the callback of that name in the probe module with the arguments given;
// the HUD callback gets a Sketchpad of the simulator's layout, whose slots 1 to 12 the
// probe calls through simapi/'s declaration, each of which must reach its own member with
// its arguments and bring its answer back; the records the probe fills by member names
// are read at the simulator's byte offsets. A callback moved in simapi/VesselInterface.h, a
// Sketchpad member moved in simapi/Sketchpad.h, or a record laid out otherwise, makes this
// run fail.
#include "winhost/AbiProbe.h"

#include "winhost/Win32.h"

namespace {

#if defined(_M_IX86)
// On 32-bit x86, Microsoft's member functions take the object in the register ecx and the other
// arguments on the stack, which a plain function pointer must state with __thiscall. 64-bit
// Windows has a single convention with the object as ordinary first argument, so the macro is
// empty there.
#define SIM_THISCALL __thiscall
#else
#define SIM_THISCALL
#endif

typedef void* Handle;
// Slots 26 and 34 take this by reference, which is passed as an address, so the two sides need to
// agree only on three doubles in 24 bytes.
struct Vector3 {
    double x, y, z;
};

// The HUD record as the simulator writes it: W 0, H 4, CX 8, CY 12, Scale 16, Markersize 24.
struct alignas(8) HudSpec {
    // Markersize ends at byte 28; the last four bytes are padding, since the double at 16 makes
    // the record's size a multiple of 8.
    unsigned char bytes[32];
};

// Check counts up here and nothing resets it, so RunAbiProbe's closing line and exit code cover
// the whole run.
int gFailures = 0;

// Counts the length itself and hands the bytes straight to WriteFile, so that no C runtime is
// needed. No newline is added.
void Write(const char* text) {
    unsigned long n = 0, written = 0;
    while (text[n])
        ++n;
    WriteFile(GetStdHandle(win32::kStdError), text, n, &written, nullptr);
}

// The loop stops at the first difference or at the end of a, and the characters reached then
// decide: "ab" against "abc" ends on 0 against 'c' and is unequal. Neither pointer may be null.
bool Same(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A failure is counted and does not end the run, so the checks after it still report. The detail
// is written whatever the outcome; callers that want it only on failure pass null otherwise.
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

// The offset must suit T's alignment and leave room for all of T, as nothing is checked here.
// HudSpec is aligned to 8 for the double at 16.
template <typename T> void Put(unsigned char* bytes, int offset, T value) {
    *reinterpret_cast<T*>(bytes + offset) = value;
}

// T must have the width of the simulator's field: a flag read as a double would take in its
// neighbour too.
template <typename T> T Get(const unsigned char* bytes, int offset) {
    return *reinterpret_cast<const T*>(bytes + offset);
}

// A text put together without a C runtime.
class Line {
  public:
    void Clear() {
        n_ = 0;
        text_[0] = 0;
    }
    // Text beyond 511 characters is dropped without a sign, and the result still ends in 0. The
    // Sketchpad calls recorded in one run take a little over 200.
    Line& Add(const char* text) {
        while (*text && n_ < kChars - 1)
            text_[n_++] = *text++;
        text_[n_] = 0;
        return *this;
    }
    // The digits come out lowest first and are copied back in reverse: 0x10c gives c, 0, 1 and is
    // written as 10c. The do loop runs at least once, so 0 is written as "0"; 16 digits hold any
    // 64-bit value.
    Line& Hex(unsigned long long value) {
        char digits[17];
        int k = 0;
        do {
            digits[k++] = "0123456789abcdef"[value % 16];
            value /= 16;
        } while (value && k < 16);
        while (k > 0 && n_ < kChars - 1)
            text_[n_++] = digits[--k];
        text_[n_] = 0;
        return *this;
    }
    // Works like Hex with base 10, after writing the sign: 312 gives 2, 1, 3 and is written as
    // 312.
    Line& Int(int value) {
        if (value < 0) {
            Add("-");
            value = -value;
        }
        char digits[12];
        int k = 0;
        do {
            digits[k++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value && k < 11);
        while (k > 0 && n_ < kChars - 1)
            text_[n_++] = digits[--k];
        text_[n_] = 0;
        return *this;
    }
    const char* Text() const { return text_; }

  private:
    static constexpr int kChars = 512;
    char text_[kChars] = {};
    int n_ = 0;
};

// The simulator's Sketchpad as far as slot 12, in its own order: the destructor takes
// slot 0 of Microsoft's table. Each member writes its slot, its name and its arguments,
// and answers a value that tells it apart.
class ProbeSketchpad {
  public:
    // The order of declaration from here on is the order of the table, so a virtual member
    // inserted, removed or moved shifts the slots behind it. The class deliberately stands apart
    // from the project's Sketchpad, as deriving from it would take over the very order under test.
    virtual ~ProbeSketchpad() {}
    virtual void* SetFont(void* font) { return Note(1, "SetFont", font, 0x401); }
    virtual void* SetPen(void* pen) { return Note(2, "SetPen", pen, 0x402); }
    virtual void* SetBrush(void* brush) { return Note(3, "SetBrush", brush, 0x403); }
    // The members without a result are proved by their entry in calls alone; the others also by
    // their answer, which the probe reports back in slot 32's text.
    virtual void SetTextAlign(int tah, int tav) {
        calls.Add("4 SetTextAlign ").Int(tah).Add(" ").Int(tav).Add("|");
    }
    virtual unsigned long SetTextColor(unsigned long col) {
        calls.Add("5 SetTextColor ").Hex(col).Add("|");
        return 0x405;
    }
    virtual unsigned long SetBackgroundColor(unsigned long col) {
        calls.Add("6 SetBackgroundColor ").Hex(col).Add("|");
        return 0x406;
    }
    virtual void SetBackgroundMode(int mode) {
        calls.Add("7 SetBackgroundMode ").Int(mode).Add("|");
    }
    virtual unsigned long GetCharSize() {
        calls.Add("8 GetCharSize|");
        return 0x408;
    }
    // Writes str up to its terminating 0 whatever len says; len is recorded as a number of its
    // own.
    virtual unsigned long GetTextWidth(const char* str, int len) {
        calls.Add("9 GetTextWidth ").Add(str).Add(" ").Int(len).Add("|");
        return 0x409;
    }
    virtual void SetOrigin(int x, int y) {
        calls.Add("10 SetOrigin ").Int(x).Add(" ").Int(y).Add("|");
    }
    // The two answers go out through the pointers and come back in the probe's report as 410 and
    // 411, so swapped pointers would show.
    virtual void GetOrigin(int* x, int* y) const {
        *x = 0x410;
        *y = 0x411;
        calls.Add("11 GetOrigin|");
    }
    virtual bool Text(int x, int y, const char* str, int len) {
        calls.Add("12 Text ").Int(x).Add(" ").Int(y).Add(" ").Add(str).Add(" ").Int(len).Add("|");
        return true;
    }

    mutable Line calls; // GetOrigin, a const member, writes here too

  private:
    // Writes one entry, such as "1 SetFont 301|", and turns the answer into a pointer. These
    // pointers are only compared as numbers, and the bar keeps neighbouring entries apart.
    void* Note(int slot, const char* name, void* value, unsigned long long answer) {
        calls.Int(slot).Add(" ").Add(name).Add(" ").Hex(
            reinterpret_cast<unsigned long long>(value));
        calls.Add("|");
        return reinterpret_cast<void*>(answer);
    }
};

// The exported functions use the compiler's default C convention, unlike the table's callbacks,
// which need SIM_THISCALL.
typedef const char* (*LastCallFunc)();
typedef void* (*InitFunc)(Handle hVessel, int flightmodel);
// Takes the pointer that InitFunc answered, which lies one pointer behind the start of the object.
typedef void (*ExitFunc)(void* vessel);
typedef void (*FillRecordsFunc)(void* mt, void* vs, void* vs2);

// Set by RunAbiProbe once the export is found. Expect calls it unchecked, so it must be set before
// CallEverySlot runs.
LastCallFunc gLastCall = nullptr;

// The function in slot `slot` of the object's table, as the simulator calls it.
template <typename Fn> Fn Slot(void* object, int slot) {
    // The first word of the object is the address of its table. The slot is not checked against
    // the table's length, and Fn must name the object as its first parameter, as the call supplies
    // it by hand.
    void** table = *static_cast<void***>(object);
    return reinterpret_cast<Fn>(table[slot]);
}

// Compares the probe's record of its latest call with the expected text, so it has to follow the
// call directly. The check is named after slot and callback, for instance "slot 26
// clbkVCMouseEvent"; the recorded text is added only when it differs.
void Expect(int slot, const char* expected) {
    const char* got = gLastCall();
    char what[64] = "slot ";
    int n = 5;
    // Writes at most two digits, which covers slots 0 to 99.
    if (slot >= 10) what[n++] = static_cast<char>('0' + slot / 10);
    what[n++] = static_cast<char>('0' + slot % 10);
    what[n++] = ' ';
    // Copies the callback's name only, up to the first space; the limit of 62 keeps room for the
    // closing 0.
    for (const char* c = expected; *c && *c != ' ' && n < 62; ++c)
        what[n++] = *c;
    what[n] = 0;
    Check(Same(got, expected), what, Same(got, expected) ? nullptr : got);
}

// Arguments are chosen to differ within a call and mostly between calls, so a shifted slot, a
// swapped pair or an argument of the wrong width changes the recorded text. Handles are mere
// numbers, recorded in hexadecimal: 0x101 appears as 101.
void CallEverySlot(void* v) {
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
    // These fractions are exact in binary, so their recorded text has no rounding to allow for.
    Slot<void(SIM_THISCALL*)(void*, double, double, double)>(v, 6)(v, 1.5, 2.25, 3.125);
    Expect(6, "clbkPreStep 1.5 2.25 3.125");
    Slot<void(SIM_THISCALL*)(void*, double, double, double)>(v, 7)(v, 4.5, 5.25, 6.125);
    Expect(7, "clbkPostStep 4.5 5.25 6.125");
    // The results are kept and judged together at the end, while the arguments are checked at
    // once.
    const bool played = Slot<bool(SIM_THISCALL*)(void*, double, double, const char*, const char*)>(
        v, 8)(v, 7.5, 8.25, "type", "event");
    Expect(8, "clbkPlaybackEvent 7.5 8.25 type event");
    Slot<void(SIM_THISCALL*)(void*, Handle, int)>(v, 9)(v, reinterpret_cast<Handle>(0x10a), 11);
    Expect(9, "clbkVisualCreated 10a 11");
    Slot<void(SIM_THISCALL*)(void*, Handle, int)>(v, 10)(v, reinterpret_cast<Handle>(0x10b), 12);
    Expect(10, "clbkVisualDestroyed 10b 12");
    // Filled by offset, not by member name, so the probe finds these values only if its own record
    // has the simulator's layout. Slots 11, 32 and 33 all get this one.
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
    // This argument is recorded in hexadecimal, whereas the two sizes given to slot 31 are
    // recorded in decimal.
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
    // Whole numbers tell x, y and z apart, so a component read from the wrong offset shows in the
    // text.
    Vector3 p{1, 2, 3};
    const bool vcMouse = Slot<bool(SIM_THISCALL*)(void*, int, int, Vector3&)>(v, 26)(v, 31, 32, p);
    Expect(26, "clbkVCMouseEvent 31 32 1 2 3");
    const bool vcRedraw = Slot<bool(SIM_THISCALL*)(void*, int, int, Handle)>(v, 27)(
        v, 33, 34, reinterpret_cast<Handle>(0x121));
    Expect(27, "clbkVCRedrawEvent 33 34 121");
    // Slots 28, 29 and 32 bear names already used by slots 23, 24 and 11. The extra or different
    // last argument in the recorded text shows which of the two was reached.
    const bool mouse3 = Slot<bool(SIM_THISCALL*)(void*, int, int, int, int, void*)>(v, 28)(
        v, 35, 36, 37, 38, reinterpret_cast<void*>(0x127));
    Expect(28, "clbkPanelMouseEvent 35 36 37 38 127");
    const bool redraw3 = Slot<bool(SIM_THISCALL*)(void*, int, int, Handle, void*)>(v, 29)(
        v, 39, 40, reinterpret_cast<Handle>(0x12a), reinterpret_cast<void*>(0x22a));
    Expect(29, "clbkPanelRedrawEvent 39 40 12a 22a");
    const int generic = Slot<int(SIM_THISCALL*)(void*, int, int, void*)>(v, 30)(
        v, 42, 43, reinterpret_cast<void*>(0x12c));
    Expect(30, "clbkGeneric 42 43 12c");
    const bool panel2d =
        Slot<bool(SIM_THISCALL*)(void*, int, Handle, unsigned long, unsigned long)>(v, 31)(
            v, 44, reinterpret_cast<Handle>(0x12d), 1024, 768);
    Expect(31, "clbkLoadPanel2D 44 12d 1024 768");
    // Must stay alive until its calls are compared below; it starts with an empty record, so the
    // text holds slot 32's calls and nothing else.
    ProbeSketchpad skp;
    const bool hud =
        Slot<bool(SIM_THISCALL*)(void*, int, const void*, void*)>(v, 32)(v, 2, &hps, &skp);
    // Behind the HUD record come the answers of ProbeSketchpad as the probe received them: 401 to
    // 403 from the pointer members, 405 to 409 from the numeric ones, 410 and 411 from GetOrigin
    // and 1 from Text.
    Expect(32, "clbkDrawHUD 2 640 480 320 240 240.5 12 sketchpad 401 402 403 405 406 408 409 "
               "410 411 1");
    const char* expectedCalls =
        "1 SetFont 301|2 SetPen 302|3 SetBrush 303|4 SetTextAlign 2 2|5 SetTextColor 305|"
        "6 SetBackgroundColor 306|7 SetBackgroundMode 1|8 GetCharSize|9 GetTextWidth width 3|"
        "10 SetOrigin 310 311|11 GetOrigin|12 Text 312 313 text 4|";
    Check(Same(skp.calls.Text(), expectedCalls),
          "Sketchpad slots 1 to 12, called by the probe's clbkDrawHUD",
          Same(skp.calls.Text(), expectedCalls) ? nullptr : skp.calls.Text());
    Slot<void(SIM_THISCALL*)(void*, int, const void*, Handle)>(v, 33)(
        v, 3, &hps, reinterpret_cast<Handle>(0x131));
    Expect(33, "clbkRenderHUD 3 640 480 131");
    const Vector3 flux{1.5, 2.5, 3.5};
    // Starting from zero, a callback that writes nothing, or writes to the wrong reference, fails
    // the check below, which expects 3, 5, 7 for the force and 7, 8, 9 for the point.
    Vector3 force{0, 0, 0}, at{0, 0, 0};
    Slot<void(SIM_THISCALL*)(void*, const Vector3&, Vector3&, Vector3&)>(v, 34)(v, flux, force, at);
    Expect(34, "clbkGetRadiationForce 1.5 2.5 3.5");
    Check(force.x == 3 && force.y == 5 && force.z == 7 && at.x == 7 && at.y == 8 && at.z == 9,
          "clbkGetRadiationForce fills the force and its point");
    // VESSEL2's 28 callbacks and VESSEL3's 7 fill slots 0 to 34, so the probe's own first virtual
    // function must land in 35. An extra callback declared in either class would push it further.
    const int own = Slot<int(SIM_THISCALL*)(void*, int)>(v, 35)(v, 41);
    Expect(35, "ProbeOwnSlot 41");
    // One check covers all of these, so a failure does not tell which callback answered false.
    Check(played && cockpit && panel && mouse && redraw && vc && vcMouse && vcRedraw && mouse3 &&
              redraw3 && panel2d && hud,
          "bool results of the probe's callbacks");
    Check(direct == 21 && buffered == 22 && generic == 23 && own == 42,
          "int results of the probe's callbacks");
}

// A record's bytes at the simulator's size, with a guard behind it.
template <int Size> struct Record {
    // The alignment suits the doubles inside. A byte the probe leaves unwritten stays 0xee and so
    // cannot pass for an expected value.
    alignas(8) unsigned char bytes[Size + 16];
    Record() {
        for (unsigned char& b : bytes)
            b = 0xee;
    }
    // A write up to 16 bytes past Size changes the guard, which betrays a record that is longer in
    // the probe than in the simulator.
    bool GuardIntact() const {
        for (int i = Size; i < Size + 16; ++i)
            if (bytes[i] != 0xee) return false;
        return true;
    }
};

void CheckRecords(FillRecordsFunc fill) {
    // Pointers are the only fields whose width differs between the two targets; the offsets behind
    // them move with their size and the padding they need.
    constexpr bool k64 = sizeof(void*) == 8;
    constexpr int kPtr = sizeof(void*);
    Record<64> mt;
    Record<k64 ? 504 : 496> vs;
    Record<k64 ? 208 : 176> vs2;
    // The probe gets bare addresses and no sizes, so the arrays must already have the simulator's
    // sizes for this target.
    fill(mt.bytes, vs.bytes, vs2.bytes);

    // Of each vector the first and last components are read, here at 0 and 16, which fixes both
    // its start and its length.
    Check(
        Get<double>(mt.bytes, 0) == 1 && Get<double>(mt.bytes, 16) == 3 &&
            Get<double>(mt.bytes, 24) == 4 && Get<double>(mt.bytes, 40) == 6 &&
            Get<float>(mt.bytes, 48) == 7.5f && Get<int>(mt.bytes, 52) == 8 &&
            Get<int>(mt.bytes, 56) == 9 && Get<int>(mt.bytes, 60) == 2 && mt.GuardIntact(),
        "MESHGROUP_TRANSFORM: ref 0, axis 24, angle 48, nmesh 52, ngrp 56, transform 60, size 64");

    // With 8-byte pointers, rbody at 120 puts base at 128 and port at 136; with 4-byte ones they
    // are at 124 and 128.
    const int vsBase = k64 ? 128 : 124, vsPort = k64 ? 136 : 128, vsStatus = vsPort + 4;
    // The steps are ten entries of 24 bytes, then ten of 8. The flags are ten of 4, so the last is
    // at flag + 36 and the record ends at 464 + 40 = 504, or 456 + 40 = 496.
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
    // A 4-byte count followed by a pointer takes a full pointer's width: on 64-bit, nfuel at 152
    // is padded so that fuel starts at 160, while on 32-bit 144 is followed by 148.
    const int nfuel = hdg + 8, fuel = nfuel + kPtr, nthruster = fuel + kPtr;
    // The last field ends at 204 on 64-bit and 172 on 32-bit, and padding to a multiple of 8 gives
    // the sizes 208 and 176.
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

int RunAbiProbe(const char* path) {
    void* module = LoadLibraryA(path);
    Check(module != nullptr, "LoadLibraryA of the probe module", path);
    if (!module) return 1;
    auto init = reinterpret_cast<InitFunc>(GetProcAddress(module, "ovcInit"));
    auto exit = reinterpret_cast<ExitFunc>(GetProcAddress(module, "ovcExit"));
    gLastCall = reinterpret_cast<LastCallFunc>(GetProcAddress(module, "ProbeLastCall"));
    auto fill = reinterpret_cast<FillRecordsFunc>(GetProcAddress(module, "ProbeFillRecords"));
    // The run stops if one is missing, since everything after this calls through these four
    // pointers.
    Check(init && exit && gLastCall && fill, "the probe's exports, found by GetProcAddress");
    if (!init || !exit || !gLastCall || !fill) return 1;

    // The object is a VESSEL3: the table's pointer first, then the VESSEL part, whose
    // pointer ovcInit answers: the handle, the flight model and the version 2.
    Handle handle = reinterpret_cast<Handle>(0x5151);
    // The handle and flight model 1 are read back from the answered record below, which shows that
    // ovcInit passed them on to VESSEL's constructor.
    unsigned char* vessel = static_cast<unsigned char*>(init(handle, 1));
    Check(vessel != nullptr, "ovcInit gives a vessel");
    if (!vessel) return 1;
    Check(Get<Handle>(vessel, 0) == handle && Get<short>(vessel, sizeof(void*)) == 1 &&
              Get<short>(vessel, sizeof(void*) + 2) == 2,
          "VESSEL: the simulator's record 0, flightmodel, version (2 for VESSEL3)");
    // Steps back over the table's pointer to the start of the object, which is what the slots
    // expect as their object.
    void* object = vessel - sizeof(void*);
    CallEverySlot(object);
    CheckRecords(fill);
    // ovcExit gets the pointer that ovcInit answered, not the object's start. It comes after the
    // last slot call, and before FreeLibrary, which may unmap the code that exit, fill and
    // gLastCall point to.
    exit(vessel);
    FreeLibrary(module);
    Write(gFailures ? "ABI probe: FAILED\n" : "ABI probe: every check holds\n");
    // Answers 1 however many checks failed, so the count never reaches the exit code.
    return gFailures ? 1 : 0;
}
