# Writes text into a desktop entry's values.

# The argument ARGUMENT of an Exec value, into OUT. It is quoted only where it holds a character that the
# command line reserves, so that an ordinary path reads as before; the whole value is then escaped as any string
# value of the file, and a percent sign is doubled so that it is no field code.
function(desktop_exec_argument argument out)
  set(value "${argument}")
  if(value MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" value "${value}")
    set(value "\"${value}\"")
  endif()
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
