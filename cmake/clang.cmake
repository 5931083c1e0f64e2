# A second build beside the native one, with clang, AddressSanitizer and
# UBSan (any report fails), and the libFuzzer targets; its whole suite, the
# fuzzers included, runs as tests of this build. It multiplies without the
# 128-bit type, as a compiler that lacks one does, so that way is tested whole.
set(DZIELNIKI_CLANGXX clang++ CACHE STRING "The clang compiler of the sanitizer and fuzzer build")
set(DZIELNIKI_CLANG_DIR ${CMAKE_BINARY_DIR}/clang)
include(${CMAKE_CURRENT_LIST_DIR}/pominiety_test.cmake)

# The compiler and its sanitizer and fuzzer runtimes, asked by building a tiny
# fuzz target with it; try_compile would ask this project's compiler instead.
set(proba ${CMAKE_BINARY_DIR}/clang-proba)
file(MAKE_DIRECTORY ${proba})
file(WRITE ${proba}/proba.cpp
  "#include <cstddef>\n#include <cstdint>\n"
  "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
execute_process(
  COMMAND ${DZIELNIKI_CLANGXX} -fsanitize=fuzzer,address,undefined proba.cpp -o proba
  WORKING_DIRECTORY ${proba}
  RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
if(NOT wynik EQUAL 0)
  set(powod "needs ${DZIELNIKI_CLANGXX} with its fuzzer and sanitizer runtimes (Debian packages clang and libclang-rt-dev)")
  message(STATUS "The clang build is skipped: it ${powod}")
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
             -DDZIELNIKI_WERROR=${DZIELNIKI_WERROR}
             -DDZIELNIKI_WINDOWS=OFF
             -DDZIELNIKI_CLANG=OFF
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

add_test(NAME sanitizery
  COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${DZIELNIKI_CLANG_DIR} -LE fuzz --output-on-failure)
set_tests_properties(sanitizery PROPERTIES TIMEOUT 2700)
foreach(cel tablica tablica_64 sesja)
  add_test(NAME fuzz.${cel}
    COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${DZIELNIKI_CLANG_DIR} -R ^fuzz\\.${cel}$ --output-on-failure)
  set_tests_properties(fuzz.${cel} PROPERTIES TIMEOUT 1200)
endforeach()
