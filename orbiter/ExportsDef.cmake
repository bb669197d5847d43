# Writes the definition file of orbiter.exe's exports: every function of the simulator's
# interface (oapi functions, VESSEL and VESSEL2 members) that its objects define, under its
# Microsoft C++ name. <windows.h> turns VESSEL::GetClassName into GetClassNameA in the
# simulator's own build, so that member is exported under that name.
#   cmake -DNM=llvm-nm -DOUTPUT=orbiter.def "-DOBJECTS=a.obj;b.obj" -P ExportsDef.cmake
execute_process(COMMAND ${NM} --defined-only --extern-only --format=posix ${OBJECTS}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${OBJECTS}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(exports)
foreach(line IN LISTS lines)
  # "NAME T VALUE [SIZE]": code of the interface's names only, not the table or data.
  if(line MATCHES "^(\\?[^ ]+) T " AND
     (CMAKE_MATCH_1 MATCHES "^\\?[A-Za-z_0-9]+@VESSEL2?@@" OR CMAKE_MATCH_1 MATCHES "^\\?\\?0VESSEL2?@@" OR
      CMAKE_MATCH_1 MATCHES "^\\?oapi[A-Za-z_0-9]*@@"))
    set(name ${CMAKE_MATCH_1})
    if(name MATCHES "^\\?GetClassName@VESSEL@@")
      string(REPLACE "?GetClassName@" "?GetClassNameA@" exported ${name})
      list(APPEND exports "${exported}=${name}")
    else()
      list(APPEND exports "${name}")
    endif()
  endif()
endforeach()
list(SORT exports)
list(REMOVE_DUPLICATES exports)
string(REPLACE ";" "\n" body "${exports}")
file(WRITE ${OUTPUT}.new "EXPORTS\n${body}\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
