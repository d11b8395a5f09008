# Line-art pictures: every <N>.svg here is rasterised into the three sizes the app loads by path,
# and all of them together into one contact sheet for looking the set over.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(TINTA_PICTURE_SIZES "Images=1024" "SmallImages=512" "LibraryImages=480")
foreach(entry ${TINTA_PICTURE_SIZES})
    string(REPLACE "=" ";" entry ${entry})
    list(GET entry 0 folder)
    file(MAKE_DIRECTORY ${TINTA_ASSET_DIR}/${folder})
endforeach()

file(GLOB TINTA_PICTURE_SVGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.svg)
set(TINTA_PICTURE_NUMBERS "")
foreach(svg ${TINTA_PICTURE_SVGS})
    get_filename_component(number ${svg} NAME_WE)
    if(NOT number MATCHES "^[0-9]+$")
        continue()
    endif()
    list(APPEND TINTA_PICTURE_NUMBERS ${number})
    foreach(entry ${TINTA_PICTURE_SIZES})
        string(REPLACE "=" ";" entry ${entry})
        list(GET entry 0 folder)
        list(GET entry 1 edge)
        set(png ${TINTA_ASSET_DIR}/${folder}/${number}.png)
        add_custom_command(OUTPUT ${png}
                           COMMAND ${RSVG_CONVERT} -w ${edge} -h ${edge} -o ${png} ${svg}
                           DEPENDS ${svg}
                           COMMENT "Picture ${folder}/${number}.png"
                           VERBATIM)
        tinta_add_asset_outputs(${png})
    endforeach()
endforeach()

list(SORT TINTA_PICTURE_NUMBERS COMPARE NATURAL)
set(TINTA_PICTURE_THUMBNAILS "")
foreach(number ${TINTA_PICTURE_NUMBERS})
    list(APPEND TINTA_PICTURE_THUMBNAILS ${TINTA_ASSET_DIR}/LibraryImages/${number}.png)
endforeach()
if(TINTA_PICTURE_NUMBERS)
    set(sheet ${CMAKE_BINARY_DIR}/contact-sheet.png)
    add_custom_command(OUTPUT ${sheet}
                       COMMAND sh ${CMAKE_SOURCE_DIR}/tools/pictures/contact_sheet.sh ${sheet}
                               ${TINTA_ASSET_DIR}/LibraryImages ${TINTA_PICTURE_NUMBERS}
                       DEPENDS ${TINTA_PICTURE_THUMBNAILS} ${CMAKE_SOURCE_DIR}/tools/pictures/contact_sheet.sh
                       COMMENT "Contact sheet of the pictures"
                       VERBATIM)
    tinta_add_asset_outputs(${sheet})
endif()
