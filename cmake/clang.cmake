# A second build beside the native one, with clang-14, AddressSanitizer and
# UBSan (any report fails), and the libFuzzer targets; its whole suite, the
# fuzzers included, runs as tests of this build. It multiplies without the
# 128-bit type, as a compiler that lacks one does, so that way is tested whole.
find_program(DZIELNIKI_CLANGXX clang++-14)
set(DZIELNIKI_CLANG_DIR ${CMAKE_BINARY_DIR}/clang)
include(${CMAKE_CURRENT_LIST_DIR}/pominiety_test.cmake)

if(NOT DZIELNIKI_CLANGXX OR NOT EXISTS /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a)
  set(powod "needs clang-14 and libclang-rt-14-dev")
  foreach(nazwa sanitizery fuzz.tablica fuzz.tablica_64 fuzz.sesja)
    dzielniki_pominiety_test(${nazwa} "${powod}")
  endforeach()
  return()
endif()

include(ExternalProject)
ExternalProject_Add(dzielniki_clang
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${DZIELNIKI_CLANG_DIR}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${DZIELNIKI_CLANGXX}
             -DCMAKE_BUILD_TYPE=RelWithDebInfo
             -DDZIELNIKI_TESTS=ON
             -DDZIELNIKI_SANITIZE=ON
             -DDZIELNIKI_FUZZ=ON
             -DDZIELNIKI_BEZ_INT128=ON
             -DDZIELNIKI_FUZZ_PROBY_tablica=${DZIELNIKI_FUZZ_PROBY_tablica}
             -DDZIELNIKI_FUZZ_PROBY_sesja=${DZIELNIKI_FUZZ_PROBY_sesja}
             -DDZIELNIKI_WINDOWS=OFF
             -DDZIELNIKI_CLANG=OFF
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

add_test(NAME sanitizery
  COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${DZIELNIKI_CLANG_DIR} -LE fuzz --output-on-failure)
set_tests_properties(sanitizery PROPERTIES TIMEOUT 1200)
foreach(cel tablica tablica_64 sesja)
  add_test(NAME fuzz.${cel}
    COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${DZIELNIKI_CLANG_DIR} -R ^fuzz\\.${cel}$ --output-on-failure)
  set_tests_properties(fuzz.${cel} PROPERTIES TIMEOUT 1200)
endforeach()
