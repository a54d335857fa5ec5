# The quiz core and the command line build with no warning under this stricter set, which
# catches conversions that change a value's sign or width and names that hide others. Only
# their own sources get it: the tests, the windows and the libraries' headers (included as
# system headers through their imported targets) keep the project's usual set.
set(CORVELLA_STRICT_WARNINGS -Wall -Wextra -Wconversion -Wsign-conversion -Wshadow)

function(corvella_strict_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE ${CORVELLA_STRICT_WARNINGS})
  endforeach()
endfunction()
