// Linux and Windows forms of the host's system calls.
#include "sim/OsCalls.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <direct.h>
#include <windows.h>
#else
#include "platform/Bitmap.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace sim::os {

#ifdef _WIN32
void* OpenLibrary(const char* nativePath) {
    return reinterpret_cast<void*>(LoadLibraryA(nativePath));
}

// Call it straight after a failed OpenLibrary, since GetLastError holds only the calling thread's
// latest code.
std::string LibraryError(const std::string& nativePath) {
    return "cannot load " + nativePath + ": error " + std::to_string(GetLastError());
}

void* FindSymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) {
    if (library) FreeLibrary(static_cast<HMODULE>(library));
}

std::string CanonicalPath(const std::string& path) {
    // Access 0 asks for metadata only, and sharing everything lets the open succeed beside other
    // users of the file. FILE_FLAG_BACKUP_SEMANTICS is what allows a folder to be opened too.
    HANDLE file =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return path;
    char buffer[4096];
    const DWORD n = GetFinalPathNameByHandleA(file, buffer, sizeof buffer, VOLUME_NAME_DOS);
    CloseHandle(file);
    // The call gives 0 on failure and the size it needs when the buffer is too small; in both
    // cases the buffer holds no path to use.
    if (n == 0 || n >= sizeof buffer) return path;
    // The answer carries the "\\?\" prefix of long paths, which LoadLibraryA does not need.
    const char* start = std::strncmp(buffer, "\\\\?\\", 4) == 0 ? buffer + 4 : buffer;
    return start;
}

std::string CurrentFolder() {
    char buffer[4096];
    return ::_getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

bool ChangeFolder(const std::string& path, std::string* error) {
    if (::_chdir(path.c_str()) == 0) return true;
    if (error) *error = std::strerror(errno);
    return false;
}

bool IsAbsolutePath(const std::string& path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return true;
    return path.size() >= 2 && path[1] == ':';
}

bool BitmapSize(HBITMAP bitmap, int* width, int* height) {
    BITMAP info{};
    // GetObjectA returns the number of bytes it stored, so a handle to another kind of object does
    // not pass as a bitmap.
    if (!bitmap || GetObjectA(bitmap, sizeof info, &info) != sizeof info) return false;
    *width = info.bmWidth;
    *height = info.bmHeight;
    return true;
}
#else
void* OpenLibrary(const char* nativePath) {
    // RTLD_NOW resolves the library's functions here, so a missing one fails the load instead of a
    // later call. RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
    return dlopen(nativePath, RTLD_NOW | RTLD_LOCAL);
}

std::string LibraryError(const std::string& nativePath) {
    // dlerror clears its message when read, so a second call in a row gets null and the fallback
    // text is used.
    const char* reason = dlerror();
    return "cannot load " + nativePath + ": " + (reason ? reason : "unknown error");
}

void* FindSymbol(void* library, const char* name) {
    return dlsym(library, name);
}

void CloseLibrary(void* library) {
    if (library) dlclose(library);
}

std::string CanonicalPath(const std::string& path) {
    char canonical[PATH_MAX];
    // realpath fails when a part of the path does not exist; the caller then gets its own spelling
    // back, which may be relative.
    return ::realpath(path.c_str(), canonical) ? std::string(canonical) : path;
}

std::string CurrentFolder() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

bool ChangeFolder(const std::string& path, std::string* error) {
    if (::chdir(path.c_str()) == 0) return true;
    if (error) *error = std::strerror(errno);
    return false;
}

bool IsAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

bool BitmapSize(HBITMAP bitmap, int* width, int* height) {
    // On this platform the handle is a pointer to the bitmap structure itself. For null, width and
    // height are left as they were.
    if (!bitmap) return false;
    *width = bitmap->width;
    *height = bitmap->height;
    return true;
}
#endif

} // namespace sim::os
