# Tests of the folder graph's two guards, so that neither can quietly stop working, and
# of its picture in docs/folders.md:
# - a compile probe: a ui/ source that includes station/ must not compile with ui/'s
#   include root, while one that includes crew/ does;
# - the include check: run over a small tree with one forbidden include of each kind,
#   it must name each of them;
# - the layers and the table of docs/folders.md are those the graph makes.
set(probe_dir ${CMAKE_BINARY_DIR}/folder-graph-probes)
file(WRITE ${probe_dir}/ui_includes_station.cpp "#include \"station/ShuttlePB.h\"\n")
file(WRITE ${probe_dir}/ui_includes_crew.cpp "#include \"crew/CrewManager.h\"\n")
file(WRITE ${probe_dir}/runner_includes_oscalls.cpp "#include \"sim/OsCalls.h\"\n")
foreach(probe IN ITEMS ui_includes_station ui_includes_crew runner_includes_oscalls)
  string(REGEX REPLACE "_.*" "" folder ${probe})
  add_library(probe_${probe} OBJECT EXCLUDE_FROM_ALL ${probe_dir}/${probe}.cpp)
  station_folder_defaults(probe_${probe} ${folder})
  add_test(NAME FolderGraph.Probe_${probe}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target probe_${probe})
endforeach()
set_tests_properties(FolderGraph.Probe_ui_includes_station FolderGraph.Probe_runner_includes_oscalls
                     PROPERTIES WILL_FAIL TRUE)

set(tree ${probe_dir}/tree)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/station/ShuttlePB.h "")
file(WRITE ${tree}/sim/OsCalls.h "")
file(WRITE ${tree}/sim/World.h "")
file(WRITE ${tree}/crew/CrewManager.h "")
file(WRITE ${tree}/ui/Relative.cpp "#include \"../station/ShuttlePB.h\"\n")
file(WRITE ${tree}/ui/Allowed.cpp "#include \"crew/CrewManager.h\"\n")
file(WRITE ${tree}/sound/Upward.cpp "#include \"station/ShuttlePB.h\"\n")
file(WRITE ${tree}/runner/Internal.cpp "#include \"sim/OsCalls.h\"\n")
file(WRITE ${tree}/bench/Internal.cpp "#include \"sim/World.h\"\n")
add_test(NAME FolderGraph.CheckNamesEveryForbiddenInclude
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DRULES=${STATION_FOLDER_GRAPH}
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
set_tests_properties(FolderGraph.CheckNamesEveryForbiddenInclude PROPERTIES
  PASS_REGULAR_EXPRESSION
  "sound/Upward.cpp: sound/ may not include station/.*ui/Relative.cpp: ui/ may not include station/.*runner/Internal.cpp: \"sim/OsCalls.h\" is private to sim/.*bench/Internal.cpp: \"sim/World.h\" is private to sim/"
  FAIL_REGULAR_EXPRESSION "ui/Allowed.cpp")

add_test(NAME FolderGraph.DocsShowTheGraph
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DMODE=check
                 -P ${CMAKE_SOURCE_DIR}/cmake/FolderGraphDoc.cmake)
