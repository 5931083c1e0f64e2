/*
 * Builds the expected error messages about the table from real folders. Paths are first made
 * canonical, then turned into their drive Z: form when wine() is not null, and the finished list
 * of places goes into the message text.
 */
#include "komunikaty_tablicy.h"

#include "proces.h"

#include <algorithm>
#include <filesystem>

namespace {

// A Linux path as a Windows program under wine sees it: drive Z: is /.
std::string na_dysku_z(std::string sciezka)
{
    // Under wine "/tmp/a" becomes "Z:\tmp\a"; otherwise the path stays as it is.
    if (wine() == nullptr)
        return sciezka;
    std::replace(sciezka.begin(), sciezka.end(), '/', '\\');
    return "Z:" + sciezka;
}

}  // namespace

std::string w_komunikacie(const std::string& katalog, const std::string& plik)
{
    // canonical throws when the folder does not exist, so it must be made first.
    const std::string kanoniczny = std::filesystem::canonical(katalog).string();
    return na_dysku_z(plik.empty() ? kanoniczny : kanoniczny + "/" + plik);
}

std::vector<std::string> miejsca_tablicy(const std::string& roboczy, const std::string& programu)
{
    std::vector<std::string> miejsca = {w_komunikacie(roboczy)};
    // The resolved names are compared, so a folder reached through a link is still listed once.
    if (w_komunikacie(programu) != miejsca.front())
        miejsca.push_back(w_komunikacie(programu));
    const std::string wzgledem = TABLICA_WZGLEDEM_PROGRAMU;
    if (wine() == nullptr && !wzgledem.empty()) {
        // "/a/bin" with "../share/" becomes "/a/share/" by text alone, so the place need not
        // exist; the slash at the end is then dropped.
        const std::filesystem::path dane = std::filesystem::canonical(programu) / wzgledem;
        miejsca.push_back(dane.lexically_normal().string());
        if (miejsca.back().back() == '/')
            miejsca.back().pop_back();
    }
    return miejsca;
}

std::string brak_tablicy(const std::vector<std::string>& miejsca)
{
    std::string lista;
    for (const std::string& m : miejsca)
        lista += (lista.empty() ? "" : ", ") + m;
    return "Blad: nie mozna otworzyc pliku liczby_pierwsze.txt (szukano w: " + lista + ")\n";
}

std::string tablica_nieczytelna(const std::string& katalog)
{
    return "Blad: nie mozna otworzyc pliku " + w_komunikacie(katalog, "liczby_pierwsze.txt") + "\n";
}
