// Search for files by pattern, as the Windows file search does: a folder and a last
// component with "*" and "?" wildcards, matched without regard to case. On Windows the
// real calls are used; elsewhere these stand in for them with the same names.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include "simapi/WinTypes.h"

typedef void* HANDLE;
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(-1))
#define MAX_PATH 260

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    DWORD nFileSizeLow;
    char cFileName[MAX_PATH];
};

// Searches are held in a small fixed pool; a search that finds nothing holds none.
HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE search);
#endif
