# ccache, when it is installed, serves compiles already done in this or another build folder; the build is the
# same without it. A launcher given on the command line (CMAKE_CXX_COMPILER_LAUNCHER) wins, and HM_CCACHE=OFF
# leaves it out. CCACHE_DISABLE=1 in the environment turns it off for one build.
#
# Under precompiled headers ccache caches a unit only when its sloppiness takes pch_defines and time_macros: it
# cannot see the macros or the time macros a precompiled header was made with. When the user's configuration
# lacks them, the launcher adds them for this build's compiles and keeps the user's other settings. With gcc,
# CMake includes the precompiled set by -include, which is what ccache needs to find the .gch it hashes; clang's
# precompiled headers must leave their time stamp out to be cached.
#
# A build folder made again reuses its compiles. Another clone or worktree reuses those of the units without a
# precompiled set: paths under the source root are hashed relative to the build folder (base_dir) and the build
# folder itself is left out of the hash (no hash_dir); the precompiled sets, and with them the units that use one,
# are cached per build folder (see below). A shared object names the first checkout's folder in its debug
# information, which only a debugger reading the sources of a removed checkout would notice. A base_dir in the
# user's configuration files wins; one in the environment does not (the launcher sets its own).

option(HM_CCACHE "Compile through ccache when it is installed" ON)

if(HM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  find_program(HM_CCACHE_PROGRAM ccache)
  if(HM_CCACHE_PROGRAM)
    execute_process(COMMAND ${HM_CCACHE_PROGRAM} --get-config sloppiness
      OUTPUT_VARIABLE sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      set(sloppiness "")
    endif()
    string(REPLACE " " "" sloppiness "${sloppiness}")
    string(REPLACE "," ";" sloppiness "${sloppiness}")
    foreach(needed pch_defines time_macros)
      if(NOT needed IN_LIST sloppiness)
        list(APPEND sloppiness ${needed})
      endif()
    endforeach()
    list(JOIN sloppiness "," sloppiness)
    # The configuration files' base_dir only: one the shell set (CCACHE_BASEDIR) would make the launcher, and with
    # it every command line, depend on the shell that last ran CMake, and a run from another shell rebuilt the tree.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CCACHE_BASEDIR ${HM_CCACHE_PROGRAM} --get-config base_dir
      OUTPUT_VARIABLE base_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(base)
    if(base_dir STREQUAL "")
      set(base CCACHE_BASEDIR=${CMAKE_SOURCE_DIR})
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${sloppiness} CCACHE_NOHASHDIR=1 ${base} ${HM_CCACHE_PROGRAM})
    # The precompiled sets are cached per build folder (hash_dir): a set names the headers it was made from by the
    # paths the compiler found them at, the checkout's own. Shared, a set made in a worktree was served to the main
    # checkout after an engine header had changed in both, and every unit that missed the cache then read the main
    # checkout's copy beside the set's (redefinitions). A unit hashes its set, so the units that use one are not
    # shared between checkouts either; the others still are.
    set(HM_PCH_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${sloppiness} ${base} CCACHE_HASHDIR=1 ${HM_CCACHE_PROGRAM})
    message(STATUS "Compiling through ${HM_CCACHE_PROGRAM}")
  endif()
endif()

if(CMAKE_CXX_COMPILER_LAUNCHER AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
