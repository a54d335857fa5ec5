# Run with cmake -P: makes ICU's data library for a program that links ICU statically, holding
# only the items the quiz core reaches, instead of all of ICU's 31 MB.
#   ARCHIVE   the system's static data library (libicudata.a: one object, the data as .rodata)
#   ITEMS     the list of items to keep, one a line, # for comments
#   WORK_DIR  where to work
#   OUTPUT    the data library's source, in the assembler's language
# The items are taken from the system's own data, so they are the very bytes its ICU reads. Every
# converter is kept with the converters' alias table, for libxml2, which asks ICU for a
# document's encoding where iconv does not know it.
foreach(tool ARCHIVE ITEMS WORK_DIR OUTPUT AR OBJCOPY ICUPKG GENCCODE)
  if(NOT ${tool})
    message(FATAL_ERROR "PickIcuData.cmake needs -D${tool}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/member ${WORK_DIR}/items ${WORK_DIR}/picked)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

run(${AR} x ${ARCHIVE} WORKING_DIRECTORY ${WORK_DIR}/member)
file(GLOB member ${WORK_DIR}/member/*_dat.o)
list(LENGTH member members)
if(NOT members EQUAL 1)
  message(FATAL_ERROR "${ARCHIVE} holds no single *_dat.o: ${member}")
endif()
# The object's name is the data package's, such as icudt72l (the l for little-endian); the
# library's entry point drops the l.
get_filename_component(package ${member} NAME_WE)
string(REGEX REPLACE "_dat$" "" package ${package})
string(REGEX REPLACE "[lbe]$" "" entry ${package})
set(full ${WORK_DIR}/${package}.dat)
run(${OBJCOPY} -O binary --only-section=.rodata ${member} ${full})

run(${ICUPKG} -l ${full})
string(REGEX MATCHALL "[^\n]+\\.cnv" converters "${run_output}")
file(STRINGS ${ITEMS} wanted REGEX "^[^#]")
set(list ${WORK_DIR}/items.txt)
string(REPLACE ";" "\n" lines "${wanted};cnvalias.icu;${converters}")
file(WRITE ${list} "${lines}\n")

run(${ICUPKG} -d ${WORK_DIR}/items -x ${list} ${full})
run(${ICUPKG} -a ${list} -s ${WORK_DIR}/items new ${WORK_DIR}/picked/${package}.dat)
run(${GENCCODE} -q -a gcc -e ${entry} --skip-dll-export -d ${WORK_DIR}
    ${WORK_DIR}/picked/${package}.dat)
file(RENAME ${WORK_DIR}/${package}_dat.S ${OUTPUT})
