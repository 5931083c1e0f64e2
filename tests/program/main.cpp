// GoogleTest's options, and one of ours: --tylko_pod_wine runs only the tests
// defined with TEST_TAKZE_POD_WINE or TEST_P_TAKZE_POD_WINE (pod_wine.h).
#include "pod_wine.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--tylko_pod_wine")
            continue;
        const std::string filtr = filtr_pod_wine();
        if (filtr.empty()) {
            std::cerr << "no test is marked to run under wine\n";
            return 1;
        }
        GTEST_FLAG_SET(filter, filtr);
    }
    return RUN_ALL_TESTS();
}
