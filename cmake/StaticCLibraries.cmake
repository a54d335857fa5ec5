# A program that sets the property CORVELLA_STATIC_C_LIBRARIES links the C libraries found with
# pkg-config from their static archives, with their own dependencies as pkg-config --static
# gives them, instead of their shared objects; every other program links them as before. Only
# the C library itself (libc, libm, libpthread, libdl) stays shared: iconv's converters are
# modules it loads.
#
# corvella_link_static_when_asked(<pkg-config prefix> <imported target>) rewrites the imported
# target's link interface into both forms, chosen by the property of the program being linked.
#
# corvella_pick_icu_data(<items file>) makes corvella_icu_data, ICU's data library with only the
# listed items (cmake/PickIcuData.cmake), and links it where libicudata.a would be linked.
set(corvella_c_library_parts c m pthread dl rt)

function(corvella_pick_icu_data items)
  find_library(icu_data_archive NAMES libicudata.a HINTS ${ICU_STATIC_LIBRARY_DIRS} NO_CACHE)
  find_program(icupkg icupkg)
  find_program(genccode genccode)
  if(NOT icu_data_archive OR NOT icupkg OR NOT genccode)
    message(FATAL_ERROR "libicudata.a (libicu-dev), icupkg and genccode (icu-devtools) are "
                        "needed; tools/setup-debian installs them.")
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/icu_data.S)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/PickIcuData.cmake)
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DARCHIVE=${icu_data_archive} -DITEMS=${items}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/icu_data -DOUTPUT=${source}
            -DAR=${CMAKE_AR} -DOBJCOPY=${CMAKE_OBJCOPY} -DICUPKG=${icupkg} -DGENCCODE=${genccode}
            -P ${script}
    DEPENDS ${icu_data_archive} ${items} ${script}
    COMMENT "Picking the ICU data corvella-convert reads"
    VERBATIM)
  add_library(corvella_icu_data STATIC ${source})
  set(corvella_static_icudata corvella_icu_data PARENT_SCOPE)
endfunction()

function(corvella_link_static_when_asked prefix target)
  set(static_items)
  foreach(name IN LISTS ${prefix}_STATIC_LIBRARIES)
    if(name IN_LIST corvella_c_library_parts)
      list(APPEND static_items ${name})
      continue()
    endif()
    if(corvella_static_${name})
      list(APPEND static_items ${corvella_static_${name}})
      continue()
    endif()
    unset(archive)
    find_library(archive NAMES lib${name}.a HINTS ${${prefix}_STATIC_LIBRARY_DIRS} NO_CACHE)
    if(NOT archive)
      message(FATAL_ERROR "The static archive lib${name}.a (for ${target}) is missing; "
                          "tools/setup-debian installs it.")
    endif()
    list(APPEND static_items ${archive})
  endforeach()

  get_target_property(shared_items ${target} INTERFACE_LINK_LIBRARIES)
  set(asked "$<BOOL:$<TARGET_PROPERTY:CORVELLA_STATIC_C_LIBRARIES>>")
  set(items)
  foreach(item IN LISTS shared_items)
    list(APPEND items "$<$<NOT:${asked}>:${item}>")
  endforeach()
  foreach(item IN LISTS static_items)
    list(APPEND items "$<${asked}:${item}>")
  endforeach()
  set_property(TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES ${items})
endfunction()
