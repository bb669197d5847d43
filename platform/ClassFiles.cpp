// The simulator's search for a vessel class's file.
#include "platform/ClassFiles.h"

#include "platform/Paths.h"

#include <cstdio>

namespace platform {

bool ClassFilePath(const char* className, int place, char* out, size_t size) {
    if (place < 0 || place >= kClassFilePlaceCount) return false;
    const int length = std::snprintf(out, size, kClassFilePlaces[place], className);
    // A length equal to size is already too long, since the terminator needs a place too.
    return length >= 0 && static_cast<size_t>(length) < size;
}

bool ClassFileExists(const char* className) {
    for (int place = 0; place < kClassFilePlaceCount; ++place) {
        char path[512];
        // A path that doesn't fit counts as no file at that place, and the next place is still
        // tried.
        if (ClassFilePath(className, place, path, sizeof path) && FileExists(path)) return true;
    }
    return false;
}

} // namespace platform
