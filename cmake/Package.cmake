# The add-on as a player gets it: `cmake --install BUILD --prefix DIR` (its only
# component is "addon") lays out in DIR what the player unpacks into the simulator's folder, and the
# `package` target zips the same files into one archive without a top folder:
#
#   Modules/KorvaneStation.dll                the station module (KorvaneStation.so on Linux)
#   Config/Vessels/KorvaneStation.cfg         the station's class file
#   Config/Vessels/ZOLB/Cargos/*.cfg     the cargo files, also the cargo vessels' classes
#   Meshes/Korvane_ISS.msh, Cargo*.msh   the station's and the cargo's meshes
#   Sound/ZAZUROZ/*.wav, InGameHelp.txt  the station's sounds and its help text
#   Scenarios/ZOLB ISS/*.scn             sample scenarios with only the add-on's vessels
#   KorvaneStation-ReadMe.txt            what it is, where it goes, what else it needs
#
# Not in it: what only the headless host and the demo need (the stand-in crew vessel module
# and sound engine with their class files, the tender, the crew identity files and the
# cargo system's marker, which other add-ons install, and the runner's scripts).
#
# The module file comes from the target named by STATION_PACKAGE_MODULE_TARGET, or from
# the file STATION_PACKAGE_MODULE_FILE when that is set (a module built outside CMake's
# own library targets, such as one linked in the simulator's ABI); it is installed as
# Modules/KorvaneStation.dll (.so) whatever its own name.
# On Windows the player gets the module in the simulator's ABI (winhost/); the module linked
# against the headless host serves the tests only.
if(TARGET KorvaneStation_simulator)
  set(station_package_default_target KorvaneStation_simulator)
else()
  set(station_package_default_target KorvaneStation)
endif()
set(STATION_PACKAGE_MODULE_TARGET ${station_package_default_target} CACHE STRING
    "The target whose file the add-on package ships as Modules/KorvaneStation")
set(STATION_PACKAGE_MODULE_FILE "" CACHE FILEPATH
    "A module file to ship instead of STATION_PACKAGE_MODULE_TARGET's (empty: the target's)")
set(STATION_PACKAGE_SCENARIO_DIR "Scenarios/ZOLB ISS")

if(WIN32)
  set(station_module_name KorvaneStation.dll)
else()
  set(station_module_name KorvaneStation${CMAKE_SHARED_MODULE_SUFFIX})
endif()
if(STATION_PACKAGE_MODULE_FILE)
  set(station_module_file "${STATION_PACKAGE_MODULE_FILE}")
else()
  set(station_module_file "$<TARGET_FILE:${STATION_PACKAGE_MODULE_TARGET}>")
endif()
# The player's module carries no debug sections (the compiler's static runtime brings
# some even into a Release build): the package takes a copy without them,
# package/${station_module_name}, whose debug link names the symbol file kept beside it in
# the build, package/${station_module_name}.debug, for reading a crash report.
if(CMAKE_OBJCOPY)
  set(station_packaged_module ${CMAKE_BINARY_DIR}/package/${station_module_name})
  set(station_module_symbols ${station_packaged_module}.debug)
  add_custom_command(OUTPUT ${station_packaged_module} ${station_module_symbols}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug "${station_module_file}" ${station_module_symbols}
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=${station_module_symbols}
            "${station_module_file}" ${station_packaged_module}
    DEPENDS "${station_module_file}"
    COMMENT "The packaged module without debug sections, its symbols beside it"
    VERBATIM)
  add_custom_target(package_module ALL DEPENDS ${station_packaged_module})
  if(NOT STATION_PACKAGE_MODULE_FILE)
    add_dependencies(package_module ${STATION_PACKAGE_MODULE_TARGET})
  endif()
  set(station_module_file ${station_packaged_module})
endif()
install(FILES "${station_module_file}" DESTINATION Modules RENAME ${station_module_name}
        COMPONENT addon)

set(station_demo ${CMAKE_SOURCE_DIR}/demo)
install(FILES ${station_demo}/Config/Vessels/KorvaneStation.cfg DESTINATION Config/Vessels
        COMPONENT addon)
install(DIRECTORY ${station_demo}/Config/Vessels/ZOLB/Cargos/ DESTINATION Config/Vessels/ZOLB/Cargos
        COMPONENT addon FILES_MATCHING PATTERN "*.cfg")
install(FILES ${station_demo}/Meshes/Korvane_ISS.msh ${station_demo}/Meshes/CargoFoodCrate.msh
              ${station_demo}/Meshes/CargoFuelTank.msh ${station_demo}/Meshes/CargoOxygenTank.msh
              ${station_demo}/Meshes/CargoSpaceTrash.msh
        DESTINATION Meshes COMPONENT addon)
install(DIRECTORY ${station_demo}/Sound/ZAZUROZ/ DESTINATION Sound/ZAZUROZ COMPONENT addon
        FILES_MATCHING PATTERN "*.wav" PATTERN "InGameHelp.txt")
foreach(scenario IN ITEMS Crewed ISS CargoNearby LowOxygen Landed)
  install(FILES ${station_demo}/Scenarios/${scenario}.scn
          DESTINATION "${STATION_PACKAGE_SCENARIO_DIR}" COMPONENT addon)
endforeach()

# Which simulator the package is for: the 32-bit module serves Orbiter 2016 and the
# 32-bit Orbiter 2024, the 64-bit one the 64-bit Orbiter 2024. Both packages hold the
# same files; each has its own module.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(station_package_system win64)
  set(STATION_PACKAGE_FOR "the 64-bit Orbiter 2024")
  set(STATION_PACKAGE_OTHER "For Orbiter 2016 and the 32-bit Orbiter 2024, take\nKorvaneStation-${PROJECT_VERSION}-win32.zip.")
elseif(WIN32)
  set(station_package_system win32)
  set(STATION_PACKAGE_FOR "Orbiter 2016 and the 32-bit Orbiter 2024")
  set(STATION_PACKAGE_OTHER "For the 64-bit Orbiter 2024, take KorvaneStation-${PROJECT_VERSION}-win64.zip.")
else()
  set(station_package_system ${CMAKE_SYSTEM_NAME})
  set(STATION_PACKAGE_FOR "the project's headless host on ${CMAKE_SYSTEM_NAME}, not for the simulator")
  set(STATION_PACKAGE_OTHER "The simulator's packages are KorvaneStation-${PROJECT_VERSION}-win32.zip and -win64.zip.")
endif()

# The readme, with the line ends of Windows that players of the simulator expect.
set(STATION_PACKAGE_README KorvaneStation-ReadMe.txt)
configure_file(${CMAKE_SOURCE_DIR}/docs/package-readme.txt.in
               ${CMAKE_BINARY_DIR}/package/${STATION_PACKAGE_README} @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/package/${STATION_PACKAGE_README} DESTINATION . COMPONENT addon)

# `cmake --build BUILD --target package`: BUILD/KorvaneStation-VERSION-SYSTEM.zip. Before
# packing, CheckStockNames.cmake refuses a file that a stock installation has.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME KorvaneStation)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME KorvaneStation-${PROJECT_VERSION}-${station_package_system})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_COMPONENTS_ALL addon)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/CheckStockNames.cmake)
include(CPack)

# A test installs the add-on into a folder of its own and compares what landed there with
# the layout above.
if(STATION_TESTS)
  add_test(NAME AddonPackage.Layout
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
      -DPREFIX=${CMAKE_BINARY_DIR}/addon-layout-test -DMODULE=${station_module_name}
      "-DSCENARIO_DIR=${STATION_PACKAGE_SCENARIO_DIR}" -DREADME=${STATION_PACKAGE_README}
      -DCHECK_NAMES=${CMAKE_SOURCE_DIR}/cmake/CheckStockNames.cmake
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckAddonLayout.cmake)
endif()
