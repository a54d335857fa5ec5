# Fails when a source file includes a header its room may not use: a project header of another
# room, or a header of a library the room does not link. The rooms and what each may include are
# the table below, the same as docs/project-layout.md.
#
# Every include is read as the compiler reads it: spaces before and after the "#" ("  #  include"),
# both quote forms, and a quoted name found beside the including file before the include path
# (the source root). A name found in the source tree is a project header, whichever quotes it
# stands in; any other belongs to the library its name says, or to none.
#
# Run as cmake -DSOURCE_DIR=<checkout> -P include_rules.cmake.

# The rooms, each a folder of the source (or the one file app/main.cpp). A file belongs to the
# first room of this list that holds it, so a room inside another comes before it.
set(rooms
  app/main.cpp
  quiz/finding
  quiz/io/zip
  quiz/io/unzip
  quiz/model
  quiz/io
  quiz/formats
  quiz
  cli
  app
  ui/controls
  ui/main
  ui/help
  ui/web
  ui)

# Room                      project headers it may include               libraries it may include
# The one type of finding is below every other room, so that each reports the same.
set(project.quiz/finding    "^quiz/finding/")
set(libraries.quiz/finding  standard)
set(project.quiz/model      "^quiz/(model|finding)/")
set(libraries.quiz/model    standard icu)
# The C library's side: quiz/io/zip, the zip library's side, is above it.
set(project.quiz/io         "^quiz/(io/[^/]+|finding/.*)$")
set(libraries.quiz/io       standard posix)
set(project.quiz/io/zip     "^quiz/(io|finding)/")
set(libraries.quiz/io/zip   standard zip)
# The zip library's reading side, for the Word documents of numbered quizzes.
set(project.quiz/io/unzip   "^quiz/(io/([^/]+|unzip/.*)|finding/.*)$")
set(libraries.quiz/io/unzip standard zip)
set(project.quiz/formats    "^quiz/(finding|model|io|formats)/")
set(libraries.quiz/formats  standard icu libxml2 gumbo)
set(project.quiz            "^quiz/")
set(libraries.quiz          standard posix)
set(project.cli             "^(quiz|cli)/")
set(libraries.cli           standard posix)
set(project.app             "^(quiz|app)/")
set(libraries.app           standard posix)
# The entry point starts the windows.
set(project.app/main.cpp    "^(quiz|app|ui)/")
set(libraries.app/main.cpp  standard posix qt)
# The windows may use the core, never the command line; ui/controls knows no window, and the
# conversion window and the help windows do not know each other (the registry in ui/ knows all).
set(project.ui              "^(quiz|app|ui)/")
set(libraries.ui            standard posix qt xcb)
set(project.ui/controls     "^(quiz|app)/|^ui/([^/]+|controls/.*)$")
set(libraries.ui/controls   ${libraries.ui})
set(project.ui/main         "^(quiz|app)/|^ui/([^/]+|controls/.*|main/.*)$")
set(libraries.ui/main       ${libraries.ui})
set(project.ui/help         "^(quiz|app)/|^ui/([^/]+|controls/.*|help/.*)$")
set(libraries.ui/help       ${libraries.ui})
# The browser edition's page reaches the core through emscripten, with no Qt and no window.
set(project.ui/web          "^quiz/")
set(libraries.ui/web        standard emscripten)

# The libraries, by the names of their headers.
set(library.standard "^[a-z_]+$")  # the C++ standard library: <string>, <cstdio>
set(library.posix
    "^(sys/[a-z_]+|assert|ctype|dirent|dlfcn|errno|fcntl|fnmatch|getopt|glob|grp|iconv|langinfo|libgen|limits|locale|malloc|math|poll|pthread|pwd|regex|sched|signal|spawn|stdint|stdio|stdlib|string|strings|termios|time|unistd|wchar)\\.h$")
set(library.icu "^unicode/")
set(library.libxml2 "^libxml/")
set(library.gumbo "^gumbo\\.h$")
set(library.zip "^(minizip/|zlib\\.h$)")  # the zip library: minizip, on zlib
set(library.qt "^(Q[A-Za-z]*|Qt[A-Za-z]+/.+|q[a-z_]+\\.h)$")
set(library.xcb "^xcb/")
set(library.emscripten "^emscripten(/|\\.h$)")

# The room of `file`, a path from the source root.
function(room_of file out)
  foreach(room IN LISTS rooms)
    if(file STREQUAL room OR file MATCHES "^${room}/")
      set(${out} ${room} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# What `header`, included by `file` in `quote` form, stands for: the path from the source root of
# a project header, or the name as written.
function(resolve file quote header out)
  if(quote STREQUAL "\"")
    get_filename_component(folder ${file} DIRECTORY)
    cmake_path(APPEND folder ${header} OUTPUT_VARIABLE beside)
    cmake_path(NORMAL_PATH beside)
    if(EXISTS ${SOURCE_DIR}/${beside} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${beside})
      set(${out} ${beside} PARENT_SCOPE)
      return()
    endif()
  endif()
  cmake_path(NORMAL_PATH header OUTPUT_VARIABLE normal)
  set(${out} ${normal} PARENT_SCOPE)
endfunction()

set(broken "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/quiz/*.h ${SOURCE_DIR}/quiz/*.cpp ${SOURCE_DIR}/cli/*.h ${SOURCE_DIR}/cli/*.cpp
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp)
foreach(file IN LISTS files)
  room_of(${file} room)
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      string(APPEND broken "  ${file} has an include this test cannot read: ${line}\n")
      continue()
    endif()
    resolve(${file} "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" header)
    if(EXISTS ${SOURCE_DIR}/${header} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${header})
      if(NOT header MATCHES "${project.${room}}")
        string(APPEND broken "  ${file} includes ${header}, of a room ${room} may not use\n")
      endif()
      continue()
    endif()
    set(allowed FALSE)
    foreach(library IN LISTS libraries.${room})
      if(header MATCHES "${library.${library}}")
        set(allowed TRUE)
      endif()
    endforeach()
    if(NOT allowed)
      string(APPEND broken "  ${file} includes ${header}, of a library ${room} may not use\n")
    endif()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "Includes across the rooms' rules:\n${broken}")
endif()
