# Filter overlays photoEffects/0 … 13, drawn as SVG by tools/effects/make_effects.py and rasterised
# with rsvg-convert.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(TINTA_EFFECT_SCRIPT ${PROJECT_SOURCE_DIR}/tools/effects/make_effects.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TINTA_EFFECT_SCRIPT})
execute_process(COMMAND ${Python3_EXECUTABLE} ${TINTA_EFFECT_SCRIPT} --list
                OUTPUT_VARIABLE TINTA_EFFECT_FILES OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" TINTA_EFFECT_FILES "${TINTA_EFFECT_FILES}")
list(TRANSFORM TINTA_EFFECT_FILES PREPEND ${TINTA_ASSET_DIR}/ OUTPUT_VARIABLE TINTA_EFFECT_OUTPUTS)

add_custom_command(
    OUTPUT ${TINTA_EFFECT_OUTPUTS}
    COMMAND ${Python3_EXECUTABLE} ${TINTA_EFFECT_SCRIPT} ${TINTA_ASSET_DIR} ${CMAKE_BINARY_DIR}/asset-work/effects-svg
            ${RSVG_CONVERT}
    DEPENDS ${TINTA_EFFECT_SCRIPT}
    COMMENT "Drawing filter overlays"
    VERBATIM)
tinta_add_asset_outputs(${TINTA_EFFECT_OUTPUTS})
