# One test per recorded session in tests/e2e/, each run by cmake/relace.cmake.
# numerika_relace_testy(PROGRAM [EMULATOR cmd] [WINDOWS] [PROSTREDI env] [FIXTURE name])
function(numerika_relace_testy program)
  cmake_parse_arguments(R "WINDOWS" "FIXTURE" "EMULATOR;PROSTREDI" ${ARGN})
  file(GLOB relace CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/*.vstup)
  foreach(vstup IN LISTS relace)
    get_filename_component(nazev ${vstup} NAME_WE)
    add_test(NAME relace_${nazev}
             COMMAND ${CMAKE_COMMAND}
                     "-DEMULATOR=${R_EMULATOR}"
                     -DWINDOWS=${R_WINDOWS}
                     -DPROGRAM=${program}
                     -DPRIPAD=${PROJECT_SOURCE_DIR}/tests/e2e/${nazev}
                     -DSABLONY=${NUMERIKA_SABLONY}
                     -DPRACOVNI=${CMAKE_BINARY_DIR}/relace/${nazev}
                     -DPRESNE=${NUMERIKA_PRESNA_MATEMATIKA}
                     -P ${PROJECT_SOURCE_DIR}/cmake/relace.cmake)
    if(R_PROSTREDI)
      set_tests_properties(relace_${nazev} PROPERTIES ENVIRONMENT "${R_PROSTREDI}")
    endif()
    if(R_FIXTURE)
      set_tests_properties(relace_${nazev} PROPERTIES FIXTURES_REQUIRED ${R_FIXTURE})
    endif()
  endforeach()
endfunction()
