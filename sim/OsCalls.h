// The few calls of the host that differ between Linux and Windows: loading a library and
// finding a function in it, the working folder, and the size of a bitmap handle.
#pragma once

#include "simapi/WinTypes.h"

#include <string>

namespace sim::os {

// The library at the native path, or null; LibraryError then tells why, when asked at
// once (it reads the system's last error).
void* OpenLibrary(const char* nativePath);
std::string LibraryError(const std::string& nativePath);
void* FindSymbol(void* library, const char* name);
void CloseLibrary(void* library);

// The absolute path of an existing file with links resolved (and on Windows the names
// as spelt on disk), so that two spellings of one file compare equal; else `path`.
std::string CanonicalPath(const std::string& path);

// The working folder, empty when it cannot be told.
std::string CurrentFolder();
// Makes `path` the working folder; false with the reason.
bool ChangeFolder(const std::string& path, std::string* error);
// A path that does not depend on the working folder ("/x"; on Windows also "C:\x", "\\x").
bool IsAbsolutePath(const std::string& path);

// Width and height of a bitmap the module gave; false for none.
bool BitmapSize(HBITMAP bitmap, int* width, int* height);

} // namespace sim::os
