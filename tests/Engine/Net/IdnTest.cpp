/*
 * Checks the ASCII form of domain names and the match limit that turns runaway regex backtracking
 * into an exception.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Net/Idn.h"
#include "Engine/Text/NamedRegex.h"

namespace {

TEST(IdnTest, InternationalDomainsTakeTheirAsciiFormAndAsciiOnesStayAsTheyAre)
{
    struct Case {
        std::string domain;
        // No value means the domain cannot be converted, unlike an empty domain, which converts to
        // an empty string.
        std::optional<std::string> ascii;
    };
    const Case cases[] = {
        {"пример.рф", "xn--e1afmkfd.xn--p1ai"},
        {"Bücher.example", "xn--bcher-kva.example"},
        {"example.com", "example.com"},
        {"[192.168.0.1]", "[192.168.0.1]"},
        {"", ""},
        {"bad\xff.com", std::nullopt},
        {std::string("a\0b", 3) + "ж", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::IdnToAscii(c.domain), c.ascii) << c.domain;
}

TEST(IdnTest, AMatchLimitStopsARunawayPatternWithItsOwnError)
{
    Engine::NamedRegex runaway("^(a|aa)+$");
    // Forty letters split into ones and twos in over 165 million ways, and the final "!" makes
    // every one fail.
    const std::string nearMiss(40, 'a');
    runaway.SetMatchLimit(10000);
    EXPECT_THROW(runaway.IsMatch(nearMiss + "!"), Engine::NamedRegex::LimitExceeded);
    // Within the limit it still matches and misses as before.
    EXPECT_TRUE(runaway.IsMatch("aaa"));
    EXPECT_FALSE(runaway.IsMatch("ab"));
}

} // namespace
