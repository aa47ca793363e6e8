# The browser version: the console program's sources with the web entry point, built
# by Emscripten into one folder, web/ in the build tree, that opens from disk
# (file://) or from any static host. Its numerika.js also runs the console program
# under node. Tests: every recorded session under node, the folder's size, and the
# page in headless Chromium.
#
# Run as a script, it puts the page's texts into its script: a page opened from disk
# cannot load them as a module. The script holds the empty object {/* TEXTY */} once.
# cmake -DSTRANKA=web/stranka.js -DTEXTY=build-web/sdilene/texty_web.js -DCIL=build-web/web/stranka.js -P web.cmake
# Or it checks the size of the built folder, as files and gzipped (each file on its
# own, as a server sends it):
# cmake -DSLOZKA=build-web/web -DNEJVIC=819200 -DNEJVIC_GZIP=262144 -P web.cmake
# Or it puts the catalogue's texts into the page's HTML where it holds {{id}}, escaped:
# cmake -DHTML=web/index.html -DTEXTY_HTML=texty/cs/web_html.json -DTEXTY_WEB=texty/cs/web.json
#       -DCIL=build-web/web/index.html -P web.cmake
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED HTML)
  include("${CMAKE_CURRENT_LIST_DIR}/texty_v_html.cmake")
  file(READ "${HTML}" stranka)
  texty_v_html(stranka "${stranka}" "${HTML}" "${TEXTY_HTML}" "${TEXTY_WEB}")
  file(WRITE "${CIL}" "${stranka}")
  return()
endif()
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED TEXTY)
  file(READ "${STRANKA}" skript)
  file(READ "${TEXTY}" texty)
  set(misto "{/* TEXTY */}")
  string(FIND "${skript}" "${misto}" prvni)
  string(FIND "${skript}" "${misto}" posledni REVERSE)
  if(prvni EQUAL -1 OR NOT prvni EQUAL posledni)
    message(FATAL_ERROR "${STRANKA} must hold ${misto} once, where its texts go")
  endif()
  string(REPLACE "${misto}" "${texty}" skript "${skript}")
  file(WRITE "${CIL}" "${skript}")
  return()
endif()
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB soubory "${SLOZKA}/*")
  set(velikost 0)
  set(zabaleno 0)
  set(docasny "${SLOZKA}/../velikost_slozky.gz")
  foreach(soubor IN LISTS soubory)
    file(SIZE "${soubor}" bajtu)
    math(EXPR velikost "${velikost} + ${bajtu}")
    file(ARCHIVE_CREATE OUTPUT "${docasny}" PATHS "${soubor}" FORMAT raw
         COMPRESSION GZip COMPRESSION_LEVEL 9)
    file(SIZE "${docasny}" bajtu)
    math(EXPR zabaleno "${zabaleno} + ${bajtu}")
  endforeach()
  file(REMOVE "${docasny}")
  math(EXPR kib "(${velikost} + 1023) / 1024")
  math(EXPR kib_gzip "(${zabaleno} + 1023) / 1024")
  message(STATUS "web folder: ${velikost} bytes (${kib} KiB), gzipped ${zabaleno} bytes (${kib_gzip} KiB) in ${SLOZKA}")
  if(velikost GREATER NEJVIC OR velikost EQUAL 0)
    message(FATAL_ERROR "the web folder must hold between 1 and ${NEJVIC} bytes")
  endif()
  if(zabaleno GREATER NEJVIC_GZIP)
    message(FATAL_ERROR "the web folder must be at most ${NEJVIC_GZIP} bytes gzipped")
  endif()
  return()
endif()

set(web_slozka ${CMAKE_BINARY_DIR}/web)
# The linker's numerika.js, before its wasm is packed into the folder's.
set(web_spojeny ${CMAKE_BINARY_DIR}/web_spojeny)
find_program(NUMERIKA_NODE NAMES node nodejs REQUIRED)
set(web_stranka stranka.css)

# The console entry point has nothing to do here.
set_target_properties(numerika PROPERTIES EXCLUDE_FROM_ALL ON)

add_executable(numerika_web web/numerika_web.cpp)
target_link_libraries(numerika_web PRIVATE numerika_jadro)
set_target_properties(numerika_web PROPERTIES
  OUTPUT_NAME numerika
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${web_spojeny})
# Optimised across the sources at link time: smaller code, the same results.
target_compile_options(numerika_jadro PRIVATE -flto -Oz)
target_compile_options(numerika_web PRIVATE -flto -Oz)
target_link_options(numerika_web PRIVATE
  -flto
  # The page waits for a line in the middle of the menu code. Only the functions that
  # may be under a wait are rewritten for it: the list names those that never are
  # (output, formatting, files), which keeps the folder small.
  -sASYNCIFY
  -sASYNCIFY_REMOVE=@${PROJECT_SOURCE_DIR}/web/asyncify_bez.json
  -Oz
  # One file: the wasm inside the script, which a page opened from disk can load, and
  # node 18 or later too; web/zabal_program.js then packs it.
  -sSINGLE_FILE
  -sENVIRONMENT=web,node
  -sFORCE_FILESYSTEM
  -lnodefs.js
  -sEXIT_RUNTIME
  -sALLOW_MEMORY_GROWTH
  # A fresh program for every run in the page.
  -sMODULARIZE
  -sEXPORT_NAME=Numerika
  -sEXPORTED_RUNTIME_METHODS=FS
  --pre-js ${PROJECT_SOURCE_DIR}/web/pred.js
  --extern-post-js ${PROJECT_SOURCE_DIR}/web/po.js
  # Under node the user is the node process's, not root.
  --js-library ${PROJECT_SOURCE_DIR}/web/uzivatel.js)
set_property(TARGET numerika_web APPEND PROPERTY LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/web/pred.js ${PROJECT_SOURCE_DIR}/web/po.js
  ${PROJECT_SOURCE_DIR}/web/uzivatel.js ${PROJECT_SOURCE_DIR}/web/asyncify_bez.json)

add_custom_command(OUTPUT ${web_slozka}/numerika.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_slozka}
  COMMAND ${NUMERIKA_NODE} ${PROJECT_SOURCE_DIR}/web/zabal_program.js
          $<TARGET_FILE:numerika_web> ${web_slozka}/numerika.js
  DEPENDS numerika_web ${PROJECT_SOURCE_DIR}/web/zabal_program.js)
set(web_kopie ${web_slozka}/numerika.js)
foreach(soubor IN LISTS web_stranka)
  add_custom_command(OUTPUT ${web_slozka}/${soubor}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${soubor} ${web_slozka}/${soubor}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${soubor})
  list(APPEND web_kopie ${web_slozka}/${soubor})
endforeach()
# The page's script with its texts from the catalogue.
add_custom_command(OUTPUT ${web_slozka}/stranka.js
  COMMAND ${CMAKE_COMMAND} -DSTRANKA=${PROJECT_SOURCE_DIR}/web/stranka.js -DTEXTY=${NUMERIKA_SDILENE}/texty_web.js
          -DCIL=${CMAKE_BINARY_DIR}/stranka_s_texty.js -P ${PROJECT_SOURCE_DIR}/cmake/web.cmake
  COMMAND ${NUMERIKA_NODE} ${PROJECT_SOURCE_DIR}/web/bez_komentaru.js ${CMAKE_BINARY_DIR}/stranka_s_texty.js
          ${web_slozka}/stranka.js
  DEPENDS ${PROJECT_SOURCE_DIR}/web/stranka.js ${NUMERIKA_SDILENE}/texty_web.js ${PROJECT_SOURCE_DIR}/cmake/web.cmake
          ${PROJECT_SOURCE_DIR}/web/bez_komentaru.js
  COMMENT "Putting the texts into the page's script")
list(APPEND web_kopie ${web_slozka}/stranka.js)
# The page's HTML with its texts from the catalogue.
set(texty_html ${PROJECT_SOURCE_DIR}/texty/${NUMERIKA_JAZYK}/web_html.json)
set(texty_webu ${PROJECT_SOURCE_DIR}/texty/${NUMERIKA_JAZYK}/web.json)
add_custom_command(OUTPUT ${web_slozka}/index.html
  COMMAND ${CMAKE_COMMAND} -DHTML=${PROJECT_SOURCE_DIR}/web/index.html -DTEXTY_HTML=${texty_html}
          -DTEXTY_WEB=${texty_webu} -DCIL=${web_slozka}/index.html -P ${PROJECT_SOURCE_DIR}/cmake/web.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/web/index.html ${texty_html} ${texty_webu} ${PROJECT_SOURCE_DIR}/cmake/web.cmake
          ${PROJECT_SOURCE_DIR}/cmake/texty_v_html.cmake
  COMMENT "Putting the texts into the page's HTML")
list(APPEND web_kopie ${web_slozka}/index.html)
add_custom_target(numerika_web_stranka ALL DEPENDS ${web_kopie})
add_dependencies(numerika_web_stranka numerika_sdilene)

if(NOT NUMERIKA_TESTY)
  return()
endif()
enable_testing()

# The shortest exact form of numbers under node: the same text as the console's.
add_executable(format_presne ${PROJECT_SOURCE_DIR}/tests/format_presne.cpp)
target_link_libraries(format_presne PRIVATE numerika_jadro)
target_link_options(format_presne PRIVATE -sSINGLE_FILE -sENVIRONMENT=node)
add_test(NAME format_presne COMMAND ${NUMERIKA_NODE} $<TARGET_FILE:format_presne>)

# The user's function as it stands on paper: forms and refusals, under node.
add_executable(tabulka_vyrazu ${PROJECT_SOURCE_DIR}/tests/tabulka_vyrazu.cpp)
target_link_libraries(tabulka_vyrazu PRIVATE numerika_jadro)
target_link_options(tabulka_vyrazu PRIVATE -sSINGLE_FILE -sENVIRONMENT=node)
add_test(NAME tabulka_vyrazu COMMAND ${NUMERIKA_NODE} $<TARGET_FILE:tabulka_vyrazu>)
set_tests_properties(tabulka_vyrazu PROPERTIES TIMEOUT 120)

# Every recorded session through numerika.js under node, byte for byte.
include(${PROJECT_SOURCE_DIR}/cmake/relace_testy.cmake)
numerika_relace_testy(${web_slozka}/numerika.js EMULATOR ${NUMERIKA_NODE})

# The chart script it embeds, without comment lines and indentation, is the installed
# one token for token, line breaks included.
add_test(NAME web_skript_bez_komentaru
         COMMAND ${NUMERIKA_NODE} ${PROJECT_SOURCE_DIR}/tests/web/stejne_tokeny.js
                 ${NUMERIKA_SABLONY}/skript_cely.js ${NUMERIKA_SABLONY}/skript.js)
set(node_cesta "$ENV{NODE_PATH}")
if(NOT node_cesta)
  set(node_cesta /usr/share/nodejs)
endif()
set_tests_properties(web_skript_bez_komentaru PROPERTIES ENVIRONMENT "NODE_PATH=${node_cesta}")

# A person at a terminal under node gets the closing pause, as at the console; piped
# input (the sessions above) gets none.
find_program(NUMERIKA_SCRIPT script)
if(NUMERIKA_SCRIPT)
  add_test(NAME web_pauza_v_terminalu
           COMMAND sh -c "printf '0\\n\\n' | '${NUMERIKA_SCRIPT}' -qec '\"${NUMERIKA_NODE}\" \"${web_slozka}/numerika.js\"' /dev/null")
  set_tests_properties(web_pauza_v_terminalu PROPERTIES
    PASS_REGULAR_EXPRESSION "0-konec programu:.*Pro ukonceni programu stisknete Enter[.][.][.]"
    TIMEOUT 60)
endif()

# The page's HTML names only texts the catalogue has.
add_test(NAME web_html_bez_textu
         COMMAND sh -c "printf '<p>{{zadny_takovy_text}}</p>' > '${CMAKE_BINARY_DIR}/bez_textu.html' && \
'${CMAKE_COMMAND}' -DHTML='${CMAKE_BINARY_DIR}/bez_textu.html' -DTEXTY_HTML='${texty_html}' \
-DTEXTY_WEB='${texty_webu}' -DCIL='${CMAKE_BINARY_DIR}/bez_textu_hotova.html' -P '${PROJECT_SOURCE_DIR}/cmake/web.cmake'")
set_tests_properties(web_html_bez_textu PROPERTIES PASS_REGULAR_EXPRESSION "no text for[ \n]+[{][{]zadny_takovy_text[}][}]")

# The node version as an ordinary user, whose files the program must take for its own.
add_test(NAME web_bezny_uzivatel
         COMMAND sh ${PROJECT_SOURCE_DIR}/tests/web/jako_uzivatel.sh ${NUMERIKA_NODE} ${web_slozka}/numerika.js)
set_tests_properties(web_bezny_uzivatel PROPERTIES TIMEOUT 120)

# At most 800 KiB as files and 256 KiB gzipped, the size that travels.
add_test(NAME web_velikost_slozky
         COMMAND ${CMAKE_COMMAND} -DSLOZKA=${web_slozka} -DNEJVIC=819200 -DNEJVIC_GZIP=262144
                 -P ${PROJECT_SOURCE_DIR}/cmake/web.cmake)

# The page in Chromium, driven by puppeteer-core from the lock file, installed into
# the build tree.
find_program(NUMERIKA_NPM npm)
find_program(NUMERIKA_CHROMIUM NAMES chromium chromium-browser)
if(NOT NUMERIKA_NPM OR NOT NUMERIKA_CHROMIUM)
  message(STATUS "npm or Chromium not found: the web page is not tested in a browser")
  return()
endif()
set(web_npm ${CMAKE_BINARY_DIR}/npm)
add_test(NAME web_puppeteer
         COMMAND sh -c "mkdir -p '${web_npm}' && cp '${PROJECT_SOURCE_DIR}/tests/web/package.json' \
'${PROJECT_SOURCE_DIR}/tests/web/package-lock.json' '${web_npm}/' && cd '${web_npm}' && \
'${NUMERIKA_NPM}' ci --no-audit --no-fund --loglevel=error")
set_tests_properties(web_puppeteer PROPERTIES FIXTURES_SETUP puppeteer)
add_test(NAME web_prohlizec
         COMMAND ${NUMERIKA_NODE} ${PROJECT_SOURCE_DIR}/tests/web_prohlizec.mjs
                 ${web_slozka} ${web_npm} ${NUMERIKA_CHROMIUM} ${CMAKE_BINARY_DIR}/artefakty)
# The session's own limit is 8 minutes, run twice at most when it hangs.
set_tests_properties(web_prohlizec PROPERTIES FIXTURES_REQUIRED puppeteer TIMEOUT 1200)
