// What the table file and the number rule both take for a digit.
#pragma once

// An ASCII digit: digits of other scripts are no part of a number.
inline bool cyfra(char c) { return c >= '0' && c <= '9'; }
