/*
 * Puts the extended-length prefix on a path too long for Windows to take as it is.
 */
#include "dluga_sciezka.h"

namespace {

bool z_litera_dysku(const std::wstring& s) { return s.size() > 2 && s[1] == L':' && s[2] == L'\\'; }

// \\server\share; not \\?\ or \\.\, which are prefixed already.
bool sieciowa(const std::wstring& s)
{
    return s.size() > 2 && s[0] == L'\\' && s[1] == L'\\' && s[2] != L'?' && s[2] != L'.';
}

}  // namespace

std::wstring dluga_sciezka(const std::wstring& sciezka)
{
    if (sciezka.size() < max_path)
        return sciezka;
    if (z_litera_dysku(sciezka))
        return L"\\\\?\\" + sciezka;
    // The two leading backslashes give way to the prefix: \\srv\x becomes \\?\UNC\srv\x.
    if (sieciowa(sciezka))
        return L"\\\\?\\UNC\\" + sciezka.substr(2);
    return sciezka;
}
