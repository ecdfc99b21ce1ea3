#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "Game/DebugPanel/DebugCommandArgs.h"
#include "Game/DebugPanel/DebugInputReads.h"
#include "Game/Utils/Exceptions.h"

using Game::DebugPanel::DebugCommandArgs;
using Game::DebugPanel::DebugInputReads;

namespace {

enum class Outcome { Value, Format, Overflow };

template <class F>
Outcome Read(F&& read)
{
    try {
        read();
        return Outcome::Value;
    } catch (const Game::OverflowException&) {
        return Outcome::Overflow;
    } catch (const Game::ArgumentException&) {
        return Outcome::Format;
    }
}

} // namespace

TEST(DebugInputReadsTest, IntegersReadAsTheInvariantConversionReadsThem)
{
    struct Case {
        const char* text;
        Outcome int32;
        std::int32_t intValue;
        Outcome ulong;
        std::uint64_t ulongValue;
    };
    const Case cases[] = {
        {"1000", Outcome::Value, 1000, Outcome::Value, 1000},
        {"  -5 ", Outcome::Value, -5, Outcome::Overflow, 0},
        {"+7", Outcome::Value, 7, Outcome::Value, 7},
        {"-0", Outcome::Value, 0, Outcome::Value, 0},
        {"2147483647", Outcome::Value, 2147483647, Outcome::Value, 2147483647u},
        {"-2147483648", Outcome::Value, std::numeric_limits<std::int32_t>::min(), Outcome::Overflow, 0},
        {"2147483648", Outcome::Overflow, 0, Outcome::Value, 2147483648u},
        {"18446744073709551615", Outcome::Overflow, 0, Outcome::Value, std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", Outcome::Overflow, 0, Outcome::Overflow, 0},
        {"", Outcome::Format, 0, Outcome::Format, 0},
        {"abc", Outcome::Format, 0, Outcome::Format, 0},
        {"1.5", Outcome::Format, 0, Outcome::Format, 0},
        {"1 2", Outcome::Format, 0, Outcome::Format, 0},
        {"-", Outcome::Format, 0, Outcome::Format, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read([&] { EXPECT_EQ(DebugInputReads::ToInt32(c.text), c.intValue); }), c.int32);
        EXPECT_EQ(Read([&] { EXPECT_EQ(DebugInputReads::ToULong(c.text), c.ulongValue); }), c.ulong);
    }
}

TEST(DebugInputReadsTest, FloatsMustBeFiniteNumbers)
{
    struct Case {
        const char* text;
        Outcome outcome;
        float value;
    };
    const Case cases[] = {
        {"0.5", Outcome::Value, 0.5f},    {" -2.25 ", Outcome::Value, -2.25f},
        {"1e3", Outcome::Value, 1000.0f}, {"3", Outcome::Value, 3.0f},
        {"nan", Outcome::Format, 0},      {"inf", Outcome::Format, 0},
        {"1e39", Outcome::Overflow, 0},   {"", Outcome::Format, 0},
        {"1,5", Outcome::Format, 0},      {"0x10", Outcome::Format, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read([&] { EXPECT_FLOAT_EQ(DebugInputReads::ToFloat(c.text), c.value); }), c.outcome);
    }
}

TEST(DebugInputReadsTest, PastedSecondsWrapIn32Bits)
{
    struct Case {
        const char *days, *hours, *minutes, *seconds;
        std::int32_t total;
    };
    const Case cases[] = {
        {"1", "0", "0", "5", 86405},
        {"", "", "", "", 0},
        {"x", "2", "y", "1", 7201},
        {"24855", "0", "0", "0", 2147472000},
        {"24856", "0", "0", "0", -2147408896},
        {"-1", "0", "0", "0", -86400},
        {"2147483647", "2147483647", "2147483647", "2147483647", static_cast<std::int32_t>(0x7fffffffu * 90061u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.days) + " " + c.hours + " " + c.minutes + " " + c.seconds);
        EXPECT_EQ(DebugInputReads::TotalSeconds(c.days, c.hours, c.minutes, c.seconds), c.total);
    }
    // The add that follows reads the row as unsigned: a wrapped total is refused.
    EXPECT_THROW(DebugInputReads::ToULong(std::to_string(DebugInputReads::TotalSeconds("24856", "", "", ""))),
                 Game::OverflowException);
}

TEST(DebugCommandArgsTest, ArenaTeamsSplitIntoTheSidesThatAreNotNull)
{
    struct Case {
        const char* text;
        std::vector<std::pair<PBattleTeamItemsType, std::vector<std::string>>> items;
    };
    const Case cases[] = {
        {"null;un_cat,un_dog", {{PBattleTeamItemsType_ArenaDefensePets, {"un_cat", "un_dog"}}}},
        {"un_cat,,un_dog;null", {{PBattleTeamItemsType_ArenaAttackPets, {"un_cat", "un_dog"}}}},
        {"null;null", {}},
        {";", {{PBattleTeamItemsType_ArenaAttackPets, {}}, {PBattleTeamItemsType_ArenaDefensePets, {}}}},
        {"a;b;c", {{PBattleTeamItemsType_ArenaAttackPets, {"a"}}, {PBattleTeamItemsType_ArenaDefensePets, {"b"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto items = DebugCommandArgs::ArenaTeams(c.text);
        ASSERT_EQ(items.size(), c.items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].type(), c.items[i].first);
            EXPECT_EQ(std::vector<std::string>(items[i].values().begin(), items[i].values().end()), c.items[i].second);
        }
    }
    EXPECT_THROW(DebugCommandArgs::ArenaTeams("un_cat"), Game::ArgumentException);
}

TEST(DebugCommandArgsTest, TextArgumentsOfTheCommands)
{
    EXPECT_EQ(DebugCommandArgs::Booster("cb_basic").sourceType, PBoosterSourceType_None);
    EXPECT_EQ(DebugCommandArgs::Booster("cb_basic;").sourceType, PBoosterSourceType_None);
    EXPECT_EQ(DebugCommandArgs::Booster("cb_basic;10").sourceType, PBoosterSourceType_Levelup);
    EXPECT_EQ(DebugCommandArgs::Booster("cb_basic;10").kind, "cb_basic");
    EXPECT_THROW(DebugCommandArgs::Booster("cb_basic;7"), Game::ArgumentException);
    EXPECT_THROW(DebugCommandArgs::Booster("cb_basic;x"), Game::ArgumentException);

    const auto regen = DebugCommandArgs::RegenUse("1 un_cat,un_dog");
    EXPECT_TRUE(regen.flag);
    EXPECT_EQ(regen.kinds, (std::vector<std::string>{"un_cat", "un_dog"}));
    EXPECT_FALSE(DebugCommandArgs::RegenUse("0").flag);
    EXPECT_TRUE(DebugCommandArgs::RegenUse("0").kinds.empty());
    try {
        DebugCommandArgs::RegenUse("yes a,b");
        ADD_FAILURE() << "a bad flag reads";
    } catch (const Game::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unexpected numForBool:yes, s:'yes a,b', sarr:'yes,a,b'");
    }

    EXPECT_FALSE(DebugCommandArgs::HealPet("un_cat").amount.has_value());
    EXPECT_EQ(DebugCommandArgs::HealPet("un_cat 25").amount, 25);
    EXPECT_THROW(DebugCommandArgs::HealPet(""), Game::ArgumentNullException);

    EXPECT_EQ(DebugCommandArgs::TimeCoef("-1 0.5").groupId, -1);
    EXPECT_FLOAT_EQ(DebugCommandArgs::TimeCoef("3 2").timeCoef, 2.0f);
    EXPECT_THROW(DebugCommandArgs::TimeCoef("3"), Game::ArgumentException);
    EXPECT_THROW(DebugCommandArgs::TimeCoef("3 nan"), Game::ArgumentException);

    EXPECT_EQ(DebugCommandArgs::HudButtonType(4), PHUDButtonType_Shop);
    EXPECT_THROW(DebugCommandArgs::HudButtonType(9), Game::ArgumentException);
    EXPECT_EQ(DebugCommandArgs::ArenaTeamType(2), PArenaTeamType_Defense);
    EXPECT_THROW(DebugCommandArgs::ArenaTeamType(5), Game::ArgumentException);
}

TEST(DebugCommandArgsTest, ExperienceToTheNextLevelReadsThePromotionAtTheLevel)
{
    google::protobuf::RepeatedPtrField<PUserPromotionLevelInfo> promotions;
    for (auto [level, exp] : std::vector<std::pair<int, int>>{{1, 0}, {2, 100}, {3, 250}}) {
        auto* info = promotions.Add();
        info->set_level(level);
        info->set_exp(exp);
    }
    EXPECT_EQ(DebugCommandArgs::ExpToNextLevel(1, 0, promotions, false), 100);
    EXPECT_EQ(DebugCommandArgs::ExpToNextLevel(1, 40, promotions, true), 59);
    EXPECT_EQ(DebugCommandArgs::ExpToNextLevel(2, 100, promotions, false), 150);
    // The top level has no next entry, and a player already past the mark would lose experience.
    EXPECT_THROW(DebugCommandArgs::ExpToNextLevel(3, 250, promotions, false), Game::ArgumentOutOfRangeException);
    EXPECT_THROW(DebugCommandArgs::ExpToNextLevel(5, 0, promotions, false), Game::ArgumentOutOfRangeException);
    EXPECT_THROW(DebugCommandArgs::ExpToNextLevel(1, 100, promotions, true), Game::ArgumentOutOfRangeException);
}
