// The program with its standard streams on pipes.
#pragma once

#include "proces.h"

#include <string>
#include <sys/types.h>
#include <vector>

struct wynik_procesu {
    std::string wyjscie;
    std::string bledy;
    int status = -1;  // the exit status, or 128 + the signal that ended it
    long pamiec_kb = 0;  // peak resident memory
};

// Runs `program` with `argumenty` in `katalog` (if given) and `wejscie` as
// its standard input. Under wine the CR LF line ends of both outputs are folded to LF.
wynik_procesu uruchom(const std::string& program, const std::string& wejscie,
                      const std::string& katalog = "",
                      const std::vector<std::string>& argumenty = {});

// The program with its standard input and output on pipes, driven step by
// step: what it wrote is read as it comes. Its standard error is left alone.
class sesja_potoku {
public:
    explicit sesja_potoku(const std::string& program);
    ~sesja_potoku();
    sesja_potoku(const sesja_potoku&) = delete;
    sesja_potoku& operator=(const sesja_potoku&) = delete;

    void pisz(const std::string& bajty);
    // Reads until everything read so far ends with `znacznik`, or `ms` pass.
    bool czekaj_na(const std::string& znacznik, int ms = 5000);
    void zamknij_wejscie();
    int czekaj_na_koniec(int ms = 5000);
    const std::string& tekst() const { return odczytane_; }

private:
    int we_ = -1;
    int wy_ = -1;
    pid_t pid_ = -1;
    int status_ = -2;
    std::string odczytane_;
};
