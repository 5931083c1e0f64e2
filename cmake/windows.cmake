# The Windows build, made with mingw-w64 beside the native one, and its tests
# under wine. Where a tool is missing the tests say so and count as skipped.
find_program(DZIELNIKI_MINGW_CXX x86_64-w64-mingw32-g++)
find_program(DZIELNIKI_WINE NAMES wine)
find_program(DZIELNIKI_WINEBOOT wineboot)

set(DZIELNIKI_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(DZIELNIKI_EXE ${CMAKE_BINARY_DIR}/windows/dzielniki.exe)

include(${CMAKE_CURRENT_LIST_DIR}/pominiety_test.cmake)

if(NOT DZIELNIKI_MINGW_CXX OR NOT DZIELNIKI_WINE OR NOT DZIELNIKI_WINEBOOT)
  set(powod "needs mingw-w64 (g++-mingw-w64-x86-64) and wine")
  dzielniki_pominiety_test(windows.potok "${powod}")
  dzielniki_pominiety_test(windows.terminal "${powod}")
  dzielniki_pominiety_test(windows.zip "${powod}")
  return()
endif()

include(ExternalProject)

# A prefix of the build's own, set up once.
add_custom_command(
  OUTPUT ${DZIELNIKI_WINEPREFIX}/.gotowy
  COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${DZIELNIKI_WINEPREFIX} WINEDEBUG=-all
          TMPDIR=${DZIELNIKI_TESTY_TMP} ${DZIELNIKI_WINEBOOT} -i
  COMMAND ${CMAKE_COMMAND} -E touch ${DZIELNIKI_WINEPREFIX}/.gotowy
  COMMENT "Setting up a wine prefix")
add_custom_target(wine_prefix DEPENDS ${DZIELNIKI_WINEPREFIX}/.gotowy)

ExternalProject_Add(dzielniki_windows
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/windows
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake
             -DCMAKE_BUILD_TYPE=Release
             -DDZIELNIKI_WINEPREFIX=${DZIELNIKI_WINEPREFIX}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  DEPENDS wine_prefix)

set(DZIELNIKI_WINE_ENV
    WINEPREFIX=${DZIELNIKI_WINEPREFIX} WINEDEBUG=-all
    DZIELNIKI_WINE=${DZIELNIKI_WINE} DZIELNIKI_EXE=${DZIELNIKI_EXE}
    TMPDIR=${DZIELNIKI_TESTY_TMP})

# The scripted sessions, and the command line with /? for help, as on Linux.
add_test(NAME windows.potok
  COMMAND testy_programu
    "--gtest_filter=Potok.*:Potok/*:Zakres64.*:*ZlaTablica*:*NieZwyklyPlik*:*Argumenty.WyjscieBledyIStatus*:-Potok.WyjscieWidoczne*:Potok.Zainstalowany*")
set_tests_properties(windows.potok PROPERTIES ENVIRONMENT "${DZIELNIKI_WINE_ENV}" TIMEOUT 600)

add_test(NAME windows.terminal
  COMMAND ${PROJECT_SOURCE_DIR}/tests/skrypty/wine_terminal.sh ${DZIELNIKI_EXE} ${DZIELNIKI_WINEPREFIX}
          ${CMAKE_BINARY_DIR})
set_tests_properties(windows.terminal PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)

# The download: the zip, unpacked and run as a Windows user would.
add_test(NAME windows.zip
  COMMAND ${PROJECT_SOURCE_DIR}/tests/skrypty/windows_zip.sh ${CMAKE_BINARY_DIR}/windows
          ${CMAKE_CPACK_COMMAND} ${DZIELNIKI_WINE} ${DZIELNIKI_WINEPREFIX} ${PROJECT_VERSION})
set_tests_properties(windows.zip PROPERTIES TIMEOUT 600)
