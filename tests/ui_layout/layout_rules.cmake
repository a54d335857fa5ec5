cmake_policy(SET CMP0007 NEW)
# Compiles tests/ui_layout/layout_rules.cpp once for each case below and checks that only the
# rows as designed compile, and that every fault stops the compiler with its own reason.
# Called by CTest with COMPILER, SOURCE and INCLUDE (the source tree).

# Case number, what the rows do wrong, and what the compiler must say about it.
set(cases
  "1|nothing"
  "2|a misspelt control name|Drvie1"
  "3|a control without a row|a control of the window has no row"
  "4|two rows for one option button|two rows make the same control"
  "5|a control before its container|a control lies in a container that no earlier row makes"
  "6|an index on a control outside an option group|only an option group's buttons have an index"
  "7|a focusable control without a name|a control the keyboard reaches has no accessible name"
  "8|a description of an option button no row makes|a control is described that no row makes")

set(failures 0)
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 number)
  list(GET fields 1 fault)
  list(LENGTH fields count)
  set(reason "")
  if(count GREATER 2)
    list(GET fields 2 reason)
  endif()
  execute_process(
    COMMAND "${COMPILER}" -std=c++17 -fsyntax-only -I "${INCLUDE}" -DLAYOUT_CASE=${number}
            "${SOURCE}"
    RESULT_VARIABLE status ERROR_VARIABLE output OUTPUT_VARIABLE output)
  if(reason STREQUAL "")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "rows with ${fault} wrong did not compile:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(status EQUAL 0)
    message(SEND_ERROR "rows with ${fault} compiled")
    math(EXPR failures "${failures} + 1")
  else()
    string(FIND "${output}" "${reason}" found)
    if(found EQUAL -1)
      message(SEND_ERROR "rows with ${fault} failed without saying \"${reason}\":\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layout case(s) went wrong")
endif()
