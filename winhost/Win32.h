// The few Windows calls of the stand-in simulator, declared here because it is built in
// the simulator's ABI without a C runtime or Windows SDK headers (kernel32.def gives their
// import library).
#pragma once

#if defined(_M_IX86)
#define WIN32_CALL __stdcall
#else
#define WIN32_CALL
#endif

extern "C" {
__declspec(dllimport) void* WIN32_CALL LoadLibraryA(const char* fileName);
__declspec(dllimport) void* WIN32_CALL GetProcAddress(void* module, const char* procName);
__declspec(dllimport) int WIN32_CALL FreeLibrary(void* module);
__declspec(dllimport) void WIN32_CALL ExitProcess(unsigned int exitCode);
__declspec(dllimport) const char* WIN32_CALL GetCommandLineA();
__declspec(dllimport) void* WIN32_CALL GetStdHandle(unsigned long stdHandle);
__declspec(dllimport) int WIN32_CALL WriteFile(void* file, const void* buffer, unsigned long size,
                                               unsigned long* written, void* overlapped);
}

namespace win32 {
constexpr unsigned long kStdError = static_cast<unsigned long>(-12);
}
