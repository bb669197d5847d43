// The station's own keys in its class file: for each docking port, its airlock box, its
// door (where a member leaves) and the dock camera. Named "KorvaneDock" + the dock's
// number as the HUD shows it (from 1) + the key's part, "KorvaneDock2AirlockMin", so
// that none is a key of the simulator's, which reads none of them. The station reads
// them in clbkSetClassCaps through the simulator's item readers; `station-sim check`
// reads them by the same table.
#pragma once

#include <cstddef>

constexpr const char* kDockKeyPrefix = "KorvaneDock";

enum class DockKey : int {
    AirlockMin,      // x y z: the box's lowest corner, metres, station frame
    AirlockMax,      // x y z: its highest corner
    Door,            // x y z: where a member on EVA starts
    DoorRotation,    // x y z radians: how the door turns him
    Camera,          // x y z: the dock camera's place
    CameraDirection, // x y z: where it looks, as given (not normalised)
    CameraTilt,      // radians
    Count,
};

struct DockKeyPart {
    DockKey key;
    const char* name; // what follows the dock's number
    int numbers;      // 3 for a vector, 1 for a number
};

extern const DockKeyPart kDockKeyParts[static_cast<int>(DockKey::Count)];

// "KorvaneDock" + dock (from 1) + the part's name, cut to the buffer.
size_t FormatDockKey(char* buffer, size_t size, int dock, DockKey key);

// What a key of the file names: its dock (from 1) and part. False when the key does not
// begin with the prefix, without regard to case as the simulator matches keys; then
// *dock is 0 when no number follows it, and *key is Count when what follows the number
// is no part of the table.
bool ParseDockKey(const char* text, int* dock, DockKey* key);
