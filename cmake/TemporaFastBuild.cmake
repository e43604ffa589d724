# Compiles through ccache when the machine has it: CI builds the same sources three times
# (normal, sanitizers, fuzzing) and a developer's machine keeps the cache between runs.
# Paths are hashed relative to the source tree, so one cache serves every build folder
# inside it and every clone of the project, wherever it lies. Without the sloppiness,
# ccache caches no compile that uses a precompiled header (all of them here), nor one
# whose headers are newer than a moment ago (all of them in a fresh clone).
option(TEMPORA_CCACHE "Compile through ccache when it is installed" ON)
find_program(TEMPORA_CCACHE_PROGRAM ccache)
if(TEMPORA_CCACHE AND TEMPORA_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        ${TEMPORA_CCACHE_PROGRAM})
    message(STATUS "Compiling through ${TEMPORA_CCACHE_PROGRAM}")
endif()

# Links with mold when the machine has it: the test programs carry tens of megabytes of
# debug information each, which the default linker takes seconds over.
option(TEMPORA_MOLD "Link with mold when it is installed" ON)
find_program(TEMPORA_MOLD_PROGRAM mold)
if(TEMPORA_MOLD AND TEMPORA_MOLD_PROGRAM AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_link_options(-fuse-ld=mold)
    message(STATUS "Linking with ${TEMPORA_MOLD_PROGRAM}")
endif()
