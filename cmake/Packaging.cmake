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

# Manual pages are installed compressed, as Debian's man expects them.
set(CORVELLA_MAN_PAGE ${PROJECT_BINARY_DIR}/corvella-convert.1.gz)
add_custom_command(OUTPUT ${CORVELLA_MAN_PAGE}
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/packaging/corvella-convert.1
          ${CORVELLA_MAN_PAGE}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/corvella-convert.1 VERBATIM)
add_custom_target(corvella_man_page ALL DEPENDS ${CORVELLA_MAN_PAGE})
install(FILES ${CORVELLA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
corvella-convert, which converts many quizzes at once and reports, line by
line, how a quiz text reads.")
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
