# The browser build's programs (scripts/web.sh): index.html runs the app in the page; the node
# program runs the headless runner for the tests, on the machine's own file system.
list(FILTER TINTA_APP_SOURCES EXCLUDE REGEX ".*/WindowedRun\\.cpp$")
add_library(tinta_app STATIC ${TINTA_APP_SOURCES})
target_link_libraries(tinta_app PUBLIC tinta_scenes tinta_platform_headless)

file(GLOB TINTA_WEB_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
add_library(tinta_platform_web STATIC ${TINTA_WEB_SOURCES})
target_link_libraries(tinta_platform_web PUBLIC tinta_platform)

set(TINTA_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/app/web)
add_executable(tinta_web app/main.cpp app/web/BrowserRun.cpp)
target_link_libraries(tinta_web PRIVATE tinta_app tinta_platform_web)
# What the first screen needs is packed into index.data, which the page loads before the program
# starts; web.sh puts it in packed/ (rewriting its delivery.tsv each time, so the package follows)
# and the rest in site/assets/, fetched once the first screen shows. The page stays as written: this
# emscripten's HTML minifier call is broken.
target_link_options(tinta_web PRIVATE -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
                    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free" --shell-file ${TINTA_WEB_DIR}/shell.html
                    --pre-js ${TINTA_WEB_DIR}/BrowserStorage.js
                    "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/WebLibrary.js"
                    "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/WebAssetDelivery.js"
                    --preload-file ${CMAKE_BINARY_DIR}/packed@/assets)
set_target_properties(tinta_web PROPERTIES OUTPUT_NAME index SUFFIX .html
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
                      LINK_DEPENDS "${TINTA_WEB_DIR}/shell.html;${TINTA_WEB_DIR}/BrowserStorage.js;${CMAKE_CURRENT_SOURCE_DIR}/platform/web/WebLibrary.js;${CMAKE_CURRENT_SOURCE_DIR}/platform/web/WebAssetDelivery.js;${CMAKE_BINARY_DIR}/packed/delivery.tsv")

add_executable(tinta-node app/main.cpp app/web/NodeWindowedRun.cpp)
target_link_libraries(tinta-node PRIVATE tinta_app)
target_link_options(tinta-node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXIT_RUNTIME=1 --pre-js ${TINTA_WEB_DIR}/NodeEnvironment.js)
set_target_properties(tinta-node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                      LINK_DEPENDS ${TINTA_WEB_DIR}/NodeEnvironment.js)

# No installed tree in a browser or under node: the assets sit beside the program.
target_compile_definitions(tinta_platform PRIVATE TINTA_INSTALLED_ASSETS="assets")
