# What `cmake --install` puts where, and the Debian package made from it (scripts/package-deb).
# The program finds its assets at ../share/orvel from itself, so any prefix works.
include(GNUInstallDirs)
target_compile_definitions(orvel_engine PRIVATE ORVEL_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/orvel")

# Desktop icons from the program's icon, drawn by the game's own SVG reader.
add_executable(orvel-render-icon tools/icon/render_icon.cpp)
target_link_libraries(orvel-render-icon PRIVATE orvel_engine)
set(ORVEL_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/icon/orvel.svg)
set(ORVEL_ICON_SIZES 48 64 128 256 512)
set(ORVEL_ICON_PNGS)
foreach(size ${ORVEL_ICON_SIZES})
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/orvel.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
        # Sanitizer builds: SDL's libraries keep a little memory to the end, which is no fault here.
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:orvel-render-icon> ${ORVEL_ICON_SVG} ${size} ${png}
        DEPENDS orvel-render-icon ${ORVEL_ICON_SVG}
        COMMENT "Icon ${size}x${size}")
    list(APPEND ORVEL_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(orvel_icons ALL DEPENDS ${ORVEL_ICON_PNGS})

install(TARGETS orvel orvel-lab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvel PATTERN README.md EXCLUDE)
install(FILES ${ORVEL_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/orvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvel")
set(CPACK_PACKAGE_CONTACT "Orvel developers <developers@orvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait castle-defence game with merging heroes")
set(CPACK_PACKAGE_DESCRIPTION "Monsters march in waves towards a castle: summon heroes onto its tiles, build more \
tiles, merge identical heroes into stronger ones, power them up and fire a mega attack.\n\
A world map with three villages, a story, a tutorial and three languages (English, Russian, \
Spanish). Also holds orvel-lab, the developers' headless tool.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvel.example")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The shared libraries' packages come from dpkg-shlibdeps; the font is read by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
