#include "platforma.h"

#include "dluga_sciezka.h"
#include "klawisze.h"
#include "wejscie.h"

#include <conio.h>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <cstdlib>
#include <sys/stat.h>
#include <windows.h>

namespace {

// A console handle answers GetConsoleMode; a pipe, a file or NUL does not.
bool konsola(DWORD ktory)
{
    DWORD tryb;
    return GetConsoleMode(GetStdHandle(ktory), &tryb) != 0;
}

// Paths stay in UTF-16 towards Windows and in UTF-8 inside the program; no
// ANSI code page comes between, whatever the user's language.
std::wstring szerokie(const std::string& utf8)
{
    const int ile = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                        nullptr, 0);
    std::wstring wynik(static_cast<std::size_t>(ile), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wynik.data(), ile);
    return wynik;
}

// In code page `strona`; what it cannot hold becomes '?'.
std::string w_stronie(const std::wstring& szeroki, UINT strona)
{
    const int ile = WideCharToMultiByte(strona, 0, szeroki.data(), static_cast<int>(szeroki.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string wynik(static_cast<std::size_t>(ile), '\0');
    WideCharToMultiByte(strona, 0, szeroki.data(), static_cast<int>(szeroki.size()), wynik.data(),
                        ile, nullptr, nullptr);
    return wynik;
}

std::string utf8(const std::wstring& szeroki) { return w_stronie(szeroki, CP_UTF8); }

// The full path, as Windows resolves it against the working folder; "" if it cannot.
std::wstring pelna_sciezka(const std::wstring& sciezka)
{
    const DWORD potrzeba = GetFullPathNameW(sciezka.c_str(), 0, nullptr, nullptr);
    if (potrzeba == 0)
        return L"";
    std::wstring wynik(potrzeba, L'\0');
    const DWORD n = GetFullPathNameW(sciezka.c_str(), potrzeba, wynik.data(), nullptr);
    if (n == 0 || n >= potrzeba)
        return L"";
    wynik.resize(n);
    return wynik;
}

// Without the \\?\ prefix that lifts the length limit: a path as users write it.
std::wstring bez_przedrostka(const std::wstring& sciezka)
{
    if (sciezka.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\\\" + sciezka.substr(8);
    if (sciezka.rfind(L"\\\\?\\", 0) == 0)
        return sciezka.substr(4);
    return sciezka;
}

// In the code page the console shows, where there is a console; UTF-8
// where there is none.
std::string do_konsoli(const std::wstring& tekst)
{
    const UINT strona = GetConsoleOutputCP();
    return w_stronie(tekst, strona == 0 ? CP_UTF8 : strona);
}

bool zwykly_plik(std::FILE* plik)
{
    struct _stat64 stan {};
    return _fstat64(_fileno(plik), &stan) == 0 && (stan.st_mode & _S_IFMT) == _S_IFREG;
}

// A pipe or a file is read byte for byte, as on other systems: text mode
// would end it at its first 0x1A (Ctrl-Z) byte. Its CR LF is a line end all
// the same. The console stays in text mode, where Ctrl-Z Enter ends the input.
bool wejscie_binarne()
{
    return !konsola(STD_INPUT_HANDLE) && _setmode(0, _O_BINARY) != -1;
}

}  // namespace

// A console program is not stopped.
long wejscie_wznowienia() { return 0; }

long wejscie_czytaj(char* bufor, std::size_t n)
{
    static const bool binarne = wejscie_binarne();
    (void)binarne;
    return _read(0, bufor, static_cast<unsigned>(n < INT_MAX ? n : INT_MAX));
}

bool platforma_klawiatura() { return konsola(STD_INPUT_HANDLE); }

bool platforma_ekran() { return konsola(STD_OUTPUT_HANDLE); }

// A double-clicked program is alone on the console that Windows opened for
// it, and that window closes when the program ends.
bool platforma_wlasne_okno()
{
    DWORD procesy[2];
    return GetConsoleProcessList(procesy, 2) == 1;
}

bool platforma_pytanie_o_pomoc(std::string_view argument) { return argument == "/?"; }

// The zip's one folder: the program, its table and the two read-me files.
pomoc_systemu platforma_pomoc()
{
    return {"Tablice liczb pierwszych, liczby_pierwsze.txt, program czyta z katalogu\n"
            "roboczego, a gdy jej tam nie ma, z katalogu programu.\n",
            "Wiecej: CZYTAJ.txt i README.txt w katalogu programu.\n"};
}

// _getch reads keys without echo and needs no mode switch.
void platforma_start() {}

void platforma_tryb_klawisza(bool, const char*) {}

// The console edits and recalls lines itself.
bool platforma_edytor_start() { return false; }

odczyt platforma_czytaj_linie(const char*, std::string&) { return odczyt::koniec; }

// The console keeps what was typed; nothing to write again.
void platforma_zacheta_linii(const char*) {}

// The console has no bracketed paste.
int platforma_wklejony(bool) { return -1; }

// Ctrl-C ends the program as it does at the number prompt, with nothing
// more printed: at a key wait _getch takes it as a key, not as a signal.
// _kbhit tells a cursor key (two codes at once) from a letter coded 0 or 224.
int platforma_klawisz()
{
    const int kod = dekoduj_kod_konsoli(_getch, [] { return _kbhit() != 0; });
    if (kod == klawisz_przerwania)
        ExitProcess(STATUS_CONTROL_C_EXIT);
    return kod;
}

void platforma_czysc_ekran(std::ostream& wy)
{
    wy.flush();
    std::system("cls");
}

// Opening a folder fails as a file without read permission does (EACCES), so
// the attributes tell a folder first. Where they cannot be read (wine gives
// none for a pipe, a device or a symlink loop), the file opened tells what it
// is; if none opens, no file was seen there, as on POSIX. A missing file, or
// a link whose target is gone, holds nothing.
otwarcie platforma_otworz(const std::string& sciezka, std::FILE*& plik)
{
    plik = nullptr;
    const std::wstring szeroka = szerokie(sciezka), pelna_lub_nic = pelna_sciezka(szeroka);
    const std::wstring pelna = dluga_sciezka(pelna_lub_nic.empty() ? szeroka : pelna_lub_nic);
    const DWORD atrybuty = GetFileAttributesW(pelna.c_str());
    if (atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_DIRECTORY))
        return otwarcie::brak;
    const errno_t blad = _wfopen_s(&plik, pelna.c_str(), L"rb");
    if (blad != 0) {
        plik = nullptr;
        return blad == ENOENT || atrybuty == INVALID_FILE_ATTRIBUTES ? otwarcie::brak
                                                                     : otwarcie::blad;
    }
    if (zwykly_plik(plik))
        return otwarcie::otwarty;
    std::fclose(plik);
    plik = nullptr;
    return otwarcie::brak;
}

std::string platforma_katalog_programu()
{
    std::wstring sciezka(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, sciezka.data(), static_cast<DWORD>(sciezka.size()));
        if (n == 0)
            return "";
        if (n < sciezka.size()) {
            sciezka.resize(n);
            break;
        }
        if (sciezka.size() >= 32768)  // the longest path Windows has
            return "";
        sciezka.resize(sciezka.size() * 2);
    }
    return utf8(sciezka.substr(0, sciezka.find_last_of(L"\\/") + 1));
}

std::string platforma_pelna_sciezka(const std::string& sciezka)
{
    std::wstring pelna = pelna_sciezka(bez_przedrostka(szerokie(sciezka)));
    if (pelna.empty())
        return "";
    if (pelna.size() > 1 && pelna.back() == L'\\' && pelna[pelna.size() - 2] != L':')
        pelna.pop_back();
    return do_konsoli(pelna);
}
