# Install rules and the Debian package. `cmake --install` into a prefix lays out:
#   bin/chan
#   share/chan/                 the atlas, the window icon, the sounds (read beside the binary)
#   share/applications/         the desktop entry
#   share/icons/hicolor/        the icon at every size, and as SVG
#   share/metainfo/             the AppStream description
#   share/man/man6/chan.6.gz    the manual page
include(GNUInstallDirs)

set(CHAN_APP_ID vn.chan.Chan)

install(TARGETS chan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game finds its assets at ../share/chan from its binary, whatever the prefix. It reads the
# atlas's QOI copy itself; the PNG is there for a folder without it.
install(FILES assets/cards.qoi assets/cards.png assets/cards.atlas assets/icon.qoi
        DESTINATION ${CMAKE_INSTALL_DATADIR}/chan)
install(DIRECTORY assets/sounds DESTINATION ${CMAKE_INSTALL_DATADIR}/chan)
install(FILES desktop/${CHAN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/${CHAN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES assets/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${CHAN_APP_ID}.png)
endforeach()
install(FILES assets/icons/chan.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${CHAN_APP_ID}.svg)

# Debian keeps manual pages compressed.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(chan_man_page ${PROJECT_BINARY_DIR}/chan.6.gz)
add_custom_command(OUTPUT ${chan_man_page}
                   COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_SOURCE_DIR}/desktop/chan.6 > ${chan_man_page}
                   DEPENDS ${PROJECT_SOURCE_DIR}/desktop/chan.6 VERBATIM)
add_custom_target(chan_man_page ALL DEPENDS ${chan_man_page})
install(FILES ${chan_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Chắn maintainers <maintainers@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vietnamese card game of 100 cards, against three computer players")
set(CPACK_PACKAGE_DESCRIPTION
    "Chắn, the Vietnamese card game played with 100 cards. Every take and discard is checked \
against the rules; winning hands are found, declared and judged; the scores and the \
statistics of every round are kept.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from what the binary links; by hand the font it draws with and the libraries it
# loads when first needed (SDL2_mixer when the sound starts, SDL2_image at the first picture,
# libcurl at the first download).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, libcurl4")
set(CPACK_STRIP_FILES ON)
include(CPack)
