# One set of flags for every target, so that all can share the precompiled header.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 destroys temporaries in co_await expressions twice. Use clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# clang 19 blames whoever calls std::stable_sort for a deprecated function inside libstdc++ 12.
add_compile_options(-Wno-deprecated-declarations)

if(PURRLANE_TESTS)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-Werror)
endif()
if(PURRLANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(PURRLANE_MOLD mold)
if(PURRLANE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(PURRLANE_CCACHE ccache)
if(PURRLANE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${PURRLANE_CCACHE})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
set(PURRLANE_PRECOMPILED
    <algorithm> <array> <atomic> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
target_precompile_headers(precompiled PRIVATE ${PURRLANE_PRECOMPILED})
