# Run as a script (cmake -P) after a test binary is linked, and again by CTest whenever the binary is newer than
# what this wrote: lists the binary's cases and writes CTEST_FILE, the CTest entries that run them (see
# hm_add_test_groups in cmake/Project.cmake). MODE shard: the binary's cases in a few processes, dealt to them by
# GoogleTest's sharding; MODE suite: one entry per test suite (`--gtest_filter=Suite.*`).
#
#   -DEXECUTABLE=... -DCTEST_FILE=... -DWORKING_DIR=... -DENVIRONMENT=... -DLABEL=... -DMODE=shard|suite
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests WORKING_DIRECTORY ${WORKING_DIR}
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}\n${errors}")
endif()

# The listing's comments (a typed suite's type, a parameter's value) and the characters that CMake's lists and
# brackets would read are no part of a name.
string(REGEX REPLACE "#[^\n]*" "" listing "${listing}")
string(REGEX REPLACE "[][;\\]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(suites)
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\. *$")
    set(suite ${CMAKE_MATCH_1})
    # Disabled suites do not run under a filter either; they are left out as before.
    if(suite MATCHES "^DISABLED_|/DISABLED_")
      set(suite "")
    else()
      list(APPEND suites ${suite})
      set(cases_${suite} 0)
    endif()
  elseif(line MATCHES "^  ([^ ]+) *$" AND NOT suite STREQUAL "")
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
      math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
  endif()
endforeach()

set(content "# Written by cmake/TestGroupsDiscover.cmake from ${EXECUTABLE} --gtest_list_tests.\n")
# hm_entry(NAME ENVIRONMENT [ARGS...]): appends one CTest entry. A filter or a shard that selects nothing fails
# rather than passing on nothing run.
macro(hm_entry name environment)
  set(args)
  foreach(arg ${ARGN})
    string(APPEND args " [==[${arg}]==]")
  endforeach()
  string(APPEND content
    "add_test([==[${name}]==] [==[${EXECUTABLE}]==]${args})\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
    " ENVIRONMENT [==[${environment}]==] LABELS [==[${LABEL}]==]"
    " FAIL_REGULAR_EXPRESSION [==[\\[==========\\] 0 tests from 0 test suites ran]==])\n")
endmacro()

set(total 0)
foreach(suite IN LISTS suites)
  math(EXPR total "${total} + ${cases_${suite}}")
  if(MODE STREQUAL "suite" AND cases_${suite} GREATER 0)
    hm_entry("${LABEL}:${suite}" "${ENVIRONMENT}" "--gtest_filter=${suite}.*")
  endif()
endforeach()
if(total EQUAL 0)
  string(APPEND content "add_test([==[${LABEL}_HAS_NO_TESTS]==] [==[${LABEL}_HAS_NO_TESTS]==])\n")
elseif(MODE STREQUAL "shard")
  # A shard per dozen cases, at most eight: GoogleTest deals the cases to the shards in turn, so a suite of heavy
  # cases (the start-up's, a whole battle's) is spread over them, and the longest shard is a few of its cases; more
  # shards would each pay the start-up again for little.
  math(EXPR shards "(${total} + 11) / 12")
  if(shards GREATER 8)
    set(shards 8)
  endif()
  if(shards EQUAL 1)
    hm_entry("${LABEL}" "${ENVIRONMENT}")
  else()
    foreach(index RANGE 1 ${shards})
      math(EXPR shard "${index} - 1")
      hm_entry("${LABEL}#${index}/${shards}" "${ENVIRONMENT};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  endif()
endif()
file(WRITE ${CTEST_FILE} "${content}")
