# Proves each of include_rules.cmake's rules: a copy of the source with one include added across
# a rule must fail the check, naming the file and the header, and the copy as it is must pass.
#
# Run as cmake -DSOURCE_DIR=<checkout> -DRULES=<include_rules.cmake> -DWORK_DIR=<scratch folder>
#              -P include_rules_mutations.cmake.

# Each case: the file the include is added to, the line added, and what the failure must say.
set(cases
  "quiz/io/line_reader.cpp|#include \"quiz/io/zip/zip_stream.h\"|quiz/io/line_reader.cpp includes quiz/io/zip/zip_stream.h, of a room quiz/io may not use"
  "ui/main/messages.cpp|#include \"ui/help/frm_splash.h\"|ui/main/messages.cpp includes ui/help/frm_splash.h, of a room ui/main may not use"
  "ui/help/frm_splash.cpp|#include \"ui/main/frm_main.h\"|ui/help/frm_splash.cpp includes ui/main/frm_main.h, of a room ui/help may not use"
  "ui/controls/picture_box.cpp|#include \"ui/main/frm_main.h\"|ui/controls/picture_box.cpp includes ui/main/frm_main.h, of a room ui/controls may not use"
  "ui/layout_builder.cpp|#include \"cli/command_line.h\"|ui/layout_builder.cpp includes cli/command_line.h, of a room ui may not use"
  "app/startup.cpp|#include \"ui/fonts.h\"|app/startup.cpp includes ui/fonts.h, of a room app may not use"
  "quiz/model/page_names.cpp|  #  include \"quiz/formats/format_table.h\"|quiz/model/page_names.cpp includes quiz/formats/format_table.h, of a room quiz/model may not use"
  "quiz/io/output_writer.cpp|#include <quiz/formats/format_table.h>|quiz/io/output_writer.cpp includes quiz/formats/format_table.h, of a room quiz/io may not use"
  "quiz/io/same_file.cpp|#include \"../formats/format_table.h\"|quiz/io/same_file.cpp includes quiz/formats/format_table.h, of a room quiz/io may not use"
  "quiz/finding/finding.h|#include \"quiz/model/quiz_document.h\"|quiz/finding/finding.h includes quiz/model/quiz_document.h, of a room quiz/finding may not use"
  "quiz/finding/finding.h|#include <unistd.h>|quiz/finding/finding.h includes unistd.h, of a library quiz/finding may not use"
  "quiz/model/color_steps.cpp|#include <libxml/xmlstring.h>|quiz/model/color_steps.cpp includes libxml/xmlstring.h, of a library quiz/model may not use"
  "quiz/io/same_file.cpp|#include <unicode/uchar.h>|quiz/io/same_file.cpp includes unicode/uchar.h, of a library quiz/io may not use"
  "quiz/io/zip/zip_stream.cpp|#include <unistd.h>|quiz/io/zip/zip_stream.cpp includes unistd.h, of a library quiz/io/zip may not use"
  "quiz/formats/gift_writer.cpp|#include <minizip/zip.h>|quiz/formats/gift_writer.cpp includes minizip/zip.h, of a library quiz/formats may not use"
  "quiz/convert.cpp|#include <QString>|quiz/convert.cpp includes QString, of a library quiz may not use"
  "cli/main.cpp|#\tinclude <QCoreApplication>|cli/main.cpp includes QCoreApplication, of a library cli may not use"
  "app/startup.cpp|#include <QtCore/QFile>|app/startup.cpp includes QtCore/QFile, of a library app may not use")

set(copy ${WORK_DIR}/source)
file(REMOVE_RECURSE ${copy})
foreach(room quiz cli app ui)
  file(COPY ${SOURCE_DIR}/${room} DESTINATION ${copy})
endforeach()

function(check expectPass what)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${copy} -P ${RULES}
                  RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_QUIET)
  if(expectPass AND NOT result EQUAL 0)
    message(FATAL_ERROR "The unchanged copy fails the check:\n${said}")
  elseif(NOT expectPass AND result EQUAL 0)
    message(FATAL_ERROR "The check lets through: ${what}")
  elseif(NOT expectPass)
    string(FIND "${said}" "${ARGV2}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The check fails on ${what} but does not say \"${ARGV2}\":\n${said}")
    endif()
  endif()
endfunction()

check(TRUE "the unchanged copy")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  list(GET fields 2 says)
  file(READ ${copy}/${file} original)
  file(APPEND ${copy}/${file} "${line}\n")
  check(FALSE "${line} in ${file}" "${says}")
  file(WRITE ${copy}/${file} "${original}")
endforeach()
file(REMOVE_RECURSE ${copy})
