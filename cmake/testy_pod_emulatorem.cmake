# Tests of a cross-built numerika under CMake's cross-compiling emulator (Wine): the
# number formats and the accurate functions on the target, and every recorded session
# byte for byte.
enable_testing()

# Wine gets a prefix of the build's own, made before the first session, so that
# making it writes nothing into a session's output.
set(wine_prostredi WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wine)
add_test(NAME wine_priprava COMMAND ${CMAKE_COMMAND} -E env ${wine_prostredi}
                                    ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c exit)
set_tests_properties(wine_priprava PROPERTIES FIXTURES_SETUP wine)

add_executable(format_pod_windows ${PROJECT_SOURCE_DIR}/tests/format_pod_windows.cpp)
target_link_libraries(format_pod_windows PRIVATE numerika_jadro)
add_test(NAME format_cisel COMMAND format_pod_windows)
set_tests_properties(format_cisel PROPERTIES ENVIRONMENT "${wine_prostredi}"
                                             FIXTURES_REQUIRED wine)

# The user's function as it stands on paper: forms and refusals, on the target.
add_executable(tabulka_vyrazu ${PROJECT_SOURCE_DIR}/tests/tabulka_vyrazu.cpp)
target_link_libraries(tabulka_vyrazu PRIVATE numerika_jadro)
add_test(NAME tabulka_vyrazu COMMAND tabulka_vyrazu)
set_tests_properties(tabulka_vyrazu PROPERTIES ENVIRONMENT "${wine_prostredi}" FIXTURES_REQUIRED wine TIMEOUT 120)

if(NUMERIKA_MA_QUADMATH)
  add_executable(test_presne ${PROJECT_SOURCE_DIR}/tests/test_presne.cpp)
  target_link_libraries(test_presne PRIVATE numerika_presne)
  add_test(NAME presne_funkce COMMAND test_presne)
  set_tests_properties(presne_funkce PROPERTIES ENVIRONMENT "${wine_prostredi}"
                                                FIXTURES_REQUIRED wine)
  add_executable(test_presne_oblouky ${PROJECT_SOURCE_DIR}/tests/test_presne_oblouky.cpp)
  target_link_libraries(test_presne_oblouky PRIVATE numerika_presne)
  add_test(NAME presne_oblouky COMMAND test_presne_oblouky)
  add_executable(test_presne_odmocnina ${PROJECT_SOURCE_DIR}/tests/test_presne_odmocnina.cpp)
  target_link_libraries(test_presne_odmocnina PRIVATE numerika_presne)
  add_test(NAME presne_odmocnina COMMAND test_presne_odmocnina)
  set_tests_properties(presne_oblouky PROPERTIES ENVIRONMENT "${wine_prostredi}"
                                                 FIXTURES_REQUIRED wine)
  set_tests_properties(presne_odmocnina PROPERTIES ENVIRONMENT "${wine_prostredi}"
                                                   FIXTURES_REQUIRED wine)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/relace_testy.cmake)
numerika_relace_testy($<TARGET_FILE:numerika> EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR} WINDOWS
                      PROSTREDI "${wine_prostredi}" FIXTURE wine)
