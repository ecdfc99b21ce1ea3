/*
 * Checks which battle events the statistics count, by applying damage, heals and stuns directly
 * and reading the totals per fighter id. The statistics object is attached to the battle first and
 * then follows what happens in it, so it has to exist before the events it should count. Each
 * refused event is followed by an identical accepted one, which shows that the refusal alone kept
 * the first out of the totals.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleStats.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::BattleCommon::Tag;
using Game::BattleCommon::Tags;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

class BattleStatsTest : public ::testing::Test {
protected:
    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(BattleStatsTest, CountsTakenDamageAndOnlyAcceptedStatesAndHeals)
{
    PreparedBattle b(fixtures.Config({fixtures.Fighter("melee", 1, {3, 2}), fixtures.Fighter("melee", 3, {2, 2})},
                                     {fixtures.Fighter("enemy_melee", 2, {3, 3})}, 5));
    BattleStats stats(*b.Battle);
    CFighter& player = b.Fighter(1);
    CFighter& mate = b.Fighter(3);
    CFighter& enemy = b.Fighter(2);

    Damage(player, enemy, 30, Tags::Create({Tag::state})).Apply();
    EXPECT_EQ(stats.GetAppliedDamage(1), 30);
    EXPECT_EQ(stats.GetReceivedDamage(2), 30);
    EXPECT_EQ(stats.GetAppliedDamage(3), 0);

    // A dodged (or missed) damage changes nothing.
    Damage dodged(player, enemy, 30, Tags::Create({Tag::ability}));
    // An infinite modifier forces the dodge, so the result does not hang on a random draw.
    dodged.DoodgeProbabilityModificator = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(dodged.Apply());
    EXPECT_EQ(stats.GetReceivedDamage(2), 30);
    EXPECT_EQ(stats.GetAppliedDamage(1), 30);

    // A summon's damage counts as received only.
    auto summon = b.Battle->SpawnFighter(player, "sm_wanderer", 1, std::nullopt, std::nullopt, std::nullopt,
                                         std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(summon);
    // A second counter starts from zero: it reports 10 received by fighter 2, although 30 had
    // already been dealt before it was built.
    BattleStats later(*b.Battle);
    Damage(*summon, enemy, 10, Tags::Create({Tag::state})).Apply();
    EXPECT_EQ(later.GetReceivedDamage(2), 10);
    EXPECT_EQ(later.GetAppliedDamage(summon->Id()), 0);

    // Heals and states a handler refuses are not counted, whatever its priority.
    mate.SetCharacteristics({}, 100, {}, {}, {}, {});
    {
        // The subscription lasts as long as this variable, so leaving the block lets the next heal
        // of 40 through.
        auto refuse = mate.OnGetHeal([](Heal& heal) { heal.Reject(); });
        Heal(player, mate, 40).Apply();
        EXPECT_EQ(stats.GetAppliedHeal(1), 0);
    }
    Heal(player, mate, 40).Apply();
    // A heal of 0 leaves the total at 40.
    Heal(player, mate, 0).Apply();
    EXPECT_EQ(stats.GetAppliedHeal(1), 40);
    {
        auto refuse = enemy.OnGetState([](State& state) { state.Reject(); });
        std::make_shared<States::Stun>(player, enemy, 100)->Apply();
        EXPECT_EQ(stats.GetAppliedStates(1), 0);
    }
    std::make_shared<States::Stun>(player, enemy, 100)->Apply();
    EXPECT_EQ(stats.GetAppliedStates(1), 1);
    EXPECT_TRUE(stats.AppliedCards().empty());
}
