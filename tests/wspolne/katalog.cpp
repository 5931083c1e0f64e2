/*
 * Gives a test its own uniquely named folder, removed with all its contents by the destructor, and
 * fills it with written files or an executable copy of the tested program.
 */
#include "katalog.h"

#include "uruchom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <vector>

// Under the build folder, so that not even a test that crashes leaves them in /tmp.
katalog_tymczasowy::katalog_tymczasowy()
{
    const std::string baza = TESTY_TMP;
    std::error_code blad;
    std::filesystem::create_directories(baza, blad);
    std::string wzor = baza + "/katalog-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer with a closing
    // null.
    std::vector<char> bufor(wzor.begin(), wzor.end());
    bufor.push_back('\0');
    const char* katalog = mkdtemp(bufor.data());
    EXPECT_NE(katalog, nullptr) << baza;
    // After a failure the path stays empty, which tells the destructor to remove nothing.
    sciezka_ = katalog ? katalog : "";
}

katalog_tymczasowy::~katalog_tymczasowy()
{
    std::error_code blad;
    if (!sciezka_.empty())
        std::filesystem::remove_all(sciezka_, blad);
}

void zapisz_plik(const std::string& sciezka, const std::string& tresc)
{
    std::ofstream plik(sciezka, std::ios::binary);
    plik << tresc;
}

std::string kopia_programu(const std::string& katalog)
{
    const std::string program = badany_program();
    // The part from the last '/' on keeps its slash and so joins directly to the folder; a program
    // path without any '/' would make substr throw.
    const std::string sciezka = katalog + program.substr(program.rfind('/'));
    std::error_code blad;
    EXPECT_TRUE(std::filesystem::copy_file(program, sciezka, blad)) << blad.message();
    std::filesystem::permissions(sciezka, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add, blad);
    return sciezka;
}
