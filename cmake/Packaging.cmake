# Installs the game for a system package and builds it as a Debian package (make package).
# The game is found on PATH as /usr/bin/tractorfarm; each player's progress stays in their own data folder.
include(GNUInstallDirs)
# Installing needs only the game, not the tests and benchmarks that "all" builds too.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(TF_APP_ID org.tractorfarm.TractorFarm)
set(TF_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
configure_file(${TF_PACKAGING}/${TF_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/packaging/${TF_APP_ID}.metainfo.xml @ONLY)
configure_file(${TF_PACKAGING}/tractorfarm.6 ${CMAKE_BINARY_DIR}/packaging/tractorfarm.6 @ONLY)
# Manual pages ship compressed (-n: no time stamp, so the package is the same for the same sources).
execute_process(COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/tractorfarm.6 COMMAND_ERROR_IS_FATAL ANY)

install(TARGETS tractorfarm RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TF_PACKAGING}/${TF_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TF_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${TF_PACKAGING}/tractorfarm.png DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/256x256/apps
  RENAME ${TF_APP_ID}.png)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tractorfarm.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tractorfarm)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tractor Farm team <team@tractorfarm.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player tractor farming game")
set(CPACK_PACKAGE_DESCRIPTION "Thirty short farm missions across three crops: plane, plow, sow, water, spray,
refuel, harvest, load a trolley, sell and wash the tractor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Libraries come from the binary (dpkg-shlibdeps); the fonts, the software renderer, SDL and curl are loaded at
# run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-dejavu-core, fonts-comfortaa, fonts-fork-awesome, libgl1-mesa-dri, libsdl2-2.0-0 (>= 2.24), libcurl4")
include(CPack)
