// The keys of the line editor, bound after the user's settings: the keys a
// terminal sends for moving in the line, in the map of the mode the settings
// chose, and the characters that are part of a line whatever the settings.
#include "edytor_linii.h"

#include <cstring>
#include <cwchar>

namespace {

struct wiazanie {
    const wchar_t* klawisz;
    const wchar_t* polecenie;
};

// Every form a terminal sends for the arrows, Home, End and Delete, whatever
// terminfo lists; without the Esc that leads each of them.
const wiazanie sekwencje[] = {
    {L"[D", L"ed-prev-char"},      {L"OD", L"ed-prev-char"},
    {L"[C", L"ed-next-char"},      {L"OC", L"ed-next-char"},
    {L"[A", L"ed-prev-history"},   {L"OA", L"ed-prev-history"},
    {L"[B", L"ed-next-history"},   {L"OB", L"ed-next-history"},
    {L"[H", L"ed-move-to-beg"},    {L"OH", L"ed-move-to-beg"},
    {L"[1~", L"ed-move-to-beg"},   {L"[7~", L"ed-move-to-beg"},
    {L"[F", L"ed-move-to-end"},    {L"OF", L"ed-move-to-end"},
    {L"[4~", L"ed-move-to-end"},   {L"[8~", L"ed-move-to-end"},
    {L"[3~", L"ed-delete-next-char"},
};

// The control keys that edit in emacs mode, whatever the user bound to them.
const wiazanie sterujace_emacs[] = {
    {L"^A", L"ed-move-to-beg"},      {L"^E", L"ed-move-to-end"},
    {L"^K", L"ed-kill-line"},        {L"^U", L"em-kill-line"},
    {L"^W", L"ed-delete-prev-word"}, {L"^?", L"em-delete-prev-char"},
    {L"^H", L"em-delete-prev-char"},
};

// Characters that libedit would drop or take for a command (it looks every
// character below 256 up in its key map: U+0088 would delete a word). In the
// line, Tab separates numbers and the others are no part of one.
const wchar_t wstawiane[] = {L'\t', 0x07, 0x0f, 0x1d, 0x1e, 0x1f};
constexpr wchar_t c1_od = 0x80;
constexpr wchar_t c1_do = 0x9f;

// In the emacs map, or with `mapa` "-a" the vi command map.
void wiaz(EditLine* el, const wchar_t* mapa, const wchar_t* klawisz, const wchar_t* polecenie)
{
    el_wset(el, EL_BIND, mapa, klawisz, polecenie, static_cast<const wchar_t*>(nullptr));
}

void wiaz(EditLine* el, const wchar_t* klawisz, const wchar_t* polecenie)
{
    el_wset(el, EL_BIND, klawisz, polecenie, static_cast<const wchar_t*>(nullptr));
}

// Ctrl-D: the end of input on an empty line, and nothing written (libedit's
// own writes "^D"); within a line it deletes the character under the cursor.
unsigned char ctrl_d(EditLine* el, int)
{
    const LineInfoW* linia = el_wline(el);
    if (linia->buffer == linia->lastchar)
        return CC_EOF;
    if (linia->cursor == linia->lastchar)
        return CC_NORM;
    el_cursor(el, 1);
    el_deletestr(el, 1);
    return CC_REFRESH;
}

}  // namespace

void klawisze_edytora(EditLine* el)
{
    const char* tryb = nullptr;
    const bool vi = el_get(el, EL_EDITOR, &tryb) == 0 && tryb != nullptr &&
                    std::strcmp(tryb, "vi") == 0;
    wchar_t z_esc[8] = {L'\033'};
    for (const wiazanie& w : sekwencje) {
        std::wcsncpy(z_esc + 1, w.klawisz, 6);
        if (!vi) {
            wiaz(el, z_esc, w.polecenie);
            continue;
        }
        // As libedit binds vi's own arrows: Esc has left insert mode before
        // the rest of the sequence comes, and in command mode it comes whole.
        wiaz(el, L"-a", w.klawisz, w.polecenie);
        wiaz(el, L"-a", z_esc, w.polecenie);
    }
    if (!vi)
        for (const wiazanie& w : sterujace_emacs)
            wiaz(el, w.klawisz, w.polecenie);
    // In emacs mode and in vi's insert mode, which is the key map in both.
    const auto wstawiaj = [el](wchar_t znak) {
        const wchar_t klawisz[] = {znak, L'\0'};
        wiaz(el, klawisz, L"ed-insert");
    };
    for (wchar_t znak : wstawiane)
        wstawiaj(znak);
    for (wchar_t znak = c1_od; znak <= c1_do; ++znak)
        wstawiaj(znak);
    el_set(el, EL_ADDFN, "dzielniki-wklej", "put a pasted character into the line", wklej);
    const wchar_t wklejenie[] = {znak_wklejenia, L'\0'};
    wiaz(el, wklejenie, L"dzielniki-wklej");
    if (vi)
        wiaz(el, L"-a", wklejenie, L"dzielniki-wklej");
    el_set(el, EL_ADDFN, "dzielniki-ctrl-d", "end of input on an empty line", ctrl_d);
    wiaz(el, L"^D", L"dzielniki-ctrl-d");
}
