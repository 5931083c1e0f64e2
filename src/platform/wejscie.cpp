#include "wejscie.h"

#include "platforma.h"

#include <cerrno>
#include <streambuf>
#include <string>

namespace {

int pierwszy_blad = 0;

// Whole reads of standard input; after an error it ends, and is not read again.
class bufor_wejscia : public std::streambuf {
public:
    int wez()
    {
        if (gptr() == egptr())
            return -1;
        const char c = *gptr();
        gbump(1);
        return static_cast<unsigned char>(c);
    }

    long wznowienia() const { return wznowienia_; }

    void oddaj(char bajt)
    {
        std::string przed(1, bajt);
        przed.append(gptr(), egptr());
        oddane_.swap(przed);
        setg(&oddane_[0], &oddane_[0], &oddane_[0] + oddane_.size());
    }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (pierwszy_blad != 0)
            return traits_type::eof();
        for (;;) {
            // Taken before the read: bytes it brings were typed before any
            // stop that interrupts it.
            wznowienia_ = wejscie_wznowienia();
            const long n = wejscie_czytaj(bajty_, sizeof bajty_);
            if (n > 0) {
                setg(bajty_, bajty_, bajty_ + n);
                return traits_type::to_int_type(*gptr());
            }
            if (n == 0)
                return traits_type::eof();
            if (errno != EINTR) {
                wejscie_blad(errno);
                return traits_type::eof();
            }
        }
    }

private:
    char bajty_[4096];
    long wznowienia_ = 0;
    std::string oddane_;  // bytes put back, and those they went before
};

// Standard input's one buffer, shared by its lines and its keys.
bufor_wejscia& wspolny_bufor()
{
    static bufor_wejscia b;
    return b;
}

}  // namespace

int wejscie_z_bufora() { return wspolny_bufor().wez(); }

void wejscie_oddaj(char bajt) { wspolny_bufor().oddaj(bajt); }

void wejscie_blad(int przyczyna)
{
    if (pierwszy_blad == 0)
        pierwszy_blad = przyczyna != 0 ? przyczyna : EIO;
}

std::istream& platforma_wejscie()
{
    static std::istream we(&wspolny_bufor());
    return we;
}

int platforma_blad_odczytu() { return pierwszy_blad; }

long platforma_wznowienia_wejscia() { return wspolny_bufor().wznowienia(); }
