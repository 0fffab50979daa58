# What `cmake --install` puts under the prefix: the game, its assets beside it
# (found relative to the program, so the prefix can move), and the desktop's
# entry, icon and AppStream metainfo under the freedesktop names.
set(POMBERLY_APP_ID org.pomberly.Pomberly)
# The date of the release that PROJECT_VERSION names.
set(POMBERLY_RELEASE_DATE 2026-12-30)

install(TARGETS pomberly RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${POMBERLY_INSTALL_ASSETS_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/pomberly.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${POMBERLY_APP_ID}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${POMBERLY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/dist/${POMBERLY_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${POMBERLY_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${POMBERLY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
