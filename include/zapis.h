// Output that could not be written: a full disk, a closed standard output, a
// pipe whose reader is gone while SIGPIPE is ignored; and input that could
// not be read.
#pragma once

#include <ostream>

// Whether everything written to `wy` so far went out, without flushing it.
// The reason of the first failure seen is kept with the stream: a later call
// may come after errno has moved on.
bool wyjscie_dziala(std::ostream& wy);

// As wyjscie_dziala, after a flush: called before each wait and at the end.
bool wyjscie_zapisane(std::ostream& wy);

// The program's exit status: `status`, unless `wy` failed; then the line
// "dzielniki: blad zapisu: <reason>" goes to `bledy` and the status is 1.
int status_po_zapisie(std::ostream& wy, std::ostream& bledy, int status);

// `status`, unless a read of standard input failed with `przyczyna` (errno;
// 0 when none did); then "dzielniki: blad odczytu: <reason>" goes to `bledy`
// and the status is 1.
int status_po_odczycie(int przyczyna, std::ostream& bledy, int status);
