#include "zapis.h"

#include <cerrno>
#include <cstring>

namespace {

// The slot in every stream that holds errno of its first failed write (0: none seen).
const int przyczyna_bledu = std::ios_base::xalloc();

}  // namespace

bool wyjscie_dziala(std::ostream& wy)
{
    if (wy)
        return true;
    long& przyczyna = wy.iword(przyczyna_bledu);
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
    bledy << "dzielniki: blad zapisu: "
          << (przyczyna > 0 ? std::strerror(static_cast<int>(przyczyna)) : "nieznana przyczyna")
          << '\n';
    return 1;
}
