/*
 * Reads documents line by line and returns part of them as text: the block after a marker line, or
 * one section of a man page. Both readers open the file through the same helper, relative to
 * ZRODLA, and return an empty string when the file cannot be opened or the marker or heading is
 * not found.
 */
#include "dokumenty.h"

#include <fstream>

namespace {

std::ifstream otworz(const std::string& plik) { return std::ifstream(ZRODLA "/" + plik); }

}  // namespace

std::string blok_po(const std::string& plik, const std::string& znacznik,
                    const std::string& wciecie)
{
    std::ifstream wejscie = otworz(plik);
    std::string linia, wynik, puste;
    bool w_bloku = false;
    while (std::getline(wejscie, linia)) {
        if (!w_bloku) {
            w_bloku = linia == znacznik;
            continue;
        }
        if (linia == "```" || (!linia.empty() && linia.compare(0, wciecie.size(), wciecie) != 0))
            break;
        // Empty lines count only when more of the block follows.
        if (linia.empty()) {
            // Held back until another block line comes: "a", "", "b" gives "a\n\nb\n", but "a", ""
            // and then the end gives "a\n".
            puste += "\n";
            continue;
        }
        wynik += puste + linia.substr(wciecie.size()) + "\n";
        puste.clear();
    }
    return wynik;
}

std::string sekcja_man(const std::string& plik, const std::string& nazwa)
{
    std::ifstream wejscie = otworz(plik);
    std::string linia, wynik;
    bool w_sekcji = false;
    while (std::getline(wejscie, linia)) {
        if (linia.compare(0, 4, ".SH ") == 0) {
            if (w_sekcji)
                break;
            w_sekcji = linia == ".SH " + nazwa || linia == ".SH \"" + nazwa + "\"";
            continue;
        }
        if (w_sekcji)
            wynik += linia + "\n";
    }
    return wynik;
}
