# Checks every quoted include of the repository against the folder graph:
#   cmake -DSOURCE_DIR=<repository> -DRULES=<rules file> -P CheckIncludes.cmake
# The rules file is the folder graph, cmake/FolderGraph.cmake: STATION_RULED_FOLDERS with
# STATION_FOLDER_USES_<folder> (the folders that <folder> may include, itself among them),
# STATION_OPEN_FOLDERS (which may include any folder) and STATION_PRIVATE_HEADERS (headers
# no other folder may include, open folders neither). An include is resolved as
# the compiler resolves it, beside the including file first, so a relative path such as
# "../station/ShuttlePB.h" is judged by where it leads. Fails listing every violation.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT RULES)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository> -DRULES=<rules> -P CheckIncludes.cmake")
endif()
include(${RULES})
file(REAL_PATH ${SOURCE_DIR} root)

set(ruled_folders ${STATION_RULED_FOLDERS})
set(open_folders ${STATION_OPEN_FOLDERS})
set(violations "")

foreach(folder IN LISTS ruled_folders open_folders)
  file(GLOB_RECURSE sources ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    get_filename_component(source_dir ${source} DIRECTORY)
    file(RELATIVE_PATH source_name ${root} ${source})
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      # Beside the including file first, then from the include roots.
      set(candidates ${source_dir}/${included} ${root}/${included})
      if(folder IN_LIST open_folders)
        list(APPEND candidates ${root}/tests/${included} ${root}/${folder}/${included})
      endif()
      set(resolved "")
      foreach(candidate IN LISTS candidates)
        if(EXISTS ${candidate} AND NOT IS_DIRECTORY ${candidate})
          cmake_path(NORMAL_PATH candidate OUTPUT_VARIABLE resolved)
          break()
        endif()
      endforeach()
      if(NOT resolved)
        continue() # not a file of the repository
      endif()
      cmake_path(IS_PREFIX root ${resolved} NORMALIZE inside)
      if(NOT inside)
        list(APPEND violations "${source_name}: \"${included}\" leads out of the repository")
        continue()
      endif()
      file(RELATIVE_PATH target_name ${root} ${resolved})
      string(REGEX REPLACE "/.*" "" target_folder "${target_name}")

      if(target_name IN_LIST STATION_PRIVATE_HEADERS AND NOT target_folder STREQUAL folder)
        list(APPEND violations
             "${source_name}: \"${included}\" is private to ${target_folder}/")
      elseif(folder IN_LIST ruled_folders AND NOT target_folder IN_LIST STATION_FOLDER_USES_${folder})
        list(APPEND violations
             "${source_name}: ${folder}/ may not include ${target_folder}/ (\"${included}\")")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " listed)
  message(FATAL_ERROR "Includes across the folder graph (docs/folders.md):\n  ${listed}")
endif()
