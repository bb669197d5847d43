// The few Windows calls of the stand-in simulator, declared here because it is built in
// the simulator's ABI without a C runtime or Windows SDK headers (kernel32.def gives their
// import library).
#pragma once

extern "C" {
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* fileName);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* procName);
__declspec(dllimport) int __stdcall FreeLibrary(void* module);
__declspec(dllimport) void __stdcall ExitProcess(unsigned int exitCode);
__declspec(dllimport) const char* __stdcall GetCommandLineA();
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long stdHandle);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* buffer, unsigned long size,
                                              unsigned long* written, void* overlapped);
}

namespace win32 {
constexpr unsigned long kStdError = static_cast<unsigned long>(-12);
}
