# The code that reads what comes from outside (saves, cache files, the server's answers and requests, data files and
# texts) counts the branches that it takes, so that the fuzz targets in tests/fuzz can find their way into it. The rest
# of the game is left as it is, which keeps the other tests as fast as before.

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang's libFuzzer. Turn PURRLANE_FUZZ off, or use clang 19.")
endif()

set(PURRLANE_FUZZED_FOLDERS engine/core server platform/client foundation/data foundation/resources shell/app)
list(TRANSFORM PURRLANE_FUZZED_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp" OUTPUT_VARIABLE patterns)
file(GLOB_RECURSE fuzzed CONFIGURE_DEPENDS ${patterns})
set_property(SOURCE ${fuzzed} APPEND PROPERTY COMPILE_OPTIONS
             -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
