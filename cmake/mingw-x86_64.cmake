# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64), for the
# 64-bit simulator. Programs run under Wine's 64-bit side.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
