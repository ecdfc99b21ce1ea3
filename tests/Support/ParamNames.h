#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace TestSupport {

// A readable name for one case of a parameterised test, made from a text: its letters and digits, each word
// begun with a capital ("inactive parent blocks" -> "InactiveParentBlocks"); "Empty" for a text without any.
std::string CaseName(std::string_view text);

// The name generator for cases that carry a `name` text.
struct NamedCase {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const
    {
        return CaseName(info.param.name);
    }
};

} // namespace TestSupport
