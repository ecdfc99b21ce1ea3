# Unity builds: the sources of a library or a test binary are compiled a few at a time in one unit, so that each
# batch pays once for what every unit of a sanitizer build pays alone (loading the precompiled set, the JSON and
# protocol templates generated at the end of a unit, GoogleTest's and the project's templates instantiated in each).
#
# The batches are made at configure time, so that they need no upkeep: a target's sources are taken in order, and
# each joins the first batch that has room and declares none of its file-local names. Those are read from the lines
# at the first column (the sources are clang-formatted, so a namespace's members start there): what an anonymous
# namespace declares, file-level statics, macros, and the aliases of types and namespaces and the using-declarations
# at namespace scope (two alike may share a batch). A source that fits nowhere is compiled alone, as every source is
# with HM_UNITY_BUILD=OFF.
#
# What the scan cannot see: a using-directive at namespace scope (`using namespace X;`) reaches the batch mates
# below it, and a name it brings in may then meet a mate's own (an ambiguous call or type). Name what a source takes
# from a namespace with using-declarations (`using X::Name;`), which the scan reads, or keep the directive inside a
# function. GCC's -Wsubobject-linkage is off in a batch: it takes every included source for a header.
#
# The generated units include their sources by their path from the source root (`src/...`, `tests/...`), so they
# read the same in every checkout and the compile cache serves them across clones and worktrees; the source paths
# in log records and assertion texts stay the same as in a unit of its own.
#
# Batches are read again only when CMake runs: a file-local name added since that a batch mate declares too stops
# the batch's compile with a redefinition. Give the name a distinct spelling, or run CMake again to regroup.
# HM_UNITY_BATCH bounds a batch (a touched source rebuilds its batch); HM_UNITY_BUILD=OFF compiles every source
# alone, which also shows an include that a source forgot and a batch mate happened to give it.

option(HM_UNITY_BUILD "Compile the sources of each library and test binary in batches" ON)
set(HM_UNITY_BATCH 6 CACHE STRING "Most sources in one batch of a library's unity build")
# A test binary's batch may be made smaller for a session of editing tests: the touched test's batch is the longest
# step of its rebuild (the battle tests' batch of six 43 s, of two 17 s), while the links after it stay as long, and a
# fresh build pays some 160 more units for batches of two.
set(HM_UNITY_TEST_BATCH 6 CACHE STRING "Most sources in one batch of a test binary's unity build")

# hm_unity_local_names(FILE OUT): the file-local names of FILE as "name=value" entries; a definition's value is
# "!", an alias's or a using-declaration's its target, so that the same alias in two files is no clash.
function(hm_unity_local_names file out)
  file(READ ${file} content)
  # List separators and brackets would split or group the lines read below.
  string(REGEX REPLACE "[][;\\]" " " content "${content}")
  string(REGEX MATCHALL "\n[A-Za-z#}][^\n]*" lines "${content}")
  set(names)
  set(anonymous 0)
  foreach(line IN LISTS lines)
    string(SUBSTRING "${line}" 1 -1 line)
    string(STRIP "${line}" line)
    # An alias of a namespace or of a type; its value says which, so that the two never pass for the same.
    if(line MATCHES "^(namespace|using) ([A-Za-z_0-9]+) = (.*)$")
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1} ${CMAKE_MATCH_3}" value)
      list(APPEND names "${CMAKE_MATCH_2}=${value}")
      continue()
    elseif(line MATCHES "^namespace \\{")
      math(EXPR anonymous "${anonymous} + 1")
      continue()
    elseif(line STREQUAL "} // namespace")
      math(EXPR anonymous "${anonymous} - 1")
      continue()
    elseif(line MATCHES "^(namespace|}|using namespace)")
      continue()
    endif()
    if(line MATCHES "^using (::)?(([A-Za-z_0-9]+::)+([A-Za-z_0-9]+))$")
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_2}" value)
      list(APPEND names "${CMAKE_MATCH_4}=${value}")
      continue()
    elseif(line MATCHES "^# *define ([A-Za-z_0-9]+)")
      list(APPEND names "${CMAKE_MATCH_1}=!")
      continue()
    endif()
    if(anonymous LESS_EQUAL 0 AND NOT line MATCHES "^static ")
      continue()
    endif()
    set(name)
    if(line MATCHES "^(template ?<.*> ?)?(struct|class|enum class|enum struct|enum|union) ([A-Za-z_0-9]+)")
      set(name ${CMAKE_MATCH_3})
    elseif(line MATCHES "^[A-Za-z_0-9:<>,*& ]*[A-Za-z_0-9>*&] [*&]*([A-Za-z_0-9]+)\\(")
      set(name ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[A-Za-z_0-9:<>,*& ]*[ *&]([A-Za-z_0-9]+) *(=|{|$)")
      set(name ${CMAKE_MATCH_1})
    endif()
    if(name AND NOT name MATCHES "^(operator|const|constexpr|static|inline|override|final|noexcept)$")
      list(APPEND names "${name}=!")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# hm_unity_build(TARGET [BATCH N]): compiles the target's sources in batches of at most N (HM_UNITY_BATCH).
function(hm_unity_build target)
  cmake_parse_arguments(ARG "" "BATCH" "" ${ARGN})
  if(NOT HM_UNITY_BUILD)
    return()
  endif()
  set(batch ${HM_UNITY_BATCH})
  if(ARG_BATCH)
    set(batch ${ARG_BATCH})
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(SORT sources)
  set(count 0)
  foreach(source IN LISTS sources)
    hm_unity_local_names(${source} names)
    set(placed -1)
    set(index 0)
    while(index LESS count)
      if(size_${index} LESS batch)
        set(fits TRUE)
        foreach(entry IN LISTS names)
          string(REGEX MATCH "^[^=]*" name "${entry}")
          string(LENGTH "${name}=" skip)
          string(SUBSTRING "${entry}" ${skip} -1 value)
          if(DEFINED seen_${index}_${name})
            if(value STREQUAL "!" OR NOT seen_${index}_${name} STREQUAL value)
              set(fits FALSE)
              break()
            endif()
          endif()
        endforeach()
        if(fits)
          set(placed ${index})
          break()
        endif()
      endif()
      math(EXPR index "${index} + 1")
    endwhile()
    if(placed EQUAL -1)
      set(placed ${count})
      set(size_${placed} 0)
      set(files_${placed})
      math(EXPR count "${count} + 1")
    endif()
    math(EXPR size_${placed} "${size_${placed}} + 1")
    list(APPEND files_${placed} ${source})
    foreach(entry IN LISTS names)
      string(REGEX MATCH "^[^=]*" name "${entry}")
      string(LENGTH "${name}=" skip)
      string(SUBSTRING "${entry}" ${skip} -1 value)
      set(seen_${placed}_${name} "${value}")
    endforeach()
  endforeach()

  set(index 0)
  while(index LESS count)
    if(size_${index} GREATER 1)
      set(content "// One batch of ${target}'s sources, made by cmake/UnityBuild.cmake.\n")
      foreach(source IN LISTS files_${index})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        string(APPEND content "#include \"${path}\"\n")
      endforeach()
      set(unit ${CMAKE_BINARY_DIR}/unity/${target}/Batch${index}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "${content}")
      set_source_files_properties(${files_${index}} PROPERTIES HEADER_FILE_ONLY ON)
      set_source_files_properties(${unit} PROPERTIES COMPILE_OPTIONS "-iquote;${PROJECT_SOURCE_DIR};$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
      target_sources(${target} PRIVATE ${unit})
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
endfunction()
