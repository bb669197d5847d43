// What the bytes a terminal sends mean as simulator keys. A terminal has no key-up events
// and no modifier state of its own, so it is read the way a person types:
//   letters a-z are the letter keys, A-Z the same keys with Shift;
//   digits are the digit keys, the shifted digits of a US keyboard (! @ # $ % ^ & * ( ))
//   the digit keys with Shift;
//   control characters are Ctrl with the letter (Ctrl+S is 0x13), except Tab (0x09),
//   Enter (0x0D, 0x0A) and Backspace (0x08, 0x7F);
//   "+" and "-" are the numpad plus and minus keys, as are the numpad's own sequences in
//   application keypad mode;
//   escape sequences give the arrows, F1-F12 (xterm, VT220 and Linux console forms) and
//   their modifiers; ESC before another key is Alt with that key;
//   ESC alone, with nothing after it in time, is the Escape key;
//   Page Up and Page Down are no simulator keys; they are reported as `page`.
// Header only, so that the tests can read it without the runner.
#pragma once

#include "simapi/SimulatorInterface.h"

#include <cstddef>

namespace runner {

struct TerminalKey {
    unsigned code = 0; // OAPI_KEY_ code; 0 when the bytes name no simulator key
    bool shift = false, ctrl = false, alt = false;
    char text = 0; // the printable character typed, for prompt lines; 0 for none
    int page = 0;  // -1 Page Up, +1 Page Down (no simulator key: the session scrolls)
};

namespace terminalkeys {

inline unsigned LetterCode(char lower) {
    static const unsigned kLetters[26] = {
        OAPI_KEY_A, OAPI_KEY_B, OAPI_KEY_C, OAPI_KEY_D, OAPI_KEY_E, OAPI_KEY_F, OAPI_KEY_G,
        OAPI_KEY_H, OAPI_KEY_I, OAPI_KEY_J, OAPI_KEY_K, OAPI_KEY_L, OAPI_KEY_M, OAPI_KEY_N,
        OAPI_KEY_O, OAPI_KEY_P, OAPI_KEY_Q, OAPI_KEY_R, OAPI_KEY_S, OAPI_KEY_T, OAPI_KEY_U,
        OAPI_KEY_V, OAPI_KEY_W, OAPI_KEY_X, OAPI_KEY_Y, OAPI_KEY_Z};
    return kLetters[lower - 'a'];
}

inline unsigned DigitCode(char digit) {
    static const unsigned kDigits[10] = {OAPI_KEY_0, OAPI_KEY_1, OAPI_KEY_2, OAPI_KEY_3,
                                         OAPI_KEY_4, OAPI_KEY_5, OAPI_KEY_6, OAPI_KEY_7,
                                         OAPI_KEY_8, OAPI_KEY_9};
    return kDigits[digit - '0'];
}

// One byte that is not the start of an escape sequence.
inline TerminalKey SingleByte(unsigned char c) {
    TerminalKey key;
    if (c >= 0x20 && c < 0x7F) key.text = static_cast<char>(c);
    static const char kShiftedDigits[] = ")!@#$%^&*("; // Shift+0 .. Shift+9
    if (c >= 'a' && c <= 'z') {
        key.code = LetterCode(static_cast<char>(c));
    } else if (c >= 'A' && c <= 'Z') {
        key.code = LetterCode(static_cast<char>(c - 'A' + 'a'));
        key.shift = true;
    } else if (c >= '0' && c <= '9') {
        key.code = DigitCode(static_cast<char>(c));
    } else if (c == '\r' || c == '\n') {
        key.code = OAPI_KEY_RETURN;
    } else if (c == '\t') {
        key.code = OAPI_KEY_TAB;
    } else if (c == 0x7F || c == 0x08) {
        key.code = OAPI_KEY_BACK;
    } else if (c == 0x1B) {
        key.code = OAPI_KEY_ESCAPE;
    } else if (c >= 0x01 && c <= 0x1A) {
        key.code = LetterCode(static_cast<char>(c - 1 + 'a'));
        key.ctrl = true;
    } else if (c == ' ') {
        key.code = OAPI_KEY_SPACE;
    } else if (c == '+') {
        key.code = OAPI_KEY_ADD;
    } else if (c == '-') {
        key.code = OAPI_KEY_SUBTRACT;
    } else if (c == '=') {
        key.code = OAPI_KEY_EQUALS;
    } else {
        for (int d = 0; d < 10; ++d)
            if (c == static_cast<unsigned char>(kShiftedDigits[d])) {
                key.code = DigitCode(static_cast<char>('0' + d));
                key.shift = true;
            }
    }
    return key;
}

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
inline void ApplyModifier(int parameter, TerminalKey* key) {
    if (parameter < 2) return;
    const int bits = parameter - 1;
    key->shift = (bits & 1) != 0;
    key->alt = (bits & 2) != 0;
    key->ctrl = (bits & 4) != 0;
}

inline unsigned FunctionKeyByNumber(int number) {
    switch (number) {
    case 11:
        return OAPI_KEY_F1;
    case 12:
        return OAPI_KEY_F2;
    case 13:
        return OAPI_KEY_F3;
    case 14:
        return OAPI_KEY_F4;
    case 15:
        return OAPI_KEY_F5;
    case 17:
        return OAPI_KEY_F6;
    case 18:
        return OAPI_KEY_F7;
    case 19:
        return OAPI_KEY_F8;
    case 20:
        return OAPI_KEY_F9;
    case 21:
        return OAPI_KEY_F10;
    case 23:
        return OAPI_KEY_F11;
    case 24:
        return OAPI_KEY_F12;
    default:
        return 0; // Insert, Delete, Page Up/Down and others: no station key
    }
}

inline unsigned FinalLetterKey(char final) {
    switch (final) {
    case 'A':
        return OAPI_KEY_UP;
    case 'B':
        return OAPI_KEY_DOWN;
    case 'C':
        return OAPI_KEY_RIGHT;
    case 'D':
        return OAPI_KEY_LEFT;
    case 'P':
        return OAPI_KEY_F1;
    case 'Q':
        return OAPI_KEY_F2;
    case 'R':
        return OAPI_KEY_F3;
    case 'S':
        return OAPI_KEY_F4;
    default:
        return 0;
    }
}

// The numpad in application keypad mode: ESC O and one letter.
inline unsigned KeypadKey(char final) {
    switch (final) {
    case 'k':
        return OAPI_KEY_ADD;
    case 'm':
        return OAPI_KEY_SUBTRACT;
    case 'M':
        return OAPI_KEY_RETURN;
    default:
        if (final >= 'p' && final <= 'y') return DigitCode(static_cast<char>('0' + final - 'p'));
        return FinalLetterKey(final);
    }
}

} // namespace terminalkeys

// Decodes the first key of `bytes`. Answers the number of bytes it takes, or 0 when the
// bytes are the start of a longer sequence and more may still come; with `final` set
// (nothing more came in time) the start of a sequence is decoded as far as it goes.
inline size_t DecodeTerminalKey(const char* bytes, size_t length, bool final, TerminalKey* key) {
    using namespace terminalkeys;
    *key = TerminalKey{};
    if (length == 0) return 0;
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    if (first >= 0x80) {
        // A character beyond ASCII: taken whole, and no key.
        size_t n = 1;
        while (n < length && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80 && n < 4)
            ++n;
        return n;
    }
    if (first != 0x1B) {
        *key = SingleByte(first);
        return 1;
    }
    if (length == 1) {
        if (!final) return 0;
        *key = SingleByte(first); // Escape
        return 1;
    }
    const char introducer = bytes[1];
    if (introducer == 'O') {
        if (length < 3) {
            if (!final) return 0;
            *key = SingleByte('O'); // Alt+Shift+O
            key->alt = true;
            key->text = 0;
            return 2;
        }
        key->code = KeypadKey(bytes[2]);
        return 3;
    }
    if (introducer == '[') {
        // Linux console function keys: ESC [ [ A .. E are F1 .. F5.
        if (length >= 3 && bytes[2] == '[') {
            if (length < 4) return final ? 3 : 0;
            const char f = bytes[3];
            if (f >= 'A' && f <= 'E') {
                static const unsigned kConsole[5] = {OAPI_KEY_F1, OAPI_KEY_F2, OAPI_KEY_F3,
                                                     OAPI_KEY_F4, OAPI_KEY_F5};
                key->code = kConsole[f - 'A'];
            }
            return 4;
        }
        // CSI: parameters (digits and ";"), then one final byte.
        int parameters[4] = {0, 0, 0, 0};
        int count = 0;
        size_t i = 2;
        for (; i < length; ++i) {
            const char c = bytes[i];
            if (c >= '0' && c <= '9') {
                if (count == 0) count = 1;
                if (count <= 4 && parameters[count - 1] < 10000)
                    parameters[count - 1] = parameters[count - 1] * 10 + (c - '0');
            } else if (c == ';') {
                if (count == 0) count = 1;
                ++count;
            } else if (c >= 0x20 && c <= 0x3F) {
                // other parameter or intermediate bytes: read past them
            } else {
                break;
            }
        }
        if (i >= length) return final ? length : 0;
        const char finalByte = bytes[i];
        if (finalByte == '~') {
            key->code = FunctionKeyByNumber(parameters[0]);
            if (parameters[0] == 5) key->page = -1;
            if (parameters[0] == 6) key->page = 1;
        } else {
            key->code = FinalLetterKey(finalByte);
        }
        if (key->code != 0 && count >= 2) ApplyModifier(parameters[1], key);
        return i + 1;
    }
    // ESC and another key: that key with Alt.
    size_t taken = DecodeTerminalKey(bytes + 1, length - 1, final, key);
    if (taken == 0) return 0;
    key->alt = true;
    key->text = 0;
    return taken + 1;
}

} // namespace runner
