// The dialogue: prompt, report, menu key, and the farewell.
#pragma once

#include <istream>
#include <ostream>

// What the dialogue talks to: a keyboard read key by key, or else the input
// stream itself; a screen that understands clearing, or else a file or pipe;
// lines from the platform's line editor, or else from the input stream.
struct tryb_konsoli {
    bool klawiatura = false;
    bool ekran = false;
    bool edytor = false;
};

// Runs passes until K (or the end of input), then the farewell; returns the exit status.
int dialog(std::istream& we, std::ostream& wy, tryb_konsoli konsola);
