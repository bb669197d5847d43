# The interface check for one Windows target, run by CTest as
#   cmake -DCLANG=... -DNM=... [-DPYTHON=...] -DSOURCE_DIR=... -DTARGET=i686-pc-windows-msvc
#         -DEXPORTS=.../orbiter-exports.txt -DWORK_DIR=... -P CheckInterface.cmake
# InterfaceUse.cpp, compiled for TARGET without any runtime headers, must import nothing
# but names from EXPORTS, the simulator's list of what it exports to modules. With a
# Python interpreter, every function simapi/ declares must also be among those imports, so
# that a declaration added to simapi/ but not to InterfaceUse.cpp fails the check too. And
# the tables of VESSEL3 and of the Sketchpad, as Microsoft's compiler lays out simapi/'s
# declarations (clang's dump of them), must hold each member in the simulator's slot.
cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS CLANG NM SOURCE_DIR TARGET EXPORTS WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckInterface.cmake needs -D${var}=...")
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
set(flags --target=${TARGET} -std=c++20 -fno-rtti -fno-exceptions -Wall -Wextra -Werror
          -Wno-missing-braces -I${SOURCE_DIR})

# The imports, as the linker will look them up (without the import prefix).
set(object ${WORK_DIR}/InterfaceUse-${TARGET}.obj)
execute_process(
  COMMAND ${CLANG} ${flags} -c ${SOURCE_DIR}/tests/interface/InterfaceUse.cpp -o ${object}
  RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "InterfaceUse.cpp does not compile for ${TARGET}")
endif()
execute_process(COMMAND ${NM} --undefined-only --format=just-symbols ${object}
  OUTPUT_VARIABLE imports RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "${NM} could not read ${object}")
endif()
string(REGEX REPLACE "(^|\n)__imp_" "\\1" imports "${imports}")
string(REPLACE "\n" ";" imports "${imports}")
list(FILTER imports EXCLUDE REGEX "^$")
list(REMOVE_DUPLICATES imports)

file(STRINGS ${EXPORTS} exports)
set(missing)
foreach(name IN LISTS imports)
  list(FIND exports "${name}" at)
  if(at EQUAL -1)
    list(APPEND missing "${name}")
  endif()
endforeach()

if(PYTHON)
  set(headers_only ${WORK_DIR}/HostHeaders.cpp)
  file(WRITE ${headers_only} "#include \"simapi/VesselInterface.h\"\n")
  execute_process(
    COMMAND ${CLANG} ${flags} -fsyntax-only -Xclang -ast-dump=json ${headers_only}
    COMMAND ${PYTHON} ${SOURCE_DIR}/tests/interface/declared_functions.py
    OUTPUT_VARIABLE declared RESULT_VARIABLE result)
  if(result)
    message(FATAL_ERROR "Could not list the functions simapi/ declares for ${TARGET}")
  endif()
  string(REPLACE "\n" ";" declared "${declared}")
  list(FILTER declared EXCLUDE REGEX "^$")
  set(unused)
  foreach(name IN LISTS declared)
    list(FIND imports "${name}" at)
    if(at EQUAL -1)
      list(APPEND unused "${name}")
    endif()
  endforeach()
  list(LENGTH declared declared_count)
else()
  set(declared_count "(not counted without Python)")
endif()

# The tables in Microsoft's layout: "slot name" for every entry of the table's dump.
execute_process(
  COMMAND ${CLANG} ${flags} -c ${SOURCE_DIR}/tests/interface/InterfaceUse.cpp
          -o ${WORK_DIR}/InterfaceLayout-${TARGET}.obj -Xclang -fdump-vtable-layouts
  OUTPUT_VARIABLE layouts RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "Could not dump the tables for ${TARGET}")
endif()
string(REPLACE "\n" ";" layout_lines "${layouts}")
function(table_slots heading out)
  set(slots)
  set(inside FALSE)
  foreach(line IN LISTS layout_lines)
    if(line STREQUAL heading)
      set(inside TRUE)
    elseif(inside AND line MATCHES "^ *([0-9]+) \\| .*::(~?[A-Za-z_0-9]+)\\(")
      list(APPEND slots "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    elseif(inside)
      break()
    endif()
  endforeach()
  set(${out} "${slots}" PARENT_SCOPE)
endfunction()
set(vessel3_expected)
set(slot 0)
foreach(name IN ITEMS clbkSetClassCaps clbkSaveState clbkLoadStateEx clbkSetStateEx
    clbkPostCreation clbkFocusChanged clbkPreStep clbkPostStep clbkPlaybackEvent
    clbkVisualCreated clbkVisualDestroyed clbkDrawHUD clbkRCSMode clbkADCtrlMode clbkHUDMode
    clbkMFDMode clbkNavMode clbkDockEvent clbkAnimate clbkConsumeDirectKey
    clbkConsumeBufferedKey clbkLoadGenericCockpit clbkLoadPanel clbkPanelMouseEvent
    clbkPanelRedrawEvent clbkLoadVC clbkVCMouseEvent clbkVCRedrawEvent
    clbkPanelMouseEvent clbkPanelRedrawEvent clbkGeneric clbkLoadPanel2D clbkDrawHUD
    clbkRenderHUD clbkGetRadiationForce)
  list(APPEND vessel3_expected "${slot} ${name}")
  math(EXPR slot "${slot} + 1")
endforeach()
set(sketchpad_expected)
set(slot 0)
foreach(name IN ITEMS ~Sketchpad SetFont SetPen SetBrush SetTextAlign SetTextColor
    SetBackgroundColor SetBackgroundMode GetCharSize GetTextWidth SetOrigin GetOrigin Text)
  list(APPEND sketchpad_expected "${slot} ${name}")
  math(EXPR slot "${slot} + 1")
endforeach()
table_slots("VFTable for 'VESSEL2' in 'VESSEL3' (35 entries)." vessel3_slots)
table_slots("VFTable for 'oapi::Sketchpad' (13 entries)." sketchpad_slots)

set(failed FALSE)
foreach(table IN ITEMS vessel3 sketchpad)
  if(NOT "${${table}_slots}" STREQUAL "${${table}_expected}")
    list(JOIN ${table}_slots "\n  " got)
    message(SEND_ERROR "The ${table} table in Microsoft's layout for ${TARGET} is not the "
                       "simulator's; simapi/ gives:\n  ${got}")
    set(failed TRUE)
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " text)
  message(SEND_ERROR "Imports for ${TARGET} that the simulator does not export "
                     "(${EXPORTS}):\n  ${text}")
  set(failed TRUE)
endif()
if(unused)
  list(JOIN unused "\n  " text)
  message(SEND_ERROR "Functions simapi/ declares that InterfaceUse.cpp does not use, so they "
                     "go unchecked:\n  ${text}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "The simulator interface check failed for ${TARGET}")
endif()
list(LENGTH imports import_count)
message(STATUS "${TARGET}: ${import_count} imports, all exported by the simulator; "
               "simapi/ declares ${declared_count} functions; VESSEL3's 35 and the "
               "Sketchpad's 13 slots are the simulator's")
