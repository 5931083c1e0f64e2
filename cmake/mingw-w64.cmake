# Cross-compiles a 64-bit Windows console program with Debian's mingw-w64
# (package g++-mingw-w64-x86-64); programs the build runs go through wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A wine prefix of the build's own, so nothing depends on the user's; wine's
# server folder goes under the build folder too, not the system's /tmp.
set(DZIELNIKI_WINEPREFIX "${CMAKE_BINARY_DIR}/wine-prefix" CACHE PATH "Wine prefix for running Windows programs")
find_program(DZIELNIKI_WINE NAMES wine wine64)
if(DZIELNIKI_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${DZIELNIKI_WINEPREFIX} WINEDEBUG=-all TMPDIR=${CMAKE_BINARY_DIR} ${DZIELNIKI_WINE})
endif()
