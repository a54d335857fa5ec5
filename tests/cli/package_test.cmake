# Makes the Debian package and checks its declared dependencies, its files, and that the
# converter it holds runs.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${WORK_DIR}
                        --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed (${status}):\n${out}\n${err}")
endif()
set(deb ${WORK_DIR}/corvella_3.0_amd64.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${WORK_DIR}/*.deb)
  message(FATAL_ERROR "no ${deb}; cpack made: ${made}")
endif()

function(field name result)
  execute_process(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Version version)
field(Section section)
if(NOT package STREQUAL "corvella" OR NOT version STREQUAL "3.0" OR NOT section STREQUAL "education")
  message(FATAL_ERROR "package ${package}, version ${version}, section ${section}")
endif()

# The libraries come from dpkg-shlibdeps; the fonts are loaded at run time.
field(Depends depends)
foreach(dependency libc6 libstdc\\+\\+6 libicu72 libqt6core6 libqt6gui6 libqt6widgets6
                   fonts-liberation)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${dependency}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
set(web_edition)
if(WEB_EDITION)
  set(web_edition usr/share/corvella/corvella.html)
endif()
foreach(path ${web_edition} usr/bin/corvella usr/bin/corvella-convert usr/share/applications/corvella.desktop
             usr/share/icons/hicolor/32x32/apps/corvella.png
             usr/share/icons/hicolor/scalable/apps/corvella.svg
             usr/share/man/man1/corvella-convert.1.gz usr/share/man/man1/corvella.1.gz
             usr/share/doc/corvella/copyright usr/share/doc/corvella/changelog.gz
             usr/share/metainfo/example.ombrant.corvella.metainfo.xml)
  if(NOT contents MATCHES " \\./${path}\n")
    message(FATAL_ERROR "the package lacks /${path}:\n${contents}")
  endif()
endforeach()

set(unpacked ${WORK_DIR}/unpacked)
execute_process(COMMAND dpkg-deb --extract ${deb} ${unpacked} RESULT_VARIABLE status)
execute_process(COMMAND ${unpacked}/usr/bin/corvella-convert --version
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "corvella-convert 3.0\n")
  message(FATAL_ERROR "the packaged corvella-convert --version gave ${status}: ${out}")
endif()
