# Precompiled headers: the third-party and standard headers that nearly every unit parses (JSON, fmt, the
# generated protocol messages, the test framework) are compiled once per kind of target, and every target of
# that kind reuses the result. Only headers that change with a package update or a schema change belong here:
# a project header in a precompiled set would rebuild every unit of its kind on each edit. The one exception is
# the engine's core (HM_PCH_ENGINE), which nearly every unit includes anyway.
#
# A precompiled header is used only under the macros it was made with, so targets share one when they see the
# same macros from what they link: the targets whose usage requirements carry compile definitions or options
# (fmt's FMT_SHARED, GoogleTest's GTEST_HAS_PTHREAD, SDL's _REENTRANT) make the kind of a target, and so does
# hm_proto, whose messages join the set. Each kind is compiled once by a small object library linking the same
# targets, for the kinds that enough units share; the other targets parse their headers themselves. A target's
# own definitions must name nothing in these headers (-Winvalid-pch says so, an error under -Werror).
#
# HM_PCH=OFF builds without them: every unit then parses its includes itself, which shows an include that a
# unit forgot and the precompiled set happened to give it.

option(HM_PCH "Precompile the heavy third-party headers" ON)

set(HM_PCH_PLAIN
  <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view>
  <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/format.h> <nlohmann/json.hpp>)
# The JSON value types, declared instantiated elsewhere: every target with a set links hm_json_instances, which
# instantiates them once. Without the precompiled sets each unit instantiates what it uses, as before.
set(HM_PCH_JSON_INSTANCES [["JsonInstances.h"]])
# The engine's core: objects, reactive values, tasks, the runtime and the math types. Nearly every unit includes
# them (700 to 1,200 of 1,570) and parsed them again: with the runtime some 37 MB of the compiler's memory, a tenth
# to a sixth of a UI element's unit. GCC's precompiled set keeps that parse; their templates are still generated
# where a unit uses them, as before. The exception to the rule above: an edit of one of them rebuilds the whole
# tree, and rebuilt most of it before. They name no definition of a target.
#
# Every header of a set is named as the sources name it, found through the include path, never by an absolute
# path: the compile cache shares its results between checkouts (paths under its base folder are hashed relative to
# the build folder), and a set that named one checkout's files by their absolute path was served to another checkout
# from the cache still naming the first one's headers. That checkout's own copies of them, edited there, were then
# read a second time beside the first's: redefinitions. Named through the include path, a set reads its own
# checkout's headers, and the cache tells two checkouts' sets apart by those headers' contents.
set(HM_PCH_ENGINE)
foreach(header
    Math/Vector2.h Math/Vector3.h Math/Quaternion.h Math/Color.h Debug/Debug.h
    Reactive/IDisposable.h Reactive/Subscription.h Reactive/HandlerList.h Reactive/IObserver.h Reactive/IObservable.h
    Reactive/ObserverList.h Reactive/Event.h
    Objects/Ref.h Objects/Object.h Objects/Transform.h Objects/GameObject.h Objects/Component.h Resources/Asset.h
    Tasks/FramePool.h Tasks/PooledShared.h Tasks/CancellationToken.h Tasks/Task.h Tasks/Awaitable.h
    Tasks/TaskCompletionSource.h Runtime/Runtime.h)
  list(APPEND HM_PCH_ENGINE "\"Engine/${header}\"")
endforeach()
# Quoted: found through the include path of the generated messages, not as a file of this folder.
set(HM_PCH_PROTO [["game_proto.pb.h"]])
set(HM_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

set(HM_PCH_MIN_UNITS 8)

# The targets whose usage requirements a compile of `target` sees: what it links, then what those pass on.
function(hm_usage_closure target out)
  set(seen)
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue)
  endif()
  while(queue)
    list(POP_FRONT queue current)
    # A private link of a static library passes on its linking only, not its usage requirements; "::@(...)"
    # marks the folder a link was named in.
    if(current MATCHES "^\\$<LINK_ONLY:" OR current MATCHES "^::@")
      continue()
    endif()
    if(NOT TARGET ${current})
      # A namespaced name is a target this folder cannot see (imported in a folder below): its requirements are
      # unknown here, so the kind is too.
      if(current MATCHES "::")
        set(${out} "unknown:${current}" PARENT_SCOPE)
        return()
      endif()
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(passed ${current} INTERFACE_LINK_LIBRARIES)
    if(passed)
      list(APPEND queue ${passed})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The kind of `target`: the sorted targets of its usage closure that bring definitions or options, and hm_proto.
function(hm_pch_kind target out)
  hm_usage_closure(${target} closure)
  if(closure MATCHES "^unknown:")
    set(${out} ${closure} PARENT_SCOPE)
    return()
  endif()
  set(kind)
  foreach(used IN LISTS closure)
    get_target_property(definitions ${used} INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(options ${used} INTERFACE_COMPILE_OPTIONS)
    if(definitions OR options OR used STREQUAL "hm_proto")
      list(APPEND kind ${used})
    endif()
  endforeach()
  list(SORT kind)
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

function(hm_targets_below dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    hm_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The target that makes a precompiled set compiles through the compile cache's per-folder launcher, when there is
# one (cmake/CompilerCache.cmake says why).
function(hm_pch_compile_per_folder target)
  if(HM_PCH_COMPILER_LAUNCHER)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${HM_PCH_COMPILER_LAUNCHER}")
  endif()
endfunction()

# Called once all targets exist: gives every library and executable of the build the set of its kind.
function(hm_use_precompiled_headers)
  if(NOT HM_PCH)
    return()
  endif()
  hm_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(kinds)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    if(target STREQUAL "hm_proto")
      # The generated messages themselves: a set of their own, since the shared ones are made from them.
      target_precompile_headers(hm_proto PRIVATE ${HM_PCH_PROTO})
      hm_pch_compile_per_folder(hm_proto)
      continue()
    endif()
    hm_pch_kind(${target} kind)
    if(kind MATCHES "^unknown:")
      continue()
    endif()
    # The engine's core only for the targets that can include it: one that does not link the engine (the protocol
    # library, the loopback game server) would load a larger set for nothing.
    hm_usage_closure(${target} closure)
    if(target STREQUAL "hm_engine" OR "hm_engine" IN_LIST closure)
      list(APPEND kind "+engine")
    endif()
    string(MD5 key "${kind}")
    string(SUBSTRING ${key} 0 8 key)
    if(NOT key IN_LIST kinds)
      list(APPEND kinds ${key})
      set(kind_${key} ${kind})
      set(users_${key})
      set(units_${key} 0)
    endif()
    list(APPEND users_${key} ${target})
    get_target_property(sources ${target} SOURCES)
    list(LENGTH sources count)
    math(EXPR units_${key} "${units_${key}} + ${count}")
  endforeach()

  add_library(hm_json_instances STATIC ${PROJECT_SOURCE_DIR}/cmake/JsonInstances.cpp
    ${PROJECT_SOURCE_DIR}/cmake/JsonInstances.Ordered.cpp)
  target_compile_options(hm_json_instances PRIVATE ${HM_WARNINGS})
  target_link_libraries(hm_json_instances PUBLIC nlohmann_json::nlohmann_json)

  foreach(key IN LISTS kinds)
    if(units_${key} LESS HM_PCH_MIN_UNITS)
      continue()
    endif()
    set(headers ${HM_PCH_PLAIN} ${HM_PCH_JSON_INSTANCES})
    if("+engine" IN_LIST kind_${key})
      list(APPEND headers ${HM_PCH_ENGINE})
    endif()
    if("hm_proto" IN_LIST kind_${key})
      list(APPEND headers ${HM_PCH_PROTO})
    endif()
    if("GTest::gtest" IN_LIST kind_${key})
      list(APPEND headers ${HM_PCH_TEST})
    endif()
    set(host hm_pch_${key})
    set(source ${CMAKE_BINARY_DIR}/pch/${host}.cpp)
    set(links ${kind_${key}})
    list(REMOVE_ITEM links "+engine")
    list(JOIN kind_${key} ", " names)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The unit that carries the precompiled headers of the targets using ${names}.\n")
    add_library(${host} OBJECT ${source})
    target_compile_options(${host} PRIVATE ${HM_WARNINGS})
    target_link_libraries(${host} PRIVATE ${links} nlohmann_json::nlohmann_json)
    target_include_directories(${host} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${host} PRIVATE ${headers})
    hm_pch_compile_per_folder(${host})
    foreach(target IN LISTS users_${key})
      target_precompile_headers(${target} REUSE_FROM ${host})
      target_link_libraries(${target} PRIVATE hm_json_instances)
    endforeach()
  endforeach()
endfunction()
