# Runs one recorded session in a fresh directory and compares the exact bytes of what
# the program wrote with the recording: standard output, messages, pomoc.txt and, after
# choice 7, graf.html as the templates joined around the header row and the steps.
# The one runner for every build: natively, and a cross-built program under its
# emulator (Wine), where the recording is turned into Windows text: CRLF line ends and
# the command interpreter's closing pause (none after a session marked NAME.bez_pauzy,
# whose input runs out before choice 0). A program built with the accurate sin and pow
# (-DPRESNE=ON) is held to NAME.presne.vystup and NAME.presne.pomoc where they exist.
# In NAME.chyby, @PRACOVNI@ stands for the session's working folder as the program
# names it; in NAME.vystup, @MENU@ for the menu as this very program shows it before
# any input, so that a change of the menu needs no new recordings.
# NAME.argumenty, where it exists, holds the program's arguments, one a line.
# With -DNAHRAJ=ON the session is recorded anew from a native build instead: its
# output is written back into the recordings that exist, in the same placeholder form.
# cmake [-DEMULATOR=wine -DWINDOWS=ON] -DPROGRAM=numerika -DPRIPAD=tests/e2e/NAME
#       -DSABLONY=templates -DPRACOVNI=dir [-DPRESNE=ON] [-DNAHRAJ=ON] -P relace.cmake

cmake_minimum_required(VERSION 3.21)

# What the command interpreter's PAUSE writes under Wine, with the input at its end.
set(PAUZA "Press any key to continue... ")

# file(READ) drops carriage returns from text, so every comparison is of hex bytes.
function(bajty promenna soubor)
  file(READ "${soubor}" hex HEX)
  set(${promenna} "${hex}" PARENT_SCOPE)
endfunction()

# The bytes of a recorded text as the platform writes it.
function(bajty_textu promenna text)
  if(WINDOWS)
    string(REPLACE "\n" "\r\n" text "${text}")
  endif()
  file(WRITE "${PRACOVNI}.text" "${text}")
  bajty(hex "${PRACOVNI}.text")
  file(REMOVE "${PRACOVNI}.text")
  set(${promenna} "${hex}" PARENT_SCOPE)
endfunction()

# The recording of the session's stdout (.vystup) or steps (.pomoc) this program must match.
function(nahravka promenna pripona)
  set(soubor "${PRIPAD}${pripona}")
  if(PRESNE AND EXISTS "${PRIPAD}.presne${pripona}")
    set(soubor "${PRIPAD}.presne${pripona}")
  endif()
  set(${promenna} "${soubor}" PARENT_SCOPE)
endfunction()

# The menu: what the program writes when its input is empty, in LF text.
function(menu_programu promenna)
  set(slozka "${PRACOVNI}.menu")
  file(REMOVE_RECURSE "${slozka}")
  file(MAKE_DIRECTORY "${slozka}")
  file(WRITE "${slozka}.vstup" "")
  execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}" ${ARGUMENTY}
    INPUT_FILE "${slozka}.vstup"
    OUTPUT_VARIABLE menu
    ERROR_VARIABLE chyby
    WORKING_DIRECTORY "${slozka}"
    RESULT_VARIABLE navrat
    TIMEOUT 120)
  file(REMOVE_RECURSE "${slozka}" "${slozka}.vstup")
  string(REPLACE "\r\n" "\n" menu "${menu}")
  if(NOT navrat STREQUAL "0" OR NOT chyby STREQUAL "" OR NOT menu MATCHES "\n$")
    message(FATAL_ERROR "no menu from the program on empty input (status ${navrat}): ${menu}${chyby}")
  endif()
  set(${promenna} "${menu}" PARENT_SCOPE)
endfunction()

function(porovnej co skutecne ocekavane)
  if(NOT skutecne STREQUAL ocekavane)
    message(SEND_ERROR "${co} differs\n  got:      ${skutecne}\n  expected: ${ocekavane}")
  endif()
endfunction()

set(ARGUMENTY "")
if(EXISTS "${PRIPAD}.argumenty")
  file(STRINGS "${PRIPAD}.argumenty" ARGUMENTY)
endif()

file(REMOVE_RECURSE "${PRACOVNI}")
file(MAKE_DIRECTORY "${PRACOVNI}")
get_filename_component(PRACOVNI "${PRACOVNI}" ABSOLUTE)
execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}" ${ARGUMENTY}
  INPUT_FILE "${PRIPAD}.vstup"
  OUTPUT_FILE "${PRACOVNI}.vystup"
  ERROR_FILE "${PRACOVNI}.chyby"
  WORKING_DIRECTORY "${PRACOVNI}"
  RESULT_VARIABLE navrat
  TIMEOUT 120)
if(NOT navrat STREQUAL "0")
  message(SEND_ERROR "exit status ${navrat}")
endif()

menu_programu(menu)

if(NAHRAJ)
  nahravka(soubor .vystup)
  file(READ "${PRACOVNI}.vystup" text)
  string(REPLACE "${menu}" "@MENU@" text "${text}")
  file(WRITE "${soubor}" "${text}")
  file(READ "${PRACOVNI}.chyby" text)
  string(REPLACE "${PRACOVNI}" "@PRACOVNI@" text "${text}")
  if(NOT text STREQUAL "")
    file(WRITE "${PRIPAD}.chyby" "${text}")
  else()
    file(REMOVE "${PRIPAD}.chyby")
  endif()
  # Steps are recorded for the sessions that have them recorded already.
  nahravka(soubor .pomoc)
  if(EXISTS "${soubor}")
    if(NOT EXISTS "${PRACOVNI}/pomoc.txt")
      message(SEND_ERROR "the session wrote no pomoc.txt for ${soubor}")
    else()
      file(COPY_FILE "${PRACOVNI}/pomoc.txt" "${soubor}")
    endif()
  endif()
  return()
endif()

bajty(vystup "${PRACOVNI}.vystup")
nahravka(soubor .vystup)
file(READ "${soubor}" text)
string(REPLACE "@MENU@" "${menu}" text "${text}")
if(WINDOWS AND NOT EXISTS "${PRIPAD}.bez_pauzy")
  string(APPEND text "${PAUZA}")
endif()
bajty_textu(ocekavany_vystup "${text}")
porovnej("standard output" "${vystup}" "${ocekavany_vystup}")

bajty(chyby "${PRACOVNI}.chyby")
set(text "")
if(EXISTS "${PRIPAD}.chyby")
  file(READ "${PRIPAD}.chyby" text)
  # The folder as the program sees it: under Wine, a Windows path.
  set(slozka "${PRACOVNI}")
  if(WINDOWS)
    execute_process(COMMAND winepath -w "${PRACOVNI}" OUTPUT_VARIABLE slozka OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "@PRACOVNI@/" "@PRACOVNI@\\" text "${text}")
  endif()
  string(REPLACE "@PRACOVNI@" "${slozka}" text "${text}")
endif()
bajty_textu(ocekavane_chyby "${text}")
porovnej("standard error" "${chyby}" "${ocekavane_chyby}")

if(EXISTS "${PRIPAD}.pomoc")
  bajty(pomoc "${PRACOVNI}/pomoc.txt")
  nahravka(soubor .pomoc)
  file(READ "${soubor}" text)
  bajty_textu(ocekavana_pomoc "${text}")
  porovnej("pomoc.txt" "${pomoc}" "${ocekavana_pomoc}")
  # The templates are copied byte for byte; the header row and the steps are text.
  if(EXISTS "${PRACOVNI}/graf.html")
    bajty(graf "${PRACOVNI}/graf.html")
    bajty(hlavicka "${SABLONY}/px1.html")
    bajty(paticka "${SABLONY}/px2.html")
    get_filename_component(nahravky "${PRIPAD}" DIRECTORY)
    file(READ "${nahravky}/radek_hlavicky.txt" text)
    bajty_textu(radek_hlavicky "${text}")
    # The built-in tail carries the run's record in place of its null: the run's own
    # computation wrote this pomoc.txt, so a page without it is wrong too.
    string(HEX "<script type=\"application/json\" id=\"zaznam\">" zacatek)
    string(HEX "</script>" konec)
    string(HEX "null" nic)
    string(FIND "${paticka}" "${zacatek}${nic}${konec}" v_paticce)
    string(FIND "${graf}" "${zacatek}" od)
    if(v_paticce GREATER_EQUAL 0 AND od GREATER_EQUAL 0)
      string(LENGTH "${zacatek}" delka)
      math(EXPR od "${od} + ${delka}")
      string(SUBSTRING "${graf}" ${od} -1 zbytek)
      string(FIND "${zbytek}" "${konec}" do)
      string(SUBSTRING "${zbytek}" 0 ${do} zaznam)
      string(HEX "{\"metoda\":" zacatek_zaznamu)
      string(FIND "${zaznam}" "${zacatek_zaznamu}" je_zaznam)
      if(NOT je_zaznam EQUAL 0)
        message(FATAL_ERROR "graf.html has no record of the run that wrote its steps")
      endif()
      string(LENGTH "${zaznam}" delka)
      string(SUBSTRING "${zbytek}" ${do} -1 zbytek)
      string(SUBSTRING "${graf}" 0 ${od} graf)
      string(APPEND graf "${nic}${zbytek}")
    endif()
    porovnej("graf.html" "${graf}" "${hlavicka}${radek_hlavicky}${ocekavana_pomoc}${paticka}")
  endif()
endif()
