# The browser edition, corvella.html, built by tools/build-web into web/ of this build: the quiz
# core and the command-line tool in WebAssembly with emscripten (its own CMake project in
# ui/web/), the libraries built once from Debian's sources into web/libraries/.
include(GNUInstallDirs)
set(CORVELLA_WEB_PAGE ${PROJECT_BINARY_DIR}/web/corvella.html)
# Always run: tools/build-web rebuilds only what changed, and it knows what that is.
add_custom_target(corvella_web ALL
  COMMAND ${PROJECT_SOURCE_DIR}/tools/build-web ${PROJECT_BINARY_DIR}/web
  BYPRODUCTS ${CORVELLA_WEB_PAGE}
  USES_TERMINAL
  VERBATIM)
install(FILES ${CORVELLA_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/corvella)
