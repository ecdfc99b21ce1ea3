/*
 * Checks how much a supply bottle gives a pet card, by a single tap and by a held pour. A tap is
 * one static call that answers with an amount, or with nothing when no pour is possible. A hold is
 * a SupplyPour object: Begin sets the start value, the maximum and the bottle, Frame takes the
 * bar's animated value and says when to stop, and End returns the signed amount to apply.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/UI/Dialogs/Patrol/PatrolSupplyRules.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Game::Dialogs::PatrolSupplyRules;
using Game::Dialogs::SupplyPour;

struct TapCase {
    std::string name;
    int energy;
    int energyInCharge;
    int maxCharges;
    int bottle;
    // Empty means that no pour can be made, while 0 is a valid answer for a card that is already
    // full.
    std::optional<int> amount;
};

class PatrolSupplyTapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(PatrolSupplyTapTest, ATapTopsUpToTheNextWholeCharge)
{
    const TapCase& c = GetParam();
    std::string error;
    EXPECT_EQ(PatrolSupplyRules::TapAmount(c.energy, c.energyInCharge, c.maxCharges, c.bottle, &error), c.amount);
    // Only a charge of no energy writes an error. A bottle that is too small also gives no amount,
    // but leaves the text empty.
    EXPECT_EQ(error.empty(), c.energyInCharge > 0);
}

// With 10 energy a charge, 15 goes up to 20 and takes 5, while exactly 10 takes a whole further
// charge. The cap is 3 * 10 = 30, so 45 gives 0 and not -15. A bottle of 4 isn't poured in part
// towards the 5 needed.
INSTANTIATE_TEST_SUITE_P(Cases, PatrolSupplyTapTest,
                         ::testing::Values(TapCase{"HalfAChargeMoreMakesTwo", 15, 10, 3, 100, 5},
                                           TapCase{"AnEmptyCardTakesOneCharge", 0, 10, 3, 100, 10},
                                           TapCase{"AWholeChargeTakesAnother", 10, 10, 3, 100, 10},
                                           TapCase{"AFullCardTakesNothing", 30, 10, 3, 100, 0},
                                           TapCase{"MoreThanFullGivesNothingBack", 45, 10, 3, 100, 0},
                                           TapCase{"ASmallBottleDoesNothing", 15, 10, 3, 4, std::nullopt},
                                           TapCase{"TheExactBottleIsEnough", 15, 10, 3, 5, 5},
                                           TapCase{"AChargeOfNoEnergyIsAnError", 15, 0, 3, 100, std::nullopt}),
                         NamedCase{});

TEST(SupplyPourTest, AHoldEndsWhenTheBottleWouldRunDryAndPoursAllOfIt)
{
    SupplyPour pour;
    // Bottle 30, pet at 0 of 100: the bar runs past 30.
    ASSERT_TRUE(pour.Begin("un_cat", 0, 100, 30));
    std::vector<int> shown;
    bool ended = false;
    for (int cur : {0, 10, 29, 31}) {
        const SupplyPour::Step step = pour.Frame(cur);
        shown.push_back(step.bottleShown);
        ended = step.end;
        if (ended) break;
    }
    EXPECT_TRUE(ended);
    // The bottle shows 30 less what the bar has gained, held at 0 once the bar reaches 31.
    EXPECT_THAT(shown, ::testing::ElementsAre(30, 20, 1, 0));
    EXPECT_EQ(pour.End(0, 100), 30);
    // The release after the pour ended by itself pours nothing more.
    EXPECT_EQ(pour.End(30, 100), 0);
}

TEST(SupplyPourTest, APourNeverPassesTheMissingHealthNorStartsOnAnEmptyBottle)
{
    struct Case {
        int cur;
        int max;
        int health;
        int animated;
        int poured;
    };
    // An overshooting frame, a pet at full health, a pet above its maximum.
    for (const Case c : {Case{90, 100, 90, 104, 10}, Case{100, 100, 100, 100, 0}, Case{110, 100, 110, 120, 0}}) {
        SupplyPour pour;
        ASSERT_TRUE(pour.Begin("un_cat", c.cur, c.max, 50));
        (void)pour.Frame(c.animated);
        // From 90 of 100 only 10 are missing, so the frame at 104 counts as 10 and not 14.
        EXPECT_EQ(pour.End(c.health, c.max), c.poured) << c.cur;
    }
    SupplyPour empty;
    EXPECT_FALSE(empty.Begin("un_cat", 0, 100, 0));
    SupplyPour cancelled;
    ASSERT_TRUE(cancelled.Begin("un_cat", 0, 100, 50));
    (void)cancelled.Frame(20);
    cancelled.Cancel();
    EXPECT_EQ(cancelled.End(0, 100), 0);
}

TEST(SupplyPourTest, AFullBarHoldRunsPastTheBottleAndTheCheatTakesAtMostWhatTheCardHolds)
{
    SupplyPour full;
    ASSERT_TRUE(full.Begin("un_cat", 0, 100, 30, SupplyPour::Limit::FullBar));
    for (int cur : {10, 40, 99}) {
        const SupplyPour::Step step = full.Frame(cur);
        EXPECT_FALSE(step.end) << cur;
        // With the FullBar limit the shown bottle stays at 30 while the bar runs; End still caps
        // the pour at those 30.
        EXPECT_EQ(step.bottleShown, 30) << cur;
    }
    EXPECT_TRUE(full.Frame(100).end);
    EXPECT_EQ(full.End(0, 100), 30);

    // The cheat needs no bottle, ends below 1 and never takes the card below empty.
    SupplyPour unheal;
    ASSERT_TRUE(unheal.Begin("un_cat", 40, 100, 0, SupplyPour::Limit::Bottle, true));
    EXPECT_FALSE(unheal.Frame(20).end);
    EXPECT_TRUE(unheal.Frame(-3).end);
    // The frame at -3 would mean -43, but the card holds 40.
    EXPECT_EQ(unheal.End(40, 100), -40);
    SupplyPour partial;
    ASSERT_TRUE(partial.Begin("un_cat", 40, 100, 0, SupplyPour::Limit::Bottle, true));
    (void)partial.Frame(25);
    EXPECT_EQ(partial.End(40, 100), -15);
}

} // namespace
} // namespace TestSupport
