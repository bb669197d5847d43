# Fails when a folder laid out as the add-on holds a file that would replace one of a
# stock installation of the simulator, or a vessel class or module whose name begins
# with "Vask" (the crew vessels' prefix: the station's airlock scan takes every vessel of
# such a class for a crew member). Run by the package target on the files it is about
# to pack (CPACK_PRE_BUILD_SCRIPTS, with CPACK_TEMPORARY_INSTALL_DIRECTORY) and by the
# layout test on its install:
#   cmake -DDIR=... -P CheckStockNames.cmake
cmake_minimum_required(VERSION 3.25)

# The vessel classes of a stock installation, each with its class file, most with a
# module and meshes of the same name (../shared/simulator/meshes.md lists them).
set(stock_names Atlantis Atlantis_SRB Atlantis_Tank Carina DG-S Deltaglider Dragonfly HST LDEF
    Leonardo_mplm ProjectAlpha_ISS Quadcopter ShuttleA ShuttleA_pl ShuttlePB SolarSail Sphere
    nasa_mmu)

if(NOT DIR AND CPACK_TEMPORARY_INSTALL_DIRECTORY)
  set(DIR "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
if(NOT IS_DIRECTORY "${DIR}")
  message(FATAL_ERROR "CheckStockNames: no folder ${DIR}")
endif()

string(TOLOWER "${stock_names}" stock_lower)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${DIR}" "${DIR}/*")
set(clashes)
foreach(file IN LISTS files)
  get_filename_component(stem "${file}" NAME_WE)
  string(TOLOWER "${stem}" stem_lower)
  if(stem_lower IN_LIST stock_lower)
    list(APPEND clashes "${file}: a stock installation has a file of this name")
  endif()
  # A class is named by its path below Config/Vessels; a module by its file name.
  string(TOLOWER "${file}" file_lower)
  if(file_lower MATCHES "^(config/vessels|modules)/vask")
    list(APPEND clashes "${file}: a class or module beginning with Vask is taken for a crew vessel")
  endif()
endforeach()
if(clashes)
  list(JOIN clashes "\n  " clashes)
  message(FATAL_ERROR "The add-on would replace or clash with the simulator's files:\n  ${clashes}")
endif()
list(LENGTH files count)
message(STATUS "None of the add-on's ${count} files has a stock installation's name")
