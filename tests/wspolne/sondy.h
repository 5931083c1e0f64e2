// What Linux's /proc tells of a process, and waiting for a condition.
#pragma once

#include <functional>
#include <sys/types.h>

// The process waits for input in a read of its standard input: how many times
// it has gone to sleep so far, else -1. A larger count later means it woke and
// did what woke it before it slept there again.
long czeka_na_wejscie(pid_t pid);

// The process is stopped (by job control, or SIGSTOP).
bool zatrzymany(pid_t pid);

// The process's first child, or -1 while it has none.
pid_t potomek(pid_t pid);

// Waits at most `ms` for `warunek`, looking at it every millisecond.
bool czekaj_az(const std::function<bool()>& warunek, int ms = 5000);
