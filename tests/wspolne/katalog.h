// Temporary folders for the tests, under the build folder, gone when the test is.
#pragma once

#include <string>

class katalog_tymczasowy {
public:
    katalog_tymczasowy();
    ~katalog_tymczasowy();
    katalog_tymczasowy(const katalog_tymczasowy&) = delete;
    katalog_tymczasowy& operator=(const katalog_tymczasowy&) = delete;
    const std::string& sciezka() const { return sciezka_; }
    // The path of `nazwa` inside the folder.
    std::string operator/(const std::string& nazwa) const { return sciezka_ + "/" + nazwa; }

private:
    std::string sciezka_;
};

void zapisz_plik(const std::string& sciezka, const std::string& tresc);

// A copy of the program under test in the folder `katalog`, away from the generated table.
std::string kopia_programu(const std::string& katalog);
inline std::string kopia_programu(const katalog_tymczasowy& katalog)
{
    return kopia_programu(katalog.sciezka());
}
