#include "platforma.h"

#include <conio.h>
#include <cstdlib>
#include <windows.h>

namespace {

// A console handle answers GetConsoleMode; a pipe, a file or NUL does not.
bool konsola(DWORD ktory)
{
    DWORD tryb;
    return GetConsoleMode(GetStdHandle(ktory), &tryb) != 0;
}

}  // namespace

bool platforma_klawiatura() { return konsola(STD_INPUT_HANDLE); }

bool platforma_ekran() { return konsola(STD_OUTPUT_HANDLE); }

// _getch reads keys without echo and needs no mode switch; Ctrl-C ends the
// program as usual and leaves the console as it was.
void platforma_start() {}

void platforma_tryb_klawisza(bool) {}

int platforma_klawisz()
{
    const int kod = _getch();
    if (kod == EOF)  // no console input: it will never come
        return -1;
    if (kod == 0 || kod == 224) {  // an extended key sends a second code
        _getch();
        return 0;
    }
    return kod < 128 ? kod : 0;
}

void platforma_czysc_ekran(std::ostream& wy)
{
    wy.flush();
    std::system("cls");
}

std::FILE* platforma_otworz(const std::string& sciezka) { return std::fopen(sciezka.c_str(), "rb"); }

std::string platforma_katalog_programu()
{
    char sciezka[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, sciezka, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return "";
    std::string wynik(sciezka, n);
    return wynik.substr(0, wynik.find_last_of("\\/") + 1);
}
