# Compiles the files of each folder as one unit, which makes a clean build several times faster.
# So a name private to one .cpp file must not be used by another in the same folder.
function(mixora_compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${MIXORA_UNITY} UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# mixora_layer(<target> <folder> [PUBLIC ...] [PRIVATE ...])
# One static library from every .cpp below the folder except main.cpp, linked as given.
function(mixora_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    mixora_compile_by_folder(${name} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(folder MATCHES "^examples/")
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    endif()
    target_link_libraries(${name} ${ARGN})
    if(NOT TARGET common_headers)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
        add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
        target_link_libraries(common_headers PRIVATE glm::glm fmt::fmt)
        target_precompile_headers(common_headers PRIVATE ${MIXORA_COMMON_HEADERS})
    endif()
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# A program that runs a set of scenes on the real device.
function(mixora_program name main scenes)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${scenes} host)
endfunction()

# Compiles every file below the folder into the target; see src/content/asset_files.h.
function(mixora_embed_assets target folder)
    set(root ${PROJECT_SOURCE_DIR}/${folder})
    set(script ${PROJECT_SOURCE_DIR}/cmake/embed_assets.cmake)
    set(output ${PROJECT_BINARY_DIR}/generated/asset_files.inc)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DOUTPUT=${output} -P ${script}
        DEPENDS ${files} ${script}
        COMMENT "Embedding ${folder}/")
    add_custom_target(asset_files DEPENDS ${output})
    add_dependencies(${target} asset_files)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
