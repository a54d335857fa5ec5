# Installs the build into an empty prefix, then checks that every installed file is in place
# and nothing else was installed, and that the installed converter runs.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}\n${err}")
endif()

set(expected
  bin/corvella
  bin/corvella-convert
  share/applications/corvella.desktop
  share/doc/corvella/changelog.gz
  share/doc/corvella/copyright
  share/icons/hicolor/32x32/apps/corvella.png
  share/icons/hicolor/scalable/apps/corvella.svg
  share/man/man1/corvella-convert.1.gz
  share/man/man1/corvella.1.gz
  share/metainfo/example.ombrant.corvella.metainfo.xml)
if(WEB_EDITION)
  list(APPEND expected share/corvella/corvella.html)
endif()
# A converter with its C libraries built in tells lintian so.
if(STATIC_CONVERT)
  list(APPEND expected share/lintian/overrides/corvella)
endif()
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed files:\n  ${installed}\nexpected:\n  ${expected}")
endif()

foreach(program corvella corvella-convert)
  execute_process(COMMAND test -x ${prefix}/bin/${program} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${prefix}/bin/${program} is not executable")
  endif()
endforeach()

execute_process(COMMAND ${prefix}/bin/corvella-convert --version
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "corvella-convert 3.0\n")
  message(FATAL_ERROR "installed corvella-convert --version gave ${status}: ${out}")
endif()

# The menu finds the program and its icon by these two names.
file(STRINGS ${prefix}/share/applications/corvella.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Corvella" "Exec=corvella" "Icon=corvella")
  list(FIND entry "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()

# A 32 by 32 PNG: the signature, then width and height in the header chunk.
file(READ ${prefix}/share/icons/hicolor/32x32/apps/corvella.png png_head HEX LIMIT 24)
if(NOT png_head STREQUAL "89504e470d0a1a0a0000000d494844520000002000000020")
  message(FATAL_ERROR "corvella.png is not a 32x32 PNG: ${png_head}")
endif()
file(READ ${prefix}/share/icons/hicolor/scalable/apps/corvella.svg svg)
if(NOT svg MATCHES "<svg[ \t\r\n]")
  message(FATAL_ERROR "corvella.svg holds no SVG element")
endif()

execute_process(COMMAND gzip -dc ${prefix}/share/man/man1/corvella-convert.1.gz
                OUTPUT_VARIABLE manual RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT manual MATCHES "^\\.TH CORVELLA-CONVERT 1 ")
  message(FATAL_ERROR "corvella-convert.1.gz is no manual page of corvella-convert")
endif()

# The changelog's latest entry is the version being installed, as Debian's tools require.
execute_process(COMMAND gzip -dc ${prefix}/share/doc/corvella/changelog.gz
                OUTPUT_VARIABLE changelog RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT changelog MATCHES "^corvella \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog does not start with version ${VERSION}:\n${changelog}")
endif()
