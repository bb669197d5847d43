# The Windows form of the build (32-bit, MinGW-w64; see cmake/mingw-i686.cmake): the
# station module as Modules/KorvaneStation.dll with its bitmap resource, the host as a DLL
# with the programs beside it, GoogleTest built from the machine's sources, and every
# test run under the cross-compiling emulator (Wine).
#
# Included from the top-level CMakeLists before any target; the settings that need the
# targets are applied at the end of the top-level directory.

# Keep <windows.h> to what the module and the host use, and its min/max macros out.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX __USE_MINGW_ANSI_STDIO=1)

# GCC 12 at -O3 (the Release build) warns of overlapping copies inside libstdc++'s string
# concatenation that cannot happen (GCC bug 105651); the warning stays off here.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

# Windows finds a program's DLLs in the program's own folder: the host DLL, the programs,
# the test programs and the compiler's runtime DLLs all go into the build folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(gcc_runtime_dll libgcc_s_seh-1.dll)
else()
  set(gcc_runtime_dll libgcc_s_dw2-1.dll)
endif()
foreach(runtime_dll IN ITEMS libstdc++-6.dll ${gcc_runtime_dll} libwinpthread-1.dll)
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
    OUTPUT_VARIABLE runtime_dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_dll_path}" OR NOT EXISTS "${runtime_dll_path}")
    message(FATAL_ERROR "The compiler's runtime ${runtime_dll} was not found")
  endif()
  configure_file(${runtime_dll_path} ${CMAKE_BINARY_DIR}/${runtime_dll} COPYONLY)
endforeach()

# GoogleTest from the machine's sources, standing in for the installed package that
# tests/ asks for with find_package(GTest).
if(STATION_TESTS)
  set(STATION_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
  if(NOT EXISTS ${STATION_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${STATION_GTEST_SOURCE} (Debian: googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${STATION_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(gtest_target IN ITEMS gtest gtest_main)
    if(NOT TARGET GTest::${gtest_target})
      add_library(GTest::${gtest_target} ALIAS ${gtest_target})
    endif()
  endforeach()
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake
    "# GoogleTest is built in this tree (cmake/Windows.cmake).\nset(GTest_FOUND TRUE)\n")
endif()

# Links a vessel module or plug-in DLL with its own copy of the compiler's runtime, so
# that it needs nothing but the host and Windows, like a module shipped on its own.
function(station_windows_standalone_dll target)
  target_link_options(${target} PRIVATE -static)
endfunction()

# Every target defined in `dir` and the folders below it.
function(station_windows_targets dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    station_windows_targets(${sub} sub_found)
    list(APPEND found ${sub_found})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(station_windows_finish)
  # The host DLL exports all of its own functions, as the shared object does on Linux,
  # for the runner and the tests that drive it; never the static libraries inside it
  # (each module keeps its own platform layer, with its own instance handle).
  target_link_options(stationsim PRIVATE -Wl,--export-all-symbols
    -Wl,--exclude-libs=libplatform.a -Wl,--exclude-libs=libgcc.a)

  # The panel bitmap is a resource of the module DLL, and of every program that links
  # the module's code directly, so that it finds the bitmap in its own resources.
  # The module's objects are linked both against the host and, for the simulator, against
  # orbiter.exe (winhost/), which has no type information of VESSEL2 to give.
  foreach(folder IN LISTS STATION_MODULE_FOLDERS)
    target_compile_options(${folder} PRIVATE -fno-rtti)
  endforeach()

  set(resource_script ${CMAKE_SOURCE_DIR}/station/ShuttlePB.rc)
  target_sources(KorvaneStation PRIVATE ${resource_script} ${STATION_VERSION_RESOURCE})
  target_sources(station_static INTERFACE ${resource_script})

  # Vessel modules and plug-ins (the station, the stand-in crew module and sound engine
  # with its variants) stand alone, and land where the Linux build puts them.
  station_windows_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "MODULE_LIBRARY")
      station_windows_standalone_dll(${target})
    elseif(type STREQUAL "EXECUTABLE" AND target MATCHES "^tests_")
      # The tests are written against POSIX; the few calls MinGW lacks are supplied.
      target_compile_options(${target} PRIVATE
        -include ${CMAKE_SOURCE_DIR}/tests/support/WindowsCompat.h)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL station_windows_finish)
