# What an install puts where, and the packages made of it (CPack): on Linux
# the usual tree under the prefix, a .deb and a .tar.gz; on Windows one
# folder, zipped, that runs wherever it is unpacked.
include(GNUInstallDirs)

# Where an installed program finds its table, as a path from its own folder
# (for konfiguracja.h).
if(WIN32)
  set(DZIELNIKI_KATALOG_PROGRAMU .)
  set(DZIELNIKI_KATALOG_TABLICY .)
  set(DZIELNIKI_TABLICA_WZGLEDEM_PROGRAMU "")
else()
  set(DZIELNIKI_KATALOG_PROGRAMU ${CMAKE_INSTALL_BINDIR})
  set(DZIELNIKI_KATALOG_TABLICY ${CMAKE_INSTALL_DATADIR}/dzielniki)
  file(RELATIVE_PATH DZIELNIKI_TABLICA_WZGLEDEM_PROGRAMU
       ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/dzielniki)
endif()

# Directories as Debian wants them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS dzielniki RUNTIME DESTINATION ${DZIELNIKI_KATALOG_PROGRAMU})
install(FILES ${CMAKE_BINARY_DIR}/liczby_pierwsze.txt DESTINATION ${DZIELNIKI_KATALOG_TABLICY})

# Compressed without a name or a time in the header, so each build makes the same bytes.
function(dzielniki_gzip zrodlo cel)
  add_custom_command(
    OUTPUT ${cel}
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" gzip ${zrodlo} ${cel}
    DEPENDS ${zrodlo}
    VERBATIM)
endfunction()

if(WIN32)
  # Texts for Notepad, with Windows line ends; the Polish one starts with a
  # UTF-8 byte-order mark, which tells Notepad its encoding.
  configure_file(doc/README-windows.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(doc/CZYTAJ.txt ${CMAKE_BINARY_DIR}/CZYTAJ.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/CZYTAJ.txt
                ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)
else()
  set(DZIELNIKI_MAN ${CMAKE_BINARY_DIR}/dzielniki.1.gz)
  # Both pages are named dzielniki.1: the Polish one has a folder of its own.
  set(DZIELNIKI_MAN_PL ${CMAKE_BINARY_DIR}/man-pl/dzielniki.1.gz)
  set(DZIELNIKI_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
  # The pages' headers name the project's version.
  configure_file(doc/dzielniki.1.in ${CMAKE_BINARY_DIR}/dzielniki.1 @ONLY)
  configure_file(doc/dzielniki.pl.1.in ${CMAKE_BINARY_DIR}/man-pl/dzielniki.1 @ONLY)
  dzielniki_gzip(${CMAKE_BINARY_DIR}/dzielniki.1 ${DZIELNIKI_MAN})
  dzielniki_gzip(${CMAKE_BINARY_DIR}/man-pl/dzielniki.1 ${DZIELNIKI_MAN_PL})
  dzielniki_gzip(${PROJECT_SOURCE_DIR}/doc/changelog ${DZIELNIKI_CHANGELOG})
  add_custom_target(dokumentacja ALL DEPENDS ${DZIELNIKI_MAN} ${DZIELNIKI_MAN_PL} ${DZIELNIKI_CHANGELOG})

  install(FILES ${DZIELNIKI_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${DZIELNIKI_MAN_PL} DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
  # The users' documents; CONTRIBUTING.md is for those who work on the sources.
  install(FILES README.md README.pl.md doc/copyright ${DZIELNIKI_CHANGELOG}
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME dzielniki)
set(CPACK_PACKAGE_VENDOR "The dzielniki authors")
set(CPACK_PACKAGE_CONTACT "The dzielniki authors <dzielniki@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "divisors and prime factors of whole numbers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB TGZ)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"dzielniki is a small interactive terminal program. Type a whole number and
it shows all its positive divisors with their count, and its decomposition
into prime factors. Between numbers one key press chooses the next number,
the next number on a cleared screen, or the end. Input may also be piped
in, so that a session can be scripted.

It is a command-line tool as well: given numbers, it prints the report on
each and ends, so numbers in bulk go through xargs:
 dzielniki 360
 seq 1 10000 | xargs -n 1000 dzielniki -- > raporty.txt

The texts of the program are Polish, in plain ASCII. Its manual comes in
English and in Polish (man -L pl dzielniki).")

include(CPack)
