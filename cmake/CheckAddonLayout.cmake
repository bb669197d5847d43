# Installs the add-on into PREFIX and checks that exactly the player's files land there,
# that none has a name of the simulator's own files (CHECK_NAMES), and that the readme
# has Windows line ends and names every file:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DMODULE=KorvaneStation.dll -DSCENARIO_DIR=...
#         -DREADME=... -DCHECK_NAMES=.../CheckStockNames.cmake -P this
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  OUTPUT_QUIET RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed")
endif()

set(expected
  "${README}"
  "Modules/${MODULE}"
  Config/Vessels/KorvaneStation.cfg
  Config/Vessels/ZOLB/Cargos/CargoSpaceTrashR34.cfg
  Config/Vessels/ZOLB/Cargos/FoodCrate.cfg
  Config/Vessels/ZOLB/Cargos/FuelTank.cfg
  Config/Vessels/ZOLB/Cargos/OxygenTank.cfg
  Meshes/CargoFoodCrate.msh
  Meshes/CargoFuelTank.msh
  Meshes/CargoOxygenTank.msh
  Meshes/CargoSpaceTrash.msh
  Meshes/Korvane_ISS.msh
  Sound/ZAZUROZ/InGameHelp.txt
  Sound/ZAZUROZ/aircond.wav
  Sound/ZAZUROZ/ding.wav)
foreach(n RANGE 1 9)
  list(APPEND expected Sound/ZAZUROZ/ambiance${n}.wav)
endforeach()
foreach(scenario IN ITEMS CargoNearby Crewed ISS Landed LowOxygen)
  list(APPEND expected "${SCENARIO_DIR}/${scenario}.scn")
endforeach()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT expected)
list(SORT found)
if(NOT found STREQUAL expected)
  set(extra ${found})
  list(REMOVE_ITEM extra ${expected})
  set(lacking ${expected})
  list(REMOVE_ITEM lacking ${found})
  list(JOIN extra "\n  " extra)
  list(JOIN lacking "\n  " lacking)
  message(FATAL_ERROR "The add-on's layout differs.\nNot expected:\n  ${extra}\n"
                      "Missing:\n  ${lacking}")
endif()

set(DIR "${PREFIX}")
include("${CHECK_NAMES}")

# Its bytes, one "xx " each (file(READ) as text would take the CRs away).
file(READ "${PREFIX}/${README}" readme_hex HEX)
string(REGEX REPLACE "(..)" "\\1 " readme_bytes "${readme_hex}")
string(REPLACE "0d 0a " "" without_crlf "${readme_bytes}")
if(without_crlf MATCHES "(^| )(0a|0d) ")
  message(FATAL_ERROR "${README} has a line end other than CR LF")
endif()
if(readme_bytes MATCHES "(^| )([89a-f].|0[0-8bce-f]|1.|7f) ")
  message(FATAL_ERROR "${README} holds more than plain ASCII text")
endif()
file(READ "${PREFIX}/${README}" readme)
foreach(file IN LISTS expected)
  string(REPLACE "/" "\\" windows_name "${file}")
  string(FIND "${readme}" "${windows_name}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${README} does not name ${windows_name}")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
list(LENGTH found count)
message(STATUS "The add-on installs its ${count} files where the simulator looks for them")
