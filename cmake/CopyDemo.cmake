# Lays out the demo installation: copies SOURCE (demo/) into TARGET (build/demo) and
# removes from TARGET the files an earlier copy took from SOURCE that SOURCE no longer
# has, so that a file renamed or removed in demo/ leaves no old copy behind. The files
# the build puts there itself (the modules) are in no list and stay.
#   cmake -DSOURCE=... -DTARGET=... -DLIST=... -P CopyDemo.cmake
cmake_minimum_required(VERSION 3.16)
file(GLOB_RECURSE now RELATIVE ${SOURCE} ${SOURCE}/*)
if(EXISTS ${LIST})
  file(STRINGS ${LIST} before)
  foreach(file IN LISTS before)
    if(NOT file IN_LIST now)
      file(REMOVE ${TARGET}/${file})
    endif()
  endforeach()
endif()
file(COPY ${SOURCE}/ DESTINATION ${TARGET})
list(JOIN now "\n" text)
file(WRITE ${LIST} "${text}\n")
