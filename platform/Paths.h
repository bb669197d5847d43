// Path resolution for every file the module or the host opens. Paths are written the
// Windows way, relative to the simulator's working folder ("config\vessels\X.cfg").
// The resolver turns them into native paths: backslashes become the native separator,
// each component that does not exist as written is matched without regard to case,
// and on Linux a module file "X.dll" is found as "X.so". Outside input never steers a
// path out of the installation: "..", a drive or a leading separator is refused.
#pragma once

#include <cstddef>
#include <cstdio>

namespace platform {

// Writes the native path for `path` into `out`. Returns false when the path is refused
// or does not fit. A last component that does not exist is kept as written, so a file
// can be created; folders before it are matched as far as they exist.
bool ResolvePath(const char* path, char* out, size_t outSize);

// fopen/remove through the resolver; a refused path behaves as a missing file.
FILE* OpenFile(const char* path, const char* mode);
int RemoveFile(const char* path);
bool FileExists(const char* path);

} // namespace platform
