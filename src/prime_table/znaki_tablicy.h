// The kinds of bytes in the table file.
#pragma once

// Whitespace as the classic locale has it; looked up, as most bytes pass this test.
inline constexpr struct tablica_bialych {
    bool biale[256] = {};
    constexpr tablica_bialych()
    {
        for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'})
            biale[c] = true;
    }
} biale_znaki;
inline bool bialy(char c) { return biale_znaki.biale[static_cast<unsigned char>(c)]; }
inline bool cyfra(char c) { return c >= '0' && c <= '9'; }
inline bool znak_liczby(char c) { return c == '-' || c == '+'; }
