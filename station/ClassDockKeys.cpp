// The table of the station's dock keys and their spelling.
#include "station/ClassDockKeys.h"

#include "platform/BoundedText.h"

#include <cctype>

// Spells a dock key from a dock number and a part, and takes such a text apart again, both through
// one table. FormatDockKey indexes the table by enum value, so the rows must keep the enum's
// order; ParseDockKey searches it by name.
const DockKeyPart kDockKeyParts[static_cast<int>(DockKey::Count)] = {
    {DockKey::AirlockMin, "AirlockMin", 3},
    {DockKey::AirlockMax, "AirlockMax", 3},
    {DockKey::Door, "Door", 3},
    {DockKey::DoorRotation, "DoorRotation", 3},
    {DockKey::Camera, "Camera", 3},
    {DockKey::CameraDirection, "CameraDirection", 3},
    {DockKey::CameraTilt, "CameraTilt", 1},
};

// The key must not be Count, which would index past the table.
size_t FormatDockKey(char* buffer, size_t size, int dock, DockKey key) {
    return platform::FormatText(buffer, size, "%s%i%s", kDockKeyPrefix, dock,
                                kDockKeyParts[static_cast<int>(key)].name);
}

namespace {

bool SameNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    // Equal only if both texts end together, so "Camera" does not match "CameraTilt".
    return *a == *b;
}

} // namespace

bool ParseDockKey(const char* text, int* dock, DockKey* key) {
    *dock = 0;
    *key = DockKey::Count;
    const char* p = text;
    // A text shorter than the prefix fails at its terminating zero, so p never passes the end.
    for (const char* q = kDockKeyPrefix; *q; ++p, ++q)
        if (std::tolower(static_cast<unsigned char>(*p)) !=
            std::tolower(static_cast<unsigned char>(*q)))
            return false;
    int number = 0;
    // A number of more digits than any dock has stays unknown rather than overflow.
    int digits = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p, ++digits)
        if (digits < 6) number = number * 10 + (*p - '0');
    // The prefix alone makes the answer true; "KorvaneDock0Door" leaves dock 0 and key Count.
    if (digits == 0 || digits > 6 || number == 0) return true;
    *dock = number;
    for (const DockKeyPart& part : kDockKeyParts)
        if (SameNoCase(p, part.name)) *key = part.key;
    return true;
}
