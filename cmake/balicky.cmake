# Installing and packaging: the install rules, the .deb and .tar.gz (cpack on Linux)
# and the zip for Windows (cpack in the MinGW or MSVC build). The version comes from
# project() alone and reaches the program, the manual page, the packages and the
# Windows version resource from here.
set(NUMERIKA_SPRAVCE "numerika maintainers <maintainers@users.noreply.c-seed-14b0d269.example>")
set(NUMERIKA_ZMENY ${PROJECT_SOURCE_DIR}/CHANGELOG)
# The copyright line of the licence, for the Windows resource and the Debian copyright.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE NUMERIKA_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)

set(NUMERIKA_DOKUMENTACE ${CMAKE_INSTALL_FULL_DOCDIR})

set(CPACK_PACKAGE_VENDOR "the numerika authors")

if(WIN32)
  enable_language(RC)
  # FILEVERSION wants four numbers.
  set(verze ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK})
  list(TRANSFORM verze REPLACE "^$" "0")
  list(JOIN verze "," NUMERIKA_VERZE_RC)
  configure_file(src/numerika.rc.in numerika.rc @ONLY)
  target_sources(numerika PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/numerika.rc)

  # One folder to unpack and run: the program at the top, and the templates in a
  # subfolder, where they do not act as the user's own.
  install(TARGETS numerika RUNTIME DESTINATION .)
  install(FILES ${NUMERIKA_SABLONY}/px1.html ${NUMERIKA_SABLONY}/px2.html DESTINATION sablony)
  configure_file(docs/CTI_ME.txt CTI_ME.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/CTI_ME.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
          DESTINATION .)
  # A double-click that asks for the own function and starts the program with it.
  configure_file(docs/vlastni_funkce.cmd vlastni_funkce.cmd @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vlastni_funkce.cmd DESTINATION .)
else()
  install(TARGETS numerika RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${NUMERIKA_SABLONY}/px1.html ${NUMERIKA_SABLONY}/px2.html DESTINATION ${CMAKE_INSTALL_DATADIR}/numerika)

  configure_file(docs/numerika.1.in numerika.1 @ONLY)

  # The Debian copyright file in the machine-readable format, its licence text taken
  # from LICENSE: every line indented, empty lines as " .".
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE radky)
  list(FILTER radky EXCLUDE REGEX "^(MIT License|Copyright .*)$")
  set(text "")
  set(zacatek TRUE)
  foreach(radek IN LISTS radky)
    if(zacatek AND radek STREQUAL "")
      continue()
    endif()
    set(zacatek FALSE)
    if(radek STREQUAL "")
      set(radek ".")
    endif()
    string(APPEND text " ${radek}\n")
  endforeach()
  string(REGEX REPLACE "^Copyright \\(c\\) " "" drzitel "${NUMERIKA_COPYRIGHT}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: numerika
Upstream-Contact: ${NUMERIKA_SPRAVCE}

Files: *
Copyright: ${drzitel}
License: Expat
${text}")

  # Manual pages and changelogs are installed compressed, as Debian has them; -n keeps
  # the bytes free of time stamps.
  find_program(NUMERIKA_GZIP gzip)
  set(stranka ${CMAKE_CURRENT_BINARY_DIR}/numerika.1)
  set(zmeny ${NUMERIKA_ZMENY})
  set(zmeny_jmeno changelog)
  if(NUMERIKA_GZIP)
    add_custom_command(
      OUTPUT numerika.1.gz changelog.gz
      COMMAND ${NUMERIKA_GZIP} -9nc ${stranka} > numerika.1.gz
      COMMAND ${NUMERIKA_GZIP} -9nc ${zmeny} > changelog.gz
      DEPENDS ${stranka} ${zmeny}
      COMMENT "Compressing the manual page and the changelog")
    add_custom_target(numerika_dokumentace ALL
                      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/numerika.1.gz
                              ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    # Built with the program, so that a build of the program alone can be installed.
    add_dependencies(numerika numerika_dokumentace)
    set(stranka ${CMAKE_CURRENT_BINARY_DIR}/numerika.1.gz)
    set(zmeny ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    set(zmeny_jmeno changelog.gz)
  endif()
  install(FILES ${stranka} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md LICENSE ${CMAKE_CURRENT_BINARY_DIR}/copyright
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${zmeny} DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME ${zmeny_jmeno})
endif()

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

set(CPACK_PACKAGE_NAME numerika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${NUMERIKA_SPRAVCE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Simpson integration and interval halving on six built-in functions")
set(CPACK_PACKAGE_DESCRIPTION
"numerika is a small interactive console program for two classic numerical
methods: the definite integral of one of three built-in functions by the
composite Simpson rule with 100 panels, and a root of one of three other
functions by interval halving.

Each computation leaves its steps in a text file in the working directory,
from which the program writes a self-contained chart page for a web browser,
using the user's own page templates or its built-in ones.

All texts of the program are Czech written without diacritics.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CPACK_PACKAGE_FILE_NAME numerika-${PROJECT_VERSION}-win64)
  else()
    set(CPACK_PACKAGE_FILE_NAME numerika-${PROJECT_VERSION}-win32)
  endif()
else()
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

# Checks made when the packages are made, not at every build.
set(CPACK_NUMERIKA_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_NUMERIKA_ZMENY ${NUMERIKA_ZMENY})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/balicky_kontrola.cmake)

include(CPack)
