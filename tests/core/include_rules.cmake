# Fails when a source file includes a project header its folder may not use, or a Qt header
# outside the windows:
#   quiz/model    quiz/model only
#   quiz/io       quiz/io only
#   quiz/formats  quiz/model, quiz/io and quiz/formats
#   quiz/         any room of quiz/
#   cli/          quiz/ and cli/
#   app/          quiz/ and app/, but for the program's entry point, app/main.cpp
# Run as cmake -DSOURCE_DIR=<checkout> -P include_rules.cmake.
set(rules
  "quiz/model=^quiz/model/"
  "quiz/io=^quiz/io/"
  "quiz/formats=^quiz/(model|io|formats)/"
  "quiz=^quiz/"
  "cli=^(quiz|cli)/"
  "app=^(quiz|app)/")
set(broken "")
foreach(rule IN LISTS rules)
  string(FIND "${rule}" "=" split)
  string(SUBSTRING "${rule}" 0 ${split} folder)
  math(EXPR split "${split} + 1")
  string(SUBSTRING "${rule}" ${split} -1 allowed)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
       ${SOURCE_DIR}/${folder}/*.cpp)
  list(REMOVE_ITEM files app/main.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include [\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "^#include \"([^\"]*)\"")
        set(header "${CMAKE_MATCH_1}")
        if(NOT header MATCHES "${allowed}")
          string(APPEND broken "  ${file} includes ${header}\n")
        endif()
      elseif(line MATCHES "^#include <(Q[^>]*)>")
        string(APPEND broken "  ${file} includes Qt's ${CMAKE_MATCH_1}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "Includes across the rooms' rules:\n${broken}")
endif()
