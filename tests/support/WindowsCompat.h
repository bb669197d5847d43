// The POSIX calls that the tests use and MinGW's runtime lacks, for the Windows build of
// the tests; cmake/Windows.cmake includes this header ahead of every test source there.
#pragma once

#ifdef _WIN32
#include <cerrno>
#include <cstring>
#include <ctime>
#include <direct.h>
#include <process.h>

// Makes a new folder named after `pattern`, whose last six characters "XXXXXX" are
// replaced; answers the pattern, or null with errno set.
inline char* mkdtemp(char* pattern) {
    const size_t n = pattern ? std::strlen(pattern) : 0;
    if (n < 6 || std::strcmp(pattern + n - 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return nullptr;
    }
    static unsigned counter = 0;
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        unsigned long long mix = static_cast<unsigned long long>(_getpid()) * 2654435761ull ^
                                 static_cast<unsigned long long>(std::clock()) << 20 ^
                                 static_cast<unsigned long long>(++counter) * 40503ull;
        for (size_t i = n - 6; i < n; ++i) {
            pattern[i] = kLetters[mix % 36];
            mix /= 36;
        }
        if (_mkdir(pattern) == 0) return pattern;
        if (errno != EEXIST) return nullptr;
    }
    errno = EEXIST;
    return nullptr;
}
#endif
