/*
 * Turns a failed write or read into an error line and exit status 1. The cause of a write failure
 * is stored in the stream itself, for status_po_zapisie to report at the end.
 */
#include "zapis.h"

#include <cerrno>
#include <cstring>

namespace {

// The slot in every stream that holds errno of its first failed write (0: none seen).
const int przyczyna_bledu = std::ios_base::xalloc();

const char* opis_przyczyny(long przyczyna)
{
    return przyczyna > 0 ? std::strerror(static_cast<int>(przyczyna)) : "nieznana przyczyna";
}

}  // namespace

bool wyjscie_dziala(std::ostream& wy)
{
    if (wy)
        return true;
    long& przyczyna = wy.iword(przyczyna_bledu);
    // The first cause is kept, since errno may change before the report; -1 marks a failure for
    // which errno was 0.
    if (przyczyna == 0)
        przyczyna = errno != 0 ? errno : -1;
    return false;
}

bool wyjscie_zapisane(std::ostream& wy)
{
    wy.flush();
    return wyjscie_dziala(wy);
}

int status_po_zapisie(std::ostream& wy, std::ostream& bledy, int status)
{
    if (wyjscie_zapisane(wy))
        return status;
    const long przyczyna = wy.iword(przyczyna_bledu);
    bledy << "dzielniki: blad zapisu: " << opis_przyczyny(przyczyna) << '\n';
    return 1;
}

int status_po_odczycie(int przyczyna, std::ostream& bledy, int status)
{
    if (przyczyna == 0)
        return status;
    bledy << "dzielniki: blad odczytu: " << opis_przyczyny(przyczyna) << '\n';
    return 1;
}
