# Shared helpers of the build: warnings, sanitizers and the one-library-per-area pattern.

set(HM_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wconversion)
# Clang's -Wconversion takes in -Wsign-conversion, which GCC's leaves out for C++: the same set under both.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND HM_WARNINGS -Wno-sign-conversion)
  # Sized deallocation is part of C++14 on; GCC has it on by default, Clang before 19 does not.
  add_compile_options(-fsized-deallocation)
endif()
option(HM_WERROR "Treat warnings as errors (CI builds with it)" OFF)
if(HM_WERROR)
  list(APPEND HM_WARNINGS -Werror)
endif()
# Under GCC 12, ThreadSanitizer's instrumentation changes what the optimiser inlines, and the object-size checks
# then report copies inside std::string's operator+ and heap slots behind a throwing guard as out of bounds: paths
# the code never takes, and the same code is warning-free in the release build. The checks stay on everywhere else.
if(HM_SANITIZE_THREAD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND HM_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

# Source paths in log records, assertion texts and the battle generator's place texts are relative to the
# repository root, so two checkouts produce the same texts for the same run.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
# A compiler cache with a base folder (shared by several checkouts) hands the compiler paths relative to the build
# folder instead; those are the repository root too.
file(RELATIVE_PATH hm_source_from_build ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
string(REGEX REPLACE "/$" "" hm_source_from_build "${hm_source_from_build}")
if(hm_source_from_build)
  add_compile_options(-fmacro-prefix-map=${hm_source_from_build}/=)
endif()

# The linker: lld, or else gold, when the compiler can drive it. The sanitizer build's test binaries carry a lot of
# debug information, which the default linker reads on one thread; the output is the same program.
option(HM_FAST_LINKER "Link with lld or gold when the toolchain has one" ON)
include(CheckLinkerFlag)
if(HM_FAST_LINKER)
  foreach(linker lld gold)
    check_linker_flag(CXX -fuse-ld=${linker} HM_LINKER_${linker})
    if(HM_LINKER_${linker})
      add_link_options(-fuse-ld=${linker})
      break()
    endif()
  endforeach()
endif()

# Static libraries are thin archives: an index naming the objects where they lie, instead of a second copy of
# each. The copies took some 2.5 GB of a debug tree, and writing them out was a step of every library's rebuild;
# the linkers read both kinds alike. CMake removes a library before it makes it again, so a tree may switch either way.
option(HM_THIN_ARCHIVES "Make the static libraries thin archives" ON)
if(HM_THIN_ARCHIVES)
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()

# Test binaries link at a fixed address when the toolchain can: CTest starts a binary once per case, and a
# position-independent sanitizer build makes the loader apply millions of relocations at every start. Not under
# ThreadSanitizer, whose memory layout wants a position-independent program.
if(NOT HM_SANITIZE_THREAD)
  check_linker_flag(CXX -no-pie HM_LINKER_NO_PIE)
endif()

if(HM_SANITIZE AND HM_SANITIZE_THREAD)
  message(FATAL_ERROR "HM_SANITIZE and HM_SANITIZE_THREAD exclude each other")
endif()
if(HM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(HM_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Debug information of a Debug build: `full` (types and variables, for a debugger) or `lines` (line tables only).
# The sanitizers' stack traces and GoogleTest's failures name file and line under both; the sanitizer build with
# full information is some 40 % larger on disk, takes 6 to 15 % more CPU-seconds and its test binaries link about
# twice as long. The debug preset takes `lines`; `-DHM_DEBUG_INFO=full` brings the variables back for a debugger.
set(HM_DEBUG_INFO full CACHE STRING "Debug information of a Debug build: full or lines")
set_property(CACHE HM_DEBUG_INFO PROPERTY STRINGS full lines)
if(NOT HM_DEBUG_INFO MATCHES "^(full|lines)$")
  message(FATAL_ERROR "HM_DEBUG_INFO is full or lines, not '${HM_DEBUG_INFO}'")
endif()
if(HM_DEBUG_INFO STREQUAL "lines")
  # After the build type's -g on the command line: the last level given is the one the compiler keeps.
  add_compile_options($<$<CONFIG:Debug>:-g1>)
endif()

# hm_glob_sources(OUT dir...): every .cpp below the folders. Globbed so that adding a class needs no edit of the
# build files; CONFIGURE_DEPENDS makes the build notice new files.
function(hm_glob_sources out)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# hm_add_library(NAME [DIRS dir...] [GLOBS pattern...] [EXCLUDE dir...] [DEPS lib...]): the .cpp files below the
# DIRS and those matching the GLOBS (one folder each, not recursive), for an area that shares a folder with another
# library; sources below an EXCLUDE folder belong to another library.
# The debug preset builds the project's libraries as shared libraries: an edit relinks its library alone, where
# with static libraries every program and test binary over it linked again (25 binaries of about a gigabyte after a
# battle source: 55 to 66 s against 32). The executables do not relink when a library changes
# (CMAKE_LINK_DEPENDS_NO_SHARED): they find it at run time.
option(HM_SHARED_LIBS "Build the project's libraries as shared libraries" OFF)
if(HM_SHARED_LIBS)
  set(HM_LIBRARY_KIND SHARED)
  # Every unit position independent, executables' too: the precompiled sets are shared by both.
  add_compile_options(-fPIC)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
else()
  set(HM_LIBRARY_KIND STATIC)
endif()

function(hm_add_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;GLOBS;EXCLUDE;DEPS" ${ARGN})
  hm_glob_sources(sources ${ARG_DIRS})
  foreach(pattern IN LISTS ARG_GLOBS)
    file(GLOB found CONFIGURE_DEPENDS ${pattern})
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  if(sources)
    add_library(${name} ${HM_LIBRARY_KIND} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${HM_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    hm_unity_build(${name})
  else()
    # An area whose classes are all still to come: headers only for now.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# hm_add_test_suite(NAME DIRS dir... [EXCLUDE dir...] DEPS lib... [BATCH n]): one GoogleTest binary per library,
# registered with CTest; BATCH bounds its unity batches instead of HM_UNITY_TEST_BATCH.
function(hm_add_test_suite name)
  cmake_parse_arguments(ARG "" "BATCH" "DIRS;EXCLUDE;DEPS" ${ARGN})
  hm_glob_sources(sources ${ARG_DIRS})
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(NOT ARG_BATCH)
    set(ARG_BATCH ${HM_UNITY_TEST_BATCH})
  endif()
  hm_unity_build(${name} BATCH ${ARG_BATCH})
  target_compile_options(${name} PRIVATE ${HM_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hm_test_support hm_test_fixture_resources GTest::gmock GTest::gtest)
  target_compile_definitions(${name} PRIVATE HM_TEST_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(HM_LINKER_NO_PIE)
    target_link_options(${name} PRIVATE -no-pie)
  endif()
  hm_add_test_groups(${name} "HM_RESOURCES_DIR=${PROJECT_SOURCE_DIR}/tests/fixtures/resources")
endfunction()

# How CTest runs a test binary's cases. A sanitizer build's test binary takes most of a second to start (it touches
# some 700 MB before it runs anything), which was most of the test time with a process per case. HM_CTEST_GROUPS=shard (the default) runs a binary's cases in a few processes, a shard per dozen cases
# and at most eight (GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX), named `hm_x_tests#2/8`; each process
# ends with LeakSanitizer's check, and a failure names its case in the entry's output. HM_CTEST_GROUPS=suite gives
# each test suite an entry (`hm_x_tests:Suite`, so `ctest -R Suite` runs one suite), HM_CTEST_GROUPS=case each case
# a process and an entry (`Suite.Case`), as GoogleTest's own discovery does. One case by hand:
# `build/debug/tests/hm_x_tests --gtest_filter=Suite.Case`.
set(HM_CTEST_GROUPS shard CACHE STRING "How CTest runs a test binary's cases: shard, suite or case")
set_property(CACHE HM_CTEST_GROUPS PROPERTY STRINGS shard suite case)
if(NOT HM_CTEST_GROUPS MATCHES "^(shard|suite|case)$")
  message(FATAL_ERROR "HM_CTEST_GROUPS is shard, suite or case, not ${HM_CTEST_GROUPS}")
endif()

# hm_add_test_groups(TARGET ENVIRONMENT): registers the cases of the test binary TARGET with CTest.
function(hm_add_test_groups target environment)
  if(HM_CTEST_GROUPS STREQUAL "case")
    # Cases of parameterised tests are named by their generators; the value dump would only add noise.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  # The cases are listed once the binary is linked, in parallel with the rest of the build (GoogleTest's discovery
  # listed every binary at the start of each CTest run, one after another); CTest lists them again only when the
  # binary is newer than its list (a binary linked by hand, an interrupted build).
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake)
  set(discover ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DCTEST_FILE=${list_file}
    -DWORKING_DIR=${CMAKE_CURRENT_BINARY_DIR} -DENVIRONMENT=${environment} -DLABEL=${target}
    -DMODE=${HM_CTEST_GROUPS}
    -P ${PROJECT_SOURCE_DIR}/cmake/TestGroupsDiscover.cmake)
  add_custom_command(TARGET ${target} POST_BUILD COMMAND ${discover} BYPRODUCTS ${list_file} VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake)
  list(JOIN discover "]==] [==[" discover_line)
  set(discover_line "[==[${discover_line}]==]")
  file(GENERATE OUTPUT ${include_file} CONTENT
"if(NOT EXISTS [==[$<TARGET_FILE:${target}>]==])
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
  return()
endif()
if(NOT EXISTS [==[${list_file}]==] OR NOT [==[${list_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==]
   OR NOT [==[${list_file}]==] IS_NEWER_THAN \${CMAKE_CURRENT_LIST_FILE})
  execute_process(COMMAND ${discover_line} COMMAND_ERROR_IS_FATAL ANY)
endif()
include([==[${list_file}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
