# Sources are found by globbing, so that adding a file needs no change here.

# A layer is the sources below its FOLDERS that no earlier layer has taken. Its objects are linked whole, because
# components register themselves and a static library would drop those that only scene files name.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;LIBRARIES")
    list(TRANSFORM arg_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    get_property(taken GLOBAL PROPERTY layer_sources)
    list(REMOVE_ITEM sources ${taken} "")
    set_property(GLOBAL APPEND PROPERTY layer_sources ${sources})

    list(JOIN arg_FOLDERS "," folders)
    list(JOIN arg_USES "," uses)
    set_property(GLOBAL APPEND PROPERTY layer_rules "${name}:${folders}:${uses}")

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES} $<LINK_ONLY:${name}_libraries>)
    add_library(${name}_libraries INTERFACE)
    target_link_libraries(${name}_libraries INTERFACE ${arg_LIBRARIES})
    if(sources)
        add_library(${name}_objects OBJECT ${sources})
        target_link_libraries(${name}_objects PRIVATE ${arg_LIBRARIES})
        target_precompile_headers(${name}_objects REUSE_FROM precompiled)
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    endif()
endfunction()

function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${arg_USES})
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()
