# The build's version, from the VERSION file at the top of the source tree
# (the release's number, the one place it is kept). Run as a script at
# every build (cmake -DTOP=<source top> -DOUT=<folder> -P version.cmake);
# writes into OUT, each file only when its content changes, so that what
# uses it is rebuilt only when the version does:
#   version.txt       the version text, one line ("3.0.2", "3.0.2-dev+1a2b3c4")
#   varnel_version.h  the version for the resource scripts' VERSIONINFO
#   version.strl      the about box's version text (string table 100, item 5)
# A checkout at its release tag (v<VERSION>) with no changed files is the
# release itself; any other git checkout adds "-dev+" and the short commit
# (and ".dirty" with changed files); a source tree without git, or one git
# will not read, adds "-dev".
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${TOP}/VERSION" base LIMIT_COUNT 1)
string(STRIP "${base}" base)
if(NOT base MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "${TOP}/VERSION: \"${base}\" is not MAJOR.MINOR.PATCH")
endif()
set(nums "${CMAKE_MATCH_1},${CMAKE_MATCH_2},${CMAKE_MATCH_3},0")

# git's answer, or nothing when git is missing or fails.
function(git_out out)
  set(${out} "" PARENT_SCOPE)
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND ${GIT} -C "${TOP}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(rc EQUAL 0)
      set(${out} "${text}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(text "${base}-dev")
git_out(top_level rev-parse --show-toplevel)
# A tree unpacked inside another checkout is not that checkout's commit.
if(top_level AND EXISTS "${top_level}")
  file(REAL_PATH "${top_level}" top_level)
  file(REAL_PATH "${TOP}" top_real)
endif()
if(top_level AND top_level STREQUAL top_real)
  git_out(commit rev-parse --short HEAD)
  git_out(tag describe --tags --exact-match --match "v${base}" HEAD)
  git_out(changed status --porcelain --untracked-files=no)
  if(tag AND NOT changed)
    set(text "${base}")
  elseif(commit)
    set(text "${base}-dev+${commit}")
    if(changed)
      string(APPEND text ".dirty")
    endif()
  endif()
endif()
set(flags 0)
if(NOT text STREQUAL base)
  set(flags 0x2)   # VS_FF_PRERELEASE
endif()

function(write_if_changed name content)
  set(path "${OUT}/${name}")
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

file(MAKE_DIRECTORY "${OUT}")
write_if_changed(version.txt "${text}\n")
write_if_changed(varnel_version.h "// Made by cmake/version.cmake from VERSION; do not edit.
#define VARNEL_VERSION_TEXT \"${text}\"
#define VARNEL_VERSION_NUMS ${nums}
#define VARNEL_VERSION_FLAGS ${flags}
")
write_if_changed(version.strl "# Made by cmake/version.cmake from VERSION; do not edit.
# The about box's version text.
table 100 5
\"${text}\"
")
