// The program as a command-line tool: options, and numbers given as arguments.
#pragma once

#include "regula_liczby.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// One number argument as given, and what the number rule made of it.
struct argument_liczbowy {
    std::string tekst;
    ocena_liczby ocena = ocena_liczby::nie_liczba;
    calkowita wartosc = 0;
};

// What the whole command line asks for; read in full before anything is printed.
struct polecenie {
    enum rodzaj_polecenia { dialog, raporty, pomoc, wersja, nieznana_opcja };
    rodzaj_polecenia rodzaj = dialog;
    std::string opcja;  // the first unknown option
    std::vector<argument_liczbowy> liczby;
};

// Reads argv[1] to argv[argc - 1]. No arguments at all: the dialogue.
polecenie rozbierz_argumenty(int argc, const char* const* argv);

// Runs anything but the dialogue: the help, the version, the reports (the
// table loaded first, and only when there is something to report), or the
// unknown option's message. Returns the exit status.
int wykonaj_polecenie(const polecenie& p, std::ostream& wy, std::ostream& bledy);
