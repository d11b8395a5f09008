# What a desktop needs to find the program: the binary, its assets, a desktop entry and the logo as
# the application icon in the hicolor sizes (drawn from the logo's SVG by the UI art rule).
include(GNUInstallDirs)

set(TINTA_ICON_SIZES 48 64 128 256)
set(TINTA_LOGO_SVG ${CMAKE_BINARY_DIR}/asset-work/ui-svg/logo.svg)
set(TINTA_ICON_OUTPUTS)
foreach(size ${TINTA_ICON_SIZES})
    set(icon ${CMAKE_BINARY_DIR}/desktop-icons/${size}/tinta.png)
    add_custom_command(
        OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop-icons/${size}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${TINTA_LOGO_SVG}
        DEPENDS ${TINTA_ASSET_DIR}/UI/logo.png
        COMMENT "Drawing the ${size} px application icon"
        VERBATIM)
    list(APPEND TINTA_ICON_OUTPUTS ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tinta_desktop_icons ALL DEPENDS ${TINTA_ICON_OUTPUTS})
add_dependencies(tinta_desktop_icons tinta_assets)

# The installed program finds its assets relative to itself, so the install tree can be moved.
file(RELATIVE_PATH TINTA_INSTALLED_ASSETS ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tinta/assets)
target_compile_definitions(tinta_platform PRIVATE TINTA_INSTALLED_ASSETS="${TINTA_INSTALLED_ASSETS}")

install(TARGETS tinta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TINTA_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tinta/assets)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tinta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TINTA_ASSET_DIR}/UI/logo.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps
        RENAME tinta.png)
install(FILES ${TINTA_LOGO_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tinta.svg)
