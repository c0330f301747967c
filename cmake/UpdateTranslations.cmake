# Refreshes the translation sources resources/languages/Torvane_*.ts from the program's
# sources (the `update-translations` target runs it; see README "Translations"):
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<repository> -P cmake/UpdateTranslations.cmake
#
# lupdate adds every new text as unfinished and drops texts the sources no longer have.
# English is the language the sources are written in, so Torvane_en.ts is kept the identity:
# every English message is its own translation. At the end the unfinished messages of each
# file are counted; the `translations` test fails while any is left.
foreach(_var LUPDATE SOURCE_DIR)
  if(NOT ${_var})
    message(FATAL_ERROR "UpdateTranslations.cmake needs -D${_var}=...")
  endif()
endforeach()

set(_dir ${SOURCE_DIR}/resources/languages)
file(GLOB _ts ${_dir}/Torvane_*.ts)
list(SORT _ts)

execute_process(
  COMMAND ${LUPDATE} -silent -no-obsolete -locations none ${SOURCE_DIR}/src -ts ${_ts}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${_rc})")
endif()

# English: an unfinished message (empty, or guessed by lupdate from another context) takes
# its source text as its translation. Sources hold no
# "<" (lupdate writes it as &lt;), so [^<]* spans exactly one source text, line breaks included.
set(_en ${_dir}/Torvane_en.ts)
if(EXISTS ${_en})
  file(READ ${_en} _text)
  string(REGEX REPLACE
    "<source>([^<]*)</source>((\n *<comment>[^<]*</comment>)?)(\n *)<translation type=\"unfinished\">[^<]*</translation>"
    "<source>\\1</source>\\2\\4<translation>\\1</translation>" _text "${_text}")
  file(WRITE ${_en} "${_text}")
endif()

foreach(_file ${_ts})
  file(READ ${_file} _text)
  string(REGEX MATCHALL "<message[ >]" _all "${_text}")
  string(REGEX MATCHALL "type=\"unfinished\"" _open "${_text}")
  list(LENGTH _all _n_all)
  list(LENGTH _open _n_open)
  get_filename_component(_name ${_file} NAME)
  math(EXPR _n_done "${_n_all} - ${_n_open}")
  message(STATUS "${_name}: ${_n_all} messages, ${_n_done} finished, ${_n_open} unfinished")
endforeach()
