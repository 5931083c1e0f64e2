// The tests' formatter against the reports written by hand: two independent
// writings of the same text, so a slip in either shows.
#include "nazwa_przypadku.h"
#include "oczekiwane.h"

#include <gtest/gtest.h>

namespace {

// Holds the report's address and not a copy, so building the table doesn't read the string; that
// happens only when the test runs.
struct reczny {
    const char* nazwa;
    std::int32_t n;
    const std::string* raport;
};

void PrintTo(const reczny& p, std::ostream* os) { *os << p.nazwa; }

class RaportWzorcowy : public testing::TestWithParam<reczny> {};

TEST_P(RaportWzorcowy, JakNapisanyRecznie)
{
    // Compares the text computed from `n` with the constant, so a report changed on purpose has to
    // be changed in both places.
    EXPECT_EQ(raport_wzorcowy(GetParam().n), *GetParam().raport);
}

// Covers zero, one, primes, composites, negative numbers and both ends of the 32-bit range, the
// widest that `n` can hold.
INSTANTIATE_TEST_SUITE_P(
    Liczby, RaportWzorcowy,
    testing::Values(reczny{"zero", 0, &raport_0}, reczny{"jeden", 1, &raport_1},
                    reczny{"dwa", 2, &raport_2}, reczny{"piec", 5, &raport_5},
                    reczny{"siedem", 7, &raport_7}, reczny{"dwanascie", 12, &raport_12},
                    reczny{"trzydziesci_cztery", 34, &raport_34},
                    reczny{"trzysta_szescdziesiat", 360, &raport_360},
                    reczny{"minus_trzy", -3, &raport_minus_3},
                    reczny{"minus_piec", -5, &raport_minus_5},
                    reczny{"najwieksza", 2147483647, &raport_najwiekszej},
                    reczny{"najmniejsza", -2147483647 - 1, &raport_najmniejszej}),
    nazwa_przypadku());

}  // namespace
