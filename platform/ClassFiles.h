// Where the simulator looks for a vessel class's file when it creates a vessel of the
// class: Config\Vessels\<class>.cfg, then Config\<class>.cfg. A class found in neither
// ends the simulator, so the module asks before it creates one.
#pragma once

#include <cstddef>

namespace platform {

// The places, in the simulator's order, as formats of the class name.
constexpr const char* kClassFilePlaces[] = {"Config\\Vessels\\%s.cfg", "Config\\%s.cfg"};
constexpr int kClassFilePlaceCount = sizeof kClassFilePlaces / sizeof kClassFilePlaces[0];

// The path of the class's file at one of the places; false when it does not fit `size`.
bool ClassFilePath(const char* className, int place, char* out, size_t size);
// Whether the class has a file at one of the places.
bool ClassFileExists(const char* className);

} // namespace platform
