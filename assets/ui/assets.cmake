# UI art is drawn as SVG by tools/ui/make_ui.py and rasterised with rsvg-convert into UI/.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(TINTA_UI_SCRIPT ${PROJECT_SOURCE_DIR}/tools/ui/make_ui.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TINTA_UI_SCRIPT})
execute_process(COMMAND ${Python3_EXECUTABLE} ${TINTA_UI_SCRIPT} --list
                OUTPUT_VARIABLE TINTA_UI_FILES OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" TINTA_UI_FILES "${TINTA_UI_FILES}")
list(TRANSFORM TINTA_UI_FILES PREPEND ${TINTA_ASSET_DIR}/ OUTPUT_VARIABLE TINTA_UI_OUTPUTS)

add_custom_command(
    OUTPUT ${TINTA_UI_OUTPUTS}
    COMMAND ${Python3_EXECUTABLE} ${TINTA_UI_SCRIPT} ${TINTA_ASSET_DIR} ${CMAKE_BINARY_DIR}/asset-work/ui-svg
            ${RSVG_CONVERT}
    DEPENDS ${TINTA_UI_SCRIPT}
    COMMENT "Drawing UI art"
    VERBATIM)
tinta_add_asset_outputs(${TINTA_UI_OUTPUTS})
