# The browser build's programs (scripts/web.sh): the node program runs the headless runner for the
# tests, on the machine's own file system.
list(FILTER TINTA_APP_SOURCES EXCLUDE REGEX ".*/WindowedRun\\.cpp$")
add_library(tinta_app STATIC ${TINTA_APP_SOURCES})
target_link_libraries(tinta_app PUBLIC tinta_scenes tinta_platform_headless)

add_executable(tinta-node app/main.cpp app/web/NodeWindowedRun.cpp)
target_link_libraries(tinta-node PRIVATE tinta_app)
target_link_options(tinta-node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXIT_RUNTIME=1 --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/app/web/NodeEnvironment.js)
set_property(TARGET tinta-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/web/NodeEnvironment.js)
set_target_properties(tinta-node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# No installed tree in a browser or under node: the assets sit beside the program.
target_compile_definitions(tinta_platform PRIVATE TINTA_INSTALLED_ASSETS="assets")
