# Helpers that turn a folder of sources into a library, its tests, its fuzz
# targets and its benchmarks, by file name:
#   x.cpp                the library
#   x_test.cpp           GoogleTest cases, one test program per folder
#   x_fuzz.cpp           a libFuzzer target (native tree), run briefly as a test
#   x_bench.cpp          a benchmark program (VARNEL_BENCH)
#   x_win.cpp            only in the win tree;  x_posix.cpp only natively
#   x_tool.cpp           a host tool, left to the folder's own CMakeLists
#   x_prog.cpp           a Windows test program, left to the folder's own CMakeLists

if(NOT WIN32)
  if(VARNEL_SANITIZE)
    set(VARNEL_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${VARNEL_SAN_FLAGS})
    add_link_options(${VARNEL_SAN_FLAGS})
  endif()
  if(VARNEL_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(VARNEL_FUZZ_ON ON)
  endif()
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
  # LLVM's linker (scripts/setup.sh installs it) links the tree's programs,
  # with their sanitizer runtimes, in a fraction of the system linker's time.
  find_program(VARNEL_LLD ld.lld)
  if(VARNEL_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_link_options(-fuse-ld=lld)
  endif()
else()
  add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-cast-function-type)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  # The same linker for the win tree, through a wrapper (cmake/mingw-ld.sh).
  find_program(VARNEL_LLD ld.lld)
  if(VARNEL_LLD)
    add_link_options("SHELL:-wrapper ${CMAKE_SOURCE_DIR}/cmake/mingw-ld.sh")
  endif()
endif()

# Unity (jumbo) builds: a target's sources are compiled in batches, each
# batch one translation unit that includes its files in turn, so that the
# headers they share (GoogleTest's templates above all) are parsed and
# instantiated once a batch rather than once a file. A file's own helpers
# therefore have names of their own within its target, and a macro a file
# defines is undefined at its end. VARNEL_UNITY=OFF compiles file by file.
option(VARNEL_UNITY "compile each target's sources in batches" ON)
set(VARNEL_UNITY_LIB_BATCH 12 CACHE STRING "files in one unity batch of a library")
set(VARNEL_UNITY_TEST_BATCH 24 CACHE STRING "files in one unity batch of a test program")
function(varnel_unity target size)
  if(VARNEL_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                          UNITY_BUILD_BATCH_SIZE ${size})
    # GCC warns of a class whose base lies in an anonymous namespace when it
    # is defined in an included file, as every file of a batch is.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# The files of a unity target in the order that keeps their static
# constructors, which register the GoogleTest cases, in the order they ran
# when each file was an object of its own. CMake links a target's batches
# last batch first; a batch runs its files' constructors in the batch's
# order. A mingw program runs its objects' constructors from the last
# object linked to the first, an ELF program from the first: so the win
# tree lists the files last first, and the native tree lists them in runs
# of <size> taken from the end, the last run first, each run in order.
function(varnel_unity_order var size)
  set(items ${${var}})
  if(WIN32)
    list(REVERSE items)
  else()
    set(out "")
    list(LENGTH items n)
    while(n GREATER 0)
      set(from 0)
      if(n GREATER size)
        math(EXPR from "${n} - ${size}")
      endif()
      math(EXPR len "${n} - ${from}")
      list(SUBLIST items ${from} ${len} run)
      list(APPEND out ${run})
      set(n ${from})
    endwhile()
    set(items ${out})
  endif()
  set(${var} ${items} PARENT_SCOPE)
endfunction()

function(varnel_sources dir out)
  file(GLOB all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(keep "")
  foreach(f ${all})
    get_filename_component(n ${f} NAME_WE)
    if(n MATCHES "_(test|fuzz|bench|tool|prog)$")
      continue()
    endif()
    if(WIN32 AND n MATCHES "_posix$")
      continue()
    endif()
    if(NOT WIN32 AND n MATCHES "_win$")
      continue()
    endif()
    list(APPEND keep ${f})
  endforeach()
  set(${out} ${keep} PARENT_SCOPE)
endfunction()

# How a test program's own sources are compiled. The code under test is
# built once, optimised, in its library; a case's own code gains nothing
# from the optimiser but compile time (about three times a case file's),
# nor from the fuzzers' coverage counters. GoogleTest's headers are parsed
# once for every test program, from one precompiled header made with the
# same options (varnel_test_pch).
set(VARNEL_TEST_OPTIONS -O0)
if(VARNEL_FUZZ_ON)
  list(APPEND VARNEL_TEST_OPTIONS -fno-sanitize=fuzzer-no-link)
endif()
add_library(varnel_test_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/test_pch.cpp)
target_link_libraries(varnel_test_pch PRIVATE gtest gmock)
target_compile_options(varnel_test_pch PRIVATE ${VARNEL_TEST_OPTIONS})
target_precompile_headers(varnel_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
function(varnel_test_build name)
  target_compile_options(${name} PRIVATE ${VARNEL_TEST_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM varnel_test_pch)
endfunction()

# Tests of a folder, or of the folders of a list: one program linked with
# the given libraries. VARNEL_TEST_DATA names the (first) folder.
function(varnel_tests name dirs)
  set(keep "")
  foreach(dir ${dirs})
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
    foreach(f ${tests})
      get_filename_component(n ${f} NAME_WE)
      if(NOT WIN32 AND n MATCHES "_win_test$")
        continue()
      endif()
      if(WIN32 AND n MATCHES "_posix_test$")
        continue()
      endif()
      list(APPEND keep ${f})
    endforeach()
  endforeach()
  if(NOT keep)
    return()
  endif()
  list(GET dirs 0 first)
  if(VARNEL_UNITY)
    # The cases run in the order they run file by file (some Windows cases
    # rely on that order).
    varnel_unity_order(keep ${VARNEL_UNITY_TEST_BATCH})
  endif()
  add_executable(${name} ${keep})
  target_link_libraries(${name} PRIVATE ${ARGN} gtest gmock gtest_main)
  target_include_directories(${name} PRIVATE ${dirs})
  varnel_test_build(${name})
  varnel_unity(${name} ${VARNEL_UNITY_TEST_BATCH})
  # A program whose cases run long (set <name>_SHARDS first) runs as that
  # many tests, each a share of its cases, so a parallel run is not left
  # waiting on it alone.
  set(shards 1)
  if(DEFINED ${name}_SHARDS)
    set(shards ${${name}_SHARDS})
  endif()
  if(shards LESS_EQUAL 1)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "VARNEL_TEST_DATA=${first}" TIMEOUT 600)
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    math(EXPR n "${i} + 1")
    add_test(NAME ${name}_${n}of${shards} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name}_${n}of${shards} PROPERTIES TIMEOUT 600 ENVIRONMENT
                         "VARNEL_TEST_DATA=${first};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

function(varnel_fuzzers dir)
  if(NOT VARNEL_FUZZ_ON)
    return()
  endif()
  file(GLOB fuzzers CONFIGURE_DEPENDS ${dir}/*_fuzz.cpp)
  foreach(f ${fuzzers})
    get_filename_component(n ${f} NAME_WE)
    add_executable(${n} ${f})
    target_link_libraries(${n} PRIVATE ${ARGN})
    target_compile_options(${n} PRIVATE -fsanitize=fuzzer)
    target_link_options(${n} PRIVATE -fsanitize=fuzzer)
    # New inputs go to a corpus folder in the build tree; committed seeds
    # (fuzz-seeds/<unit>/ beside the target) are read but never written.
    string(REGEX REPLACE "_fuzz$" "" unit ${n})
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus-${n})
    file(MAKE_DIRECTORY ${corpus})
    set(seeds "")
    if(IS_DIRECTORY ${dir}/fuzz-seeds/${unit})
      set(seeds ${dir}/fuzz-seeds/${unit})
    endif()
    add_test(NAME ${n} COMMAND ${n} ${corpus} ${seeds} -max_total_time=${VARNEL_FUZZ_SECONDS}
             -rss_limit_mb=2048 -timeout=10 -print_final_stats=0)
    set_tests_properties(${n} PROPERTIES LABELS fuzz TIMEOUT 300)
  endforeach()
endfunction()

# The benchmarks the win tree builds too (benchkit/): the database's and the
# application's pairs timed beside SQLite.
set(VARNEL_WIN_BENCHES db_bench rptsetup_bench impexp_bench fldvalfm_bench dbsearch_bench)

function(varnel_benches dir)
  if(NOT VARNEL_BENCH)
    return()
  endif()
  if(NOT WIN32)
    find_package(benchmark REQUIRED)
  endif()
  file(GLOB benches CONFIGURE_DEPENDS ${dir}/*_bench.cpp)
  foreach(f ${benches})
    get_filename_component(n ${f} NAME_WE)
    # The win tree builds those timed beside the native tree's figures.
    if(WIN32 AND NOT n IN_LIST VARNEL_WIN_BENCHES)
      continue()
    endif()
    add_executable(${n} ${f})
    target_link_libraries(${n} PRIVATE ${ARGN} benchmark::benchmark)
    # The sanitizer tree builds the benchmarks only so that they keep
    # building; their timings come from the optimised tree.
    if(VARNEL_SANITIZE)
      target_compile_options(${n} PRIVATE ${VARNEL_TEST_OPTIONS})
    endif()
  endforeach()
endfunction()

# A Windows test program driven as a user would, on a display of its own
# when the run has lanes (scripts/ui-lane.sh), else taking turns on the
# caller's display:
#   varnel_ui_test(<test> SCRIPT <script> PROGRAM <target>
#                  [SOURCES src...] [LIBS lib...] [DEPENDS target...] [IN_BIN]
#                  [ARGS arg...] [NO_OUTPUT] [TIMEOUT seconds])
# With SOURCES the program is built here, linked with LIBS, after DEPENDS,
# and put in the program's "bin" folder with IN_BIN; without, PROGRAM names
# a target built elsewhere. The test runs `bash <script> ARGS... <program>
# <test outputs>` (the outputs folder left off with NO_OUTPUT) for TIMEOUT
# seconds (300 by default).
function(varnel_ui_test test)
  cmake_parse_arguments(U "IN_BIN;NO_OUTPUT" "SCRIPT;PROGRAM;TIMEOUT" "SOURCES;LIBS;DEPENDS;ARGS" ${ARGN})
  if(U_SOURCES)
    add_executable(${U_PROGRAM} ${U_SOURCES})
    target_link_libraries(${U_PROGRAM} PRIVATE ${U_LIBS})
    # The program only drives the code under test, which its libraries
    # bring optimised: its own source is compiled as a test's is.
    target_compile_options(${U_PROGRAM} PRIVATE ${VARNEL_TEST_OPTIONS})
    if(U_DEPENDS)
      add_dependencies(${U_PROGRAM} ${U_DEPENDS})
    endif()
    if(U_IN_BIN)
      set_target_properties(${U_PROGRAM} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    endif()
  endif()
  set(out "")
  if(NOT U_NO_OUTPUT)
    set(out ${CMAKE_BINARY_DIR}/test-output)
    file(MAKE_DIRECTORY ${out})
  endif()
  if(NOT U_TIMEOUT)
    set(U_TIMEOUT 300)
  endif()
  add_test(NAME ${test} COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/ui-lane.sh
           bash ${U_SCRIPT} ${U_ARGS} $<TARGET_FILE:${U_PROGRAM}> ${out})
  set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS displays:1 TIMEOUT ${U_TIMEOUT})
endfunction()

# A shipped module's version record: its resource script RC (a source of
# the target) includes resources/versioninfo.rh, which reads the build's
# version (varnel_version.h, cmake/version.cmake); the script is compiled
# again when the version changes.
function(varnel_version_info target rc)
  target_include_directories(${target} PRIVATE
                             $<$<COMPILE_LANGUAGE:RC>:${PROJECT_SOURCE_DIR}/resources;${VARNEL_VERSION_DIR}>)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${VARNEL_VERSION_DIR}/varnel_version.h)
  add_dependencies(${target} varnel_version)
endfunction()
