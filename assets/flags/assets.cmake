# One flag per language of the text tables, named after the language: <name>.svg -> Flags/<name>.png.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB TINTA_FLAG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.svg)
foreach(source ${TINTA_FLAG_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    set(output ${TINTA_ASSET_DIR}/Flags/${name}.png)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TINTA_ASSET_DIR}/Flags
        COMMAND ${RSVG_CONVERT} -w 240 -h 160 -o ${output} ${source}
        DEPENDS ${source}
        VERBATIM)
    tinta_add_asset_outputs(${output})
endforeach()
