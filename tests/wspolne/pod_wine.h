// The tests that run on the Windows program under wine too (ctest's
// windows.potok): they are defined with these instead of TEST and TEST_P,
// which puts them on the list that run is made of, whatever their names.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Puts a GoogleTest filter pattern on the list at start-up.
struct dopisany_pod_wine {
    explicit dopisany_pod_wine(const char* wzorzec);
};

#define TEST_TAKZE_POD_WINE(zestaw, nazwa)                                   \
    const dopisany_pod_wine zestaw##_##nazwa##_pod_wine{#zestaw "." #nazwa}; \
    TEST(zestaw, nazwa)

// Every instantiation of the parameterized test, every case of each.
#define TEST_P_TAKZE_POD_WINE(zestaw, nazwa)                                           \
    const dopisany_pod_wine zestaw##_##nazwa##_pod_wine{"*/" #zestaw "." #nazwa "/*"}; \
    TEST_P(zestaw, nazwa)

// The list as one --gtest_filter value; "" when nothing is on it.
std::string filtr_pod_wine();
