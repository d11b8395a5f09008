# Sounds are synthesised at build time; the recipe lives in tools/sounds/make_sounds.py.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(TINTA_SOUND_SCRIPT ${PROJECT_SOURCE_DIR}/tools/sounds/make_sounds.py)
set(TINTA_SOUND_DIR ${TINTA_ASSET_DIR}/Sounds)
set(TINTA_SOUND_FILES click.wav fill.wav music.wav picture_open.wav pen_chosen.wav celebration.wav)
list(TRANSFORM TINTA_SOUND_FILES PREPEND ${TINTA_SOUND_DIR}/ OUTPUT_VARIABLE TINTA_SOUND_OUTPUTS)

add_custom_command(
    OUTPUT ${TINTA_SOUND_OUTPUTS}
    COMMAND ${Python3_EXECUTABLE} ${TINTA_SOUND_SCRIPT} ${TINTA_SOUND_DIR}
    DEPENDS ${TINTA_SOUND_SCRIPT}
    COMMENT "Synthesising sounds"
    VERBATIM)
tinta_add_asset_outputs(${TINTA_SOUND_OUTPUTS})
