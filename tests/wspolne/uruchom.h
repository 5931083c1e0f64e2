// Runs the real program: through pipes, or in a pseudo-terminal driven key by
// key; what the end-to-end tests include.
#pragma once

#include "potok.h"
#include "proces.h"
#include "terminal_pty.h"
#include "sondy.h"
#include "sprawdzenia.h"
