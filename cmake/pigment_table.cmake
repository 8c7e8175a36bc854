# Compiles the pigment model's table and coefficients into the target. They are the data of the npm
# package `mixbox` (CC BY-NC 4.0), which is installed into the build folder and never committed.
function(mixora_pigment_table target)
    find_program(NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    find_program(NPM npm REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    set(inputs package.json package-lock.json extract.js)
    list(TRANSFORM inputs PREPEND ${PROJECT_SOURCE_DIR}/cmake/pigment_table/)
    set(folder ${PROJECT_BINARY_DIR}/pigment_table)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(
        OUTPUT ${folder}/pigment_table.inc
        COMMAND ${CMAKE_COMMAND} -E copy ${inputs} ${folder}
        COMMAND ${NPM} ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
        COMMAND ${NODE} extract.js pigment_table.inc
        WORKING_DIRECTORY ${folder}
        DEPENDS ${inputs}
        COMMENT "Fetching the pigment table")
    add_custom_target(pigment_data DEPENDS ${folder}/pigment_table.inc)
    add_dependencies(${target} pigment_data)
    set_source_files_properties(src/platform/pigment/pigment_model.cpp PROPERTIES INCLUDE_DIRECTORIES ${folder})
endfunction()
