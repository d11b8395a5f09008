# Text tables: the committed XML (written by tools/texttables/make_tables.py) is copied unchanged,
# because the app reads entries by position and any reformatting would shift them.
foreach(folder Lokalizacija LokalizacijaVisit LokalizacijaFilteri)
    file(GLOB tables CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.xml)
    foreach(table ${tables})
        get_filename_component(name ${table} NAME)
        set(output ${TINTA_ASSET_DIR}/${folder}/${name})
        add_custom_command(OUTPUT ${output}
                           COMMAND ${CMAKE_COMMAND} -E copy ${table} ${output}
                           DEPENDS ${table}
                           COMMENT "Text table ${folder}/${name}"
                           VERBATIM)
        tinta_add_asset_outputs(${output})
    endforeach()
endforeach()
