# Fails, naming the catalogue, where a catalogue's Plural-Forms is not the rule po/plural-forms.tsv
# gives its language, or where the table has no row for it: the core's plurals are proven on the
# table's rules (core_posix_test), and a rule never proven could quietly give the wrong forms.
# A code the table lacks ("fr_CA") takes its language's row ("fr").
# Run as: cmake -DPO=<po/xx.po> -DLANGUAGE=<xx> -DTABLE=<plural-forms.tsv> -P CheckPluralForms.cmake
file(READ "${PO}" text)
# The header is the translation of the empty text: its strings joined, one "Name: value\n" each.
string(REGEX MATCH "\nmsgid \"\"\nmsgstr \"\"\n(\"[^\n]*\"\n)*" header "\n${text}")
string(REPLACE "\"\n\"" "" header "${header}")
set(rule "")
if(header MATCHES "Plural-Forms: *([^\\\\\"]*)")
  set(rule "${CMAKE_MATCH_1}")
endif()

file(STRINGS "${TABLE}" rows REGEX "^[^#]")
string(REGEX REPLACE "[_@].*" "" language_alone "${LANGUAGE}")
set(wanted "")
foreach(code IN ITEMS "${LANGUAGE}" "${language_alone}")
  foreach(row IN LISTS rows)
    if(wanted STREQUAL "" AND row MATCHES "^${code}\t[^\t]*\t(.*)$")
      set(wanted "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()

get_filename_component(name "${PO}" NAME)
if(wanted STREQUAL "")
  message(FATAL_ERROR "po/${name}: po/plural-forms.tsv has no row for ${LANGUAGE}, so the core knows no rule for its "
                      "plurals: add the row (code, name, the Plural-Forms of gettext's manual)")
endif()
string(REGEX REPLACE "[ \t]" "" plain_rule "${rule}")
string(REGEX REPLACE "[ \t]" "" plain_wanted "${wanted}")
if(NOT plain_rule STREQUAL plain_wanted)
  message(FATAL_ERROR "po/${name}: its Plural-Forms is \"${rule}\", not \"${wanted}\", the rule po/plural-forms.tsv "
                      "gives ${LANGUAGE}, on which the core's plurals are proven")
endif()
