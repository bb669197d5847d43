# Writes the definition file of orbiter.exe's exports: every function of the simulator's
# interface (oapi functions, VESSEL, VESSEL2 and VESSEL3 members) that its objects define, under its
# Microsoft C++ name.
#   cmake -DNM=llvm-nm -DOUTPUT=orbiter.def "-DOBJECTS=a.obj|b.obj" -P ExportsDef.cmake
string(REPLACE "|" ";" OBJECTS "${OBJECTS}")
execute_process(COMMAND ${NM} --defined-only --extern-only --format=posix ${OBJECTS}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${OBJECTS}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(exports)
foreach(line IN LISTS lines)
  # "NAME T VALUE [SIZE]": code of the interface's names only, not the table or data.
  if(NOT line MATCHES "^(\\?[^ ]+) T ")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  if(name MATCHES "^\\?[A-Za-z_0-9]+@VESSEL[23]?@@" OR name MATCHES "^\\?\\?0VESSEL[23]?@@" OR
     name MATCHES "^\\?oapi[A-Za-z_0-9]*@@")
    list(APPEND exports "${name}")
  endif()
endforeach()
list(SORT exports)
list(REMOVE_DUPLICATES exports)
string(REPLACE ";" "\n" body "${exports}")
file(WRITE ${OUTPUT}.new "EXPORTS\n${body}\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
