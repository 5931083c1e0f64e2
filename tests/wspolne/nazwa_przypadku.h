// Each case of a GoogleTest table is named by its `nazwa` field.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct nazwa_przypadku {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& info) const
    {
        return std::string(info.param.nazwa);
    }
};
