// A read-only FILE over bytes in memory, for the table loader: no file on disk.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// `tresc` must outlive the FILE. fmemopen refuses an empty buffer; an empty
// file is /dev/null.
inline std::FILE* plik_w_pamieci(const std::string& tresc)
{
    std::FILE* plik = tresc.empty()
                          ? std::fopen("/dev/null", "rb")
                          : fmemopen(const_cast<char*>(tresc.data()), tresc.size(), "rb");
    if (plik == nullptr)
        std::abort();
    return plik;
}
