# A layer is an object library that can include only its own folders and those of the layers it uses: its include
# path is a folder of links to them. Object libraries keep the components that register themselves.

set(standard_headers <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <tuple> <unordered_map> <variant> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/vec3.hpp>
    <glm/vec4.hpp> <nlohmann/json_fwd.hpp>)

function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;LIBRARIES")
    set(links ${PROJECT_BINARY_DIR}/include/${name})
    set(sources "")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${links}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${links}/${folder} SYMBOLIC)
    endforeach()

    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${links})
    target_link_libraries(${name} PUBLIC ${arg_USES} fmt::fmt Threads::Threads PRIVATE ${arg_LIBRARIES})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    target_precompile_headers(${name} PRIVATE ${standard_headers})
endfunction()

function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
