// The plumbing shared by the pipe runner and the pseudo-terminal.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

using zegar = std::chrono::steady_clock;

// The program under test: the one this build made, or DZIELNIKI_EXE. With
// DZIELNIKI_WINE set it is a Windows program, started through wine.
std::string badany_program();

// DZIELNIKI_WINE, or null where the program runs natively.
const char* wine();

// A wait status as a shell reports it: the exit status, or 128 + the signal.
int status_procesu(int w);

// A clean start for a child: whoever runs the tests may ignore signals (a
// Python harness ignores SIGPIPE), and ignored signals pass through exec.
void domyslne_sygnaly();

// Replaces the child with `program` (through wine where it is a Windows one).
[[noreturn]] void wykonaj(const std::string& program, const std::string& katalog,
                          const std::vector<std::string>& argumenty = {});

// The text with each CR LF folded to LF.
std::string bez_cr(const std::string& tekst);

// Waits at most `ms` for the process to end; -2 if it is still running.
int czekaj_na_koniec(pid_t pid, int ms, long* pamiec_kb = nullptr);

// Appends what `fd` has within `ms` to `odczytane`; false if nothing came.
bool dopisz(int fd, std::string& odczytane, int ms);

// Reads `fd` into `odczytane` until `gotowe` holds; false if `ms` pass first.
// `gotowe` is looked at after each read, and every `co_ms` when nothing comes.
bool czytaj_az(int fd, std::string& odczytane, const std::function<bool()>& gotowe, int ms,
               int co_ms = -1);

// Waits at most `ms` for the process to end, reading `fd` (if open) meanwhile,
// so that it never blocks on a full pipe or terminal.
int koniec_czytajac(pid_t pid, int fd, std::string& odczytane, int ms);

void zamknij_fd(int& fd);

// A test that fails must not leave its program running.
void zabij_jesli_trwa(pid_t pid, int status);
