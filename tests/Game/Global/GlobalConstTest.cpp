/*
 * Pins down shared constants, the starting cells of both teams and the tuning asset. The position
 * test goes through the entrance directions with a table and includes values outside the
 * enumeration. The tuning tests read the shipped singleton once and otherwise parse JSON into an
 * object of their own, to check icon offsets, sorting and refused input.
 */
#include <gmock/gmock.h>

#include "Game/Global/GlobalConst.h"
#include "Game/Global/GlobalGameConfig.h"
#include "GlobalTestSupport.h"

namespace TestSupport {
namespace {

using Game::Direction;
using Game::GlobalConst;
using Game::GlobalGameConfig;
using Game::Position;

TEST(GlobalConstTest, ColoursAndBoardAreTheSharedOnes)
{
    EXPECT_EQ(GlobalConst::InPatrolColor, GlobalConst::YellowColor);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(GlobalConst::YellowColor, (Engine::Color32{255, 173, 40, 255}));
    EXPECT_EQ(GlobalConst::WaitNextPatrolColor, (Engine::Color32{146, 180, 204, 255}));
    EXPECT_EQ(GlobalConst::HexBoardSize, (std::pair{7, 7}));
    EXPECT_EQ(GlobalConst::HexBoardSize, Game::BattleBoardSize);
    EXPECT_EQ(GlobalConst::ConfigsInAddresablesFolder, GlobalConst::ConfigsInBundlesFolder);
    EXPECT_EQ(GlobalConst::VkGroupUrl, Game::OtherExtension::communityPagePlaceholderUrl);
}

TEST(GlobalConstTest, TeamsStartOnOppositeSidesOfTheEntrance)
{
    // Five cells per team, compared in order, so a reordered line-up fails too. East is west
    // mirrored by 6 minus the first coordinate: {1, 4} becomes {5, 4}. North and south are no such
    // mirror: south stands in row 1 only, north in rows 5 and 6.
    const GlobalConst::TeamPositions north{{{1, 6}, {5, 6}, {2, 5}, {4, 5}, {3, 6}}};
    const GlobalConst::TeamPositions south{{{1, 1}, {5, 1}, {2, 1}, {4, 1}, {3, 1}}};
    const GlobalConst::TeamPositions west{{{0, 4}, {0, 3}, {0, 2}, {1, 4}, {1, 3}}};
    const GlobalConst::TeamPositions east{{{6, 4}, {6, 3}, {6, 2}, {5, 4}, {5, 3}}};
    struct Case {
        Direction direction;
        const GlobalConst::TeamPositions& player;
        const GlobalConst::TeamPositions& enemy;
    };
    // The player's team stands on the side of the direction and the enemy opposite. For the values
    // 4 and -1, which lie outside the enumeration, both functions fall back to the north cells, so
    // the two teams coincide.
    const Case cases[] = {{Direction::North, north, south},
                          {Direction::South, south, north},
                          {Direction::West, west, east},
                          {Direction::East, east, west},
                          {static_cast<Direction>(4), north, north},
                          {static_cast<Direction>(-1), north, north}};
    for (const Case& c : cases) {
        EXPECT_EQ(GlobalConst::PlayerPositions(c.direction), c.player) << static_cast<int>(c.direction);
        EXPECT_EQ(GlobalConst::EnemyPositions(c.direction), c.enemy) << static_cast<int>(c.direction);
    }
}

using GlobalGameConfigTest = ShippedConfigTest;

TEST_F(GlobalGameConfigTest, TheShippedTuningHasTheDesignDefaults)
{
    const GlobalGameConfig& tuning = GlobalGameConfig::Singleton();
    EXPECT_EQ(tuning.BattleNormalSpeedScale(), 1.0f);
    EXPECT_EQ(tuning.BattleIncreasedSpeedScale(), 2.0f);
    EXPECT_EQ(tuning.BattleSimulateDamageDefault(), 600);
    EXPECT_EQ(tuning.HealthSingleBarSize(), 100);
    EXPECT_EQ(tuning.ObjectSpeechHeightFactor(), 1.0f);
}

TEST_F(GlobalGameConfigTest, TheFirstOffsetOfAnIconWinsAndSortingKeepsTheirOrder)
{
    GlobalGameConfig tuning;
    tuning.Deserialize(nlohmann::json::parse(R"({"manaSingleBarSize": 3, "iconExtraDatas": [
        {"icon": "un_wolf", "offset": {"x": 1, "y": 2}},
        {"icon": "un_bear", "offset": {"x": 3, "y": 4}},
        {"icon": "un_wolf", "offset": {"x": 5, "y": 6}}]})"));
    EXPECT_EQ(tuning.ManaSingleBarSize(), 3);
    // Not in the JSON, so it keeps its default of 1.
    EXPECT_EQ(tuning.EnduranceSingleBarSize(), 1);
    // un_wolf is listed twice, with x 1 and x 5, and the lookup returns the first. Names must
    // match whole and in case.
    ASSERT_TRUE(tuning.IconOffset("un_wolf"));
    EXPECT_EQ(tuning.IconOffset("un_wolf")->x, 1.0f);
    EXPECT_FALSE(tuning.IconOffset("un_Wolf"));
    EXPECT_FALSE(tuning.IconOffset("un_wol"));

    // Sorting by icon name must be stable. If the two un_wolf entries changed places, IconOffset
    // would return x 5 instead of 1 after a sort.
    tuning.SortIconExtraDatas();
    ASSERT_EQ(tuning.IconExtraDatas().size(), 3u);
    EXPECT_EQ(tuning.IconExtraDatas()[0].Icon(), "un_bear");
    EXPECT_EQ(tuning.IconExtraDatas()[1].Offset().x, 1.0f);
    EXPECT_EQ(tuning.IconExtraDatas()[2].Offset().x, 5.0f);

    // Refused are an object where the list belongs, a number for an offset, a fraction for a whole
    // number and a boolean for a number.
    EXPECT_ANY_THROW(tuning.Deserialize(nlohmann::json::parse(R"({"iconExtraDatas": {"icon": "x"}})")));
    EXPECT_ANY_THROW(tuning.Deserialize(nlohmann::json::parse(R"({"iconExtraDatas": [{"offset": 1}]})")));
    EXPECT_ANY_THROW(tuning.Deserialize(nlohmann::json::parse(R"({"healthSingleBarSize": 1.5})")));
    EXPECT_ANY_THROW(tuning.Deserialize(nlohmann::json::parse(R"({"battleNormalSpeedScale": true})")));
}

} // namespace
} // namespace TestSupport
