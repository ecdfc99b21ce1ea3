/*
 * Feeds a table of addresses to IsValidEmail and compares each verdict with the expected one. The
 * accepted rows cover tags, capitals, a bracketed IPv4 address, a quoted local part and a Cyrillic
 * domain, and the refused rows break one part or another.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/UI/Settings/RegexUtilities.h"

namespace {

TEST(RegexUtilitiesTest, EmailsAreCheckedByTheirParts)
{
    struct Case {
        std::string email;
        bool valid;
    };
    const std::string longLocal(64, 'a');
    std::string manyLabels;
    // Ninety rounds of "a." give 180 characters, so with the 64-letter local part, the "@" and one
    // closing character an address is 246 characters long and goes wrong at its very end.
    for (int i = 0; i < 90; ++i) manyLabels += "a.";
    const Case cases[] = {
        {"user@example.com", true},
        {"First.Last+tag@mail.example.org", true},
        {"USER@EXAMPLE.COM", true},
        {"user@[192.168.0.1]", true},
        {"\"quoted name\"@example.com", true},
        {"user@пример.рф", true},
        {"o'neil@example.co", true},
        {"", false},
        {"   ", false},
        {"user", false},
        {"user@", false},
        {"@example.com", false},
        {"user@localhost", false},
        {"us..er@example.com", false},
        {".user@example.com", false},
        {"user.@example.com", false},
        {"user@example.c", false},
        {"user@-example.com", false},
        {"user@example.com-", false},
        {"user@[192.168.0]", false},
        {"user@bad\xff.com", false},
        {"a b@example.com", false},
        // Near misses of full length end in a refusal, not in a long search.
        {longLocal + "@" + manyLabels + "a", false},
        {longLocal + "@" + manyLabels + "-", false},
        {longLocal + "." + longLocal + "..@example.com", false},
    };
    // The address is streamed into the failure text because the expectation sits in a loop and
    // would otherwise not tell which row failed.
    for (const Case& c : cases) EXPECT_EQ(Game::RegexUtilities::IsValidEmail(c.email), c.valid) << c.email;
}

} // namespace
