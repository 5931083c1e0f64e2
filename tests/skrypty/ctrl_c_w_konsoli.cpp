// Presses Ctrl-C in a Windows program's console once it shows a given text.
// Usage: ctrl_c_w_konsoli TEXT PROGRAM. Starts PROGRAM on this console,
// waits until TEXT is on the screen, then puts one Ctrl-C key press into the
// console's input, with processed input off, so that it reaches the program
// as a key (code 3) and not as a signal; writes "KOD=" and the program's exit
// code in hex, or "KOD=trwa" if it is still running 10 s later.
//
// wine takes a Ctrl-C typed at the terminal itself and ends the program, so
// that a key press is the one way a test can give it to the program under wine.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

bool na_ekranie(HANDLE ekran, const std::string& tekst)
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(ekran, &info))
        return false;
    const DWORD ile = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    std::string znaki(ile, ' ');
    DWORD n = 0;
    ReadConsoleOutputCharacterA(ekran, znaki.data(), ile, COORD{0, 0}, &n);
    return znaki.find(tekst) != std::string::npos;
}

// Ctrl-C as the keyboard gives it: C pressed and released with Ctrl held.
void ctrl_c(HANDLE wejscie)
{
    INPUT_RECORD zdarzenia[2] = {};
    for (int i = 0; i < 2; ++i) {
        KEY_EVENT_RECORD& k = zdarzenia[i].Event.KeyEvent;
        zdarzenia[i].EventType = KEY_EVENT;
        k.bKeyDown = i == 0;
        k.wRepeatCount = 1;
        k.wVirtualKeyCode = 'C';
        k.uChar.AsciiChar = 3;
        k.dwControlKeyState = LEFT_CTRL_PRESSED;
    }
    DWORD n;
    WriteConsoleInputA(wejscie, zdarzenia, 2, &n);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const HANDLE wejscie = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE ekran = GetStdHandle(STD_OUTPUT_HANDLE);
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION proces;
    std::string polecenie = std::string("\"") + argv[2] + "\"";
    if (!CreateProcessA(nullptr, polecenie.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &start, &proces))
        return 3;
    for (int i = 0; i < 1200 && !na_ekranie(ekran, argv[1]); ++i)
        Sleep(50);
    DWORD tryb = 0;
    GetConsoleMode(wejscie, &tryb);
    SetConsoleMode(wejscie, tryb & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT));
    ctrl_c(wejscie);
    if (WaitForSingleObject(proces.hProcess, 10000) != WAIT_OBJECT_0) {
        std::printf("\nKOD=trwa\n");
        TerminateProcess(proces.hProcess, 1);
        return 1;
    }
    DWORD kod = 0;
    GetExitCodeProcess(proces.hProcess, &kod);
    std::printf("\nKOD=%08lX\n", static_cast<unsigned long>(kod));
    return 0;
}
