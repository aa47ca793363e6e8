# The grammar's data, broken one way at a time: the build's script must stop with a
# message that names what is wrong, and the file as it stands must pass.
# cmake -DZDROJ=source_dir -DPRACOVNI=scratch_dir -P gramatika_chybna.cmake

# Each case: what the file's text holds, what it is changed to, what the message says.
# (No square brackets: a list of CMake's would take them for its own.)
set(pripady
  "\"\\u2212\", \"\\u2013\"|\"-\", \"\\u2013\"|is no single character beyond ASCII"
  "\"\\u2013\"|\"\\u2013\\u2013\"|is no single character beyond ASCII"
  "\"\\u2215\"|\"\\ud835\\udc65\"|is no single character beyond ASCII"
  "\"/\": |\"%\": |is no operator of the grammar"
  "\"mezery\": |\"mezery\": \"\\u00a0\", \"m\": |znaky.mezery is no array"
  "\"\\u00a0\", \"\\u2000\"|\"\\u00b7\", \"\\u2000\"|is there twice"
  "\"\\u00a0\", \"\\u2000\"|\"\\u03c0\", \"\\u2000\"|is a name and a character of znaky at once"
  "\"minus_cisla\": \"\\u2212\"|\"minus_cisla\": \"\\u00b7\"|is none of znaky.operatory's minus signs"
  "\"\\u00b2\": \"2\"|\"\\u00b2\": \"n\"|no digit nor sign"
  "\"U+00AD\"|\"U+AD\"|is neither U+XXXX nor U+XXXX-U+XXXX"
  "\"U+FFF9-U+FFFB\"|\"U+FFFB-U+FFF9\"|ends before it starts"
  "\"U+FEFF\"|\"U+3000\"|holds a character the grammar reads"
)

file(READ "${ZDROJ}/data/gramatika.json" puvodni)
file(REMOVE_RECURSE "${PRACOVNI}")
file(COPY "${ZDROJ}/data/sdilene.json" DESTINATION "${PRACOVNI}/data")
file(COPY "${ZDROJ}/texty" DESTINATION "${PRACOVNI}")

set(selhani "")
function(zkus obsah vysledek_var chyby_var)
  file(WRITE "${PRACOVNI}/data/gramatika.json" "${obsah}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DZDROJ=${PRACOVNI} -DSLOZKA=${PRACOVNI}/vystup -DJAZYK=cs
                          -P "${ZDROJ}/cmake/sdilene.cmake"
                  RESULT_VARIABLE vysledek ERROR_VARIABLE chyby OUTPUT_QUIET)
  set(${vysledek_var} "${vysledek}" PARENT_SCOPE)
  set(${chyby_var} "${chyby}" PARENT_SCOPE)
endfunction()

zkus("${puvodni}" vysledek chyby)
if(NOT vysledek EQUAL 0)
  message(FATAL_ERROR "data/gramatika.json as it stands is refused:\n${chyby}")
endif()

foreach(pripad IN LISTS pripady)
  string(REPLACE "|" ";" casti "${pripad}")
  list(GET casti 0 co)
  list(GET casti 1 cim)
  list(GET casti 2 zprava)
  string(FIND "${puvodni}" "${co}" misto)
  if(misto LESS 0)
    list(APPEND selhani "the file no longer holds ${co}")
    continue()
  endif()
  string(REPLACE "${co}" "${cim}" zmeneny "${puvodni}")
  zkus("${zmeneny}" vysledek chyby)
  # CMake wraps a message's lines.
  string(REGEX REPLACE "[ \n]+" " " chyby "${chyby}")
  string(FIND "${chyby}" "${zprava}" nalez)
  if(vysledek EQUAL 0)
    list(APPEND selhani "${co} -> ${cim}: accepted")
  elseif(nalez LESS 0 OR NOT chyby MATCHES "data/gramatika.json: ")
    list(APPEND selhani "${co} -> ${cim}: refused without \"${zprava}\":\n${chyby}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PRACOVNI}")

if(selhani)
  list(JOIN selhani "\n" selhani)
  message(FATAL_ERROR "${selhani}")
endif()
list(LENGTH pripady n)
message(STATUS "data/gramatika.json: ${n} broken forms refused")
