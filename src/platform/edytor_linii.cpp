// The line editor at the prompt: libedit's native API, without its own signal
// handling, so the program's handlers alone own the terminal. This file sets
// it up, edytor_klawisze.cpp binds its keys, edytor_odczyt.cpp reads a line,
// edytor_ekran.cpp draws it again after a resize or a stop.
#include "platforma.h"

#include "edytor_linii.h"
#include "tryby_terminala.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <termios.h>
#include <unistd.h>

EditLine* edytor = nullptr;
HistoryW* historia = nullptr;

namespace {

// How libedit's mode differs from line mode, as it made the one from the
// other at start-up: the flags it sets and clears, and the control characters.
struct roznica_trybow {
    termios zwykly{};
    termios edytora{};
};
roznica_trybow roznica;

}  // namespace

// libedit switches to its mode only after it has written the prompt; set
// first, no key typed at once can be echoed by the terminal as well.
termios tryb_edytora_z(const termios& zwykly)
{
    termios t = zwykly;
    const auto przenies = [](tcflag_t& pole, tcflag_t przed, tcflag_t po) {
        pole = (pole & ~(przed & ~po)) | (po & ~przed);
    };
    przenies(t.c_iflag, roznica.zwykly.c_iflag, roznica.edytora.c_iflag);
    przenies(t.c_oflag, roznica.zwykly.c_oflag, roznica.edytora.c_oflag);
    przenies(t.c_lflag, roznica.zwykly.c_lflag, roznica.edytora.c_lflag);
    for (std::size_t i = 0; i < NCCS; ++i)
        if (roznica.zwykly.c_cc[i] != roznica.edytora.c_cc[i])
            t.c_cc[i] = roznica.edytora.c_cc[i];
    return t;
}

namespace {

// libedit's mode, read off the terminal from line mode `zwykly`.
bool poznaj_tryb_edytora(EditLine* el, const termios& zwykly)
{
    roznica.zwykly = zwykly;
    el_set(el, EL_PREP_TERM, 1);
    const bool odczytany = tcgetattr(STDIN_FILENO, &roznica.edytora) == 0;
    el_set(el, EL_PREP_TERM, 0);
    return odczytany;
}

// The user's own settings: $EDITRC, else ~/.editrc.
void ustawienia_uzytkownika(EditLine* el)
{
    const char* plik = std::getenv("EDITRC");
    if (plik != nullptr && *plik != '\0') {
        el_source(el, plik);
        return;
    }
    if (const char* dom = std::getenv("HOME"))
        el_source(el, (std::string(dom) + "/.editrc").c_str());
}

// libedit with the program's settings, false where it is not to edit;
// libedit sets the terminal meanwhile.
bool utworz_edytor()
{
    // An unknown TERM is no error worth a word at start-up: libedit then
    // edits as on a plain terminal.
    std::FILE* cisza = std::fopen("/dev/null", "w");
    edytor = el_init("dzielniki", stdin, stdout, cisza != nullptr ? cisza : stderr);
    if (cisza != nullptr) {
        el_set(edytor, EL_SETFP, 2, stderr);
        std::fclose(cisza);
    }
    if (edytor == nullptr)
        return false;
    el_set(edytor, EL_SIGNAL, 0);
    el_set(edytor, EL_EDITOR, "emacs");
    el_set(edytor, EL_PROMPT, zacheta_edytora);
    el_set(edytor, EL_GETCFN, znak_edytora);
    historia = history_winit();
    HistEventW zdarzenie;
    history_w(historia, &zdarzenie, H_SETSIZE, 1000);
    history_w(historia, &zdarzenie, H_SETUNIQUE, 1);
    el_wset(edytor, EL_HIST, history_w, historia);
    ustawienia_uzytkownika(edytor);
    // Editing off (`edit off`, or TERM=emacs): lines are read in the terminal's
    // own line mode. The editor is left as it is: el_end would flush what was
    // typed ahead.
    int edycja = 0;
    if (el_get(edytor, EL_EDITMODE, &edycja) != 0 || edycja == 0)
        return false;
    klawisze_edytora(edytor);
    // libedit puts its own line mode back when a line is done; without echo
    // there, what is typed ahead meanwhile is echoed once, by the editor.
    el_set(edytor, EL_SETTY, "-x", "-icanon", "-echo", "-iexten", static_cast<const char*>(nullptr));
    return true;
}

}  // namespace

bool platforma_edytor_start()
{
    if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1)
        return false;
    std::setlocale(LC_CTYPE, "");
    // libedit reads and sets the terminal as it starts, and reads the user's
    // settings, which may block (a FIFO): only in the foreground, and with
    // signals doing as anywhere, line mode put back first.
    const bool gotowy = tryby_na_pierwszym_planie([] {
        if (!utworz_edytor())
            return false;
        // A stop while libedit's mode is read leaves line mode: read again.
        for (;;) {
            const std::sig_atomic_t wznowienia = tryby_wznowienia();
            if (!poznaj_tryb_edytora(edytor, tryb_zwykly_ustawienia()))
                return false;
            if (wznowienia == tryby_wznowienia())
                return true;
        }
    });
    // A dumb terminal knows no escape sequences.
    const char* terminal = std::getenv("TERM");
    if (gotowy && terminal != nullptr && *terminal != '\0' && std::strcmp(terminal, "dumb") != 0)
        tryby_wklejanie();
    return gotowy;
}
