# Installing Corvella (both programs, the desktop entry and the icon) and the Debian package.
include(GNUInstallDirs)

install(TARGETS corvella corvella-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/corvella.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon theme looks the icon up by the desktop entry's Icon= name.
set(CORVELLA_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg
        DESTINATION ${CORVELLA_ICON_DIR}/scalable/apps RENAME corvella.svg)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon-32.png
        DESTINATION ${CORVELLA_ICON_DIR}/32x32/apps RENAME corvella.png)

# Manual pages and the changelog are installed compressed, as Debian's tools expect them.
set(CORVELLA_COMPRESSED)
function(corvella_compress source compressed)
  add_custom_command(OUTPUT ${compressed}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${compressed}
    DEPENDS ${source} VERBATIM)
  set(CORVELLA_COMPRESSED ${CORVELLA_COMPRESSED} ${compressed} PARENT_SCOPE)
endfunction()
corvella_compress(${PROJECT_SOURCE_DIR}/packaging/corvella.1 ${PROJECT_BINARY_DIR}/corvella.1.gz)
# corvella-convert's page takes its list of --to's formats, and which of them take which of the
# page's settings, from the table of formats: a small program linked with the table fills them
# into the page's template.
add_executable(corvella_fill_manual_page packaging/fill_manual_page.cpp)
target_link_libraries(corvella_fill_manual_page PRIVATE corvella_formats)
corvella_strict_warnings(corvella_fill_manual_page)
set(CORVELLA_CONVERT_MANUAL_PAGE ${PROJECT_BINARY_DIR}/corvella-convert.1)
add_custom_command(OUTPUT ${CORVELLA_CONVERT_MANUAL_PAGE}
  COMMAND corvella_fill_manual_page ${PROJECT_SOURCE_DIR}/packaging/corvella-convert.1.in
          ${CORVELLA_CONVERT_MANUAL_PAGE}
  DEPENDS corvella_fill_manual_page ${PROJECT_SOURCE_DIR}/packaging/corvella-convert.1.in
  VERBATIM)
corvella_compress(${CORVELLA_CONVERT_MANUAL_PAGE} ${PROJECT_BINARY_DIR}/corvella-convert.1.gz)
corvella_compress(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(corvella_compressed_docs ALL DEPENDS ${CORVELLA_COMPRESSED})
install(FILES ${PROJECT_BINARY_DIR}/corvella.1.gz ${PROJECT_BINARY_DIR}/corvella-convert.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence and the changelog where Debian keeps them; the AppStream metainfo for software
# centres, named after its component id.
set(CORVELLA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/corvella)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CORVELLA_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/example.ombrant.corvella.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvella)
set(CPACK_PACKAGE_VENDOR "Ombrant Software, Inc.")
# No comma in the maintainer's name: Debian's tools read a comma as the start of another one.
set(CPACK_PACKAGE_CONTACT "Ombrant Software <corvella@ombrant.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "turns plain text multiple-choice quizzes into self-grading web pages")
set(CPACK_PACKAGE_DESCRIPTION
    "A teacher types a multiple-choice quiz as a plain text file, one question,
scoring code or answer per line; Corvella turns it into one HTML page that
grades itself in the browser. The package holds the desktop program and
corvella-convert, which converts many quizzes at once, reports line by line
how a quiz text reads, and writes the same quiz for Moodle and other learning
platforms in the GIFT, Aiken and Moodle XML formats.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The linked libraries, and with libqt6gui6 Qt's X11 platform plugin, come from dpkg-shlibdeps;
# the windows are designed for these fonts, so those are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ebgaramond, fonts-urw-base35")
include(CPack)
