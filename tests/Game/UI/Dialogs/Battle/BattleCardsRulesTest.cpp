/*
 * Checks the rules behind the battle cards dialog on plain values, without building a dialog. The
 * first half covers functions that turn lists and numbers into a result: places and candidates,
 * lists to save, skill comparison and energy per tap. The second half covers small state holders
 * for a hold, a heal of the whole team and the regeneration requests. These are told by hand what
 * the animation shows, so order and timing are tested without frames.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/UI/Dialogs/Battle/BattleCardsRules.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using namespace Game::Dialogs::BattleCards;
using Kinds = std::vector<std::string>;
using Places = std::vector<std::optional<std::string>>;

// The number of places is fixed by slots, unless allSkills is set: then the places follow the
// team's length and the candidates are the team itself.
struct TeamCase {
    std::string name;
    Kinds owned;
    Kinds team;
    int slots;
    bool allSkills;
    Kinds candidates;
    Places members;
};

class TeamKindsTest : public testing::TestWithParam<TeamCase> {};

TEST_P(TeamKindsTest, CandidatesAndPlacesFollowTheOwnedCardsAndTheTeam)
{
    const TeamCase& c = GetParam();
    const TeamKinds kinds = BuildTeamKinds(c.owned, c.team, c.slots, c.allSkills);
    EXPECT_EQ(kinds.candidates, c.candidates);
    EXPECT_EQ(kinds.members, c.members);
}

// Places(5) is five empty places. In the second case c and a take the first two of five and b,
// owned but not in the team, is the candidate. A kind the player lacks leaves no gap: {"ghost",
// "b"} with three places gives b and two empty ones, unlike the arena editor, where the slot stays
// empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeamKindsTest,
    testing::Values(
        TeamCase{"empty team", {"a", "b"}, {}, 5, false, {"a", "b"}, Places(5)},
        TeamCase{"team fills the first places in order",
                 {"a", "b", "c"},
                 {"c", "a"},
                 5,
                 false,
                 {"b"},
                 {"c", "a", std::nullopt, std::nullopt, std::nullopt}},
        // The entry past the places is neither shown nor a candidate, so a save writes the shown ones only.
        TeamCase{"a longer list shows its first entries", {"a", "b", "c"}, {"c", "b", "a"}, 2, false, {}, {"c", "b"}},
        TeamCase{"all skills: the team in team order, a place each",
                 {"x", "y", "z"},
                 {"z", "x"},
                 4,
                 true,
                 {"z", "x"},
                 {"z", "x"}},
        TeamCase{"a kind the player lacks is skipped",
                 {"a", "b"},
                 {"ghost", "b"},
                 3,
                 false,
                 {"a"},
                 {"b", std::nullopt, std::nullopt}}),
    NamedCase());

TEST(TeamKindsWarningTest, AKindThePlayerLacksIsNamed)
{
    LogCapture log;
    // The result is dropped on purpose, as the log line is what is tested here.
    BuildTeamKinds({"a"}, {"ghost"}, 5, false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "kind=ghost"));
}

TEST(ItemsForSaveTest, OnlyChangedListsAreSentPetsFirstWithTheirTypes)
{
    // The first two lists are the present pets and skills, the next two the saved ones to compare
    // with; the flag picks the patrol types.
    EXPECT_TRUE(ItemsForSave({"a", "b"}, {"x"}, {"a", "b"}, {"x"}, false).empty());
    // Same kinds in another order is a change.
    auto items = ItemsForSave({"b", "a"}, {"y", "x"}, {"a", "b"}, {"x", "y"}, false);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].type(), PBattleTeamItemsType_Pets);
    EXPECT_EQ(items[0].values(0), "b");
    EXPECT_EQ(items[1].type(), PBattleTeamItemsType_Skills);
    items = ItemsForSave({"a"}, {"y"}, {"a", "b"}, {"x"}, true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].type(), PBattleTeamItemsType_PatrolPets);
    EXPECT_EQ(items[1].type(), PBattleTeamItemsType_PatrolSkills);
    // The pets are unchanged, so the skills move up to index 0. A reader of the result must go by
    // the type, not by the position.
    items = ItemsForSave({"a", "b"}, {"y"}, {"a", "b"}, {"x"}, false);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].type(), PBattleTeamItemsType_Skills);
}

TEST(ItemsForSaveTest, RemovingTheMiddlePetSavesTheRestWithoutGap)
{
    // Empty places are dropped both in the middle and at the end, and the order of the rest is
    // kept.
    EXPECT_EQ(FilledKinds({"a", std::nullopt, "c", std::nullopt}), (Kinds{"a", "c"}));
}

TEST(SkillTeamDiffersTest, ComparesTheSetsWhateverTheOrder)
{
    // The first pair differs because c is missing from the team; in the second pair the order
    // alone differs, which does not count.
    EXPECT_TRUE(SkillTeamDiffers({"a", "b", "c"}, {"b", "a"}));
    EXPECT_FALSE(SkillTeamDiffers({"a", "b", "c"}, {"c", "a", "b"}));
    EXPECT_FALSE(SkillTeamDiffers({}, {}));
}

struct ChargeCase {
    std::string name;
    int energy;
    int perCharge;
    int maxCharges;
    bool cheat;
    std::optional<int> delta;
};

class ChargeDeltaTest : public testing::TestWithParam<ChargeCase> {};

TEST_P(ChargeDeltaTest, UpToTheNextWholeCharge)
{
    const ChargeCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(ChargeDelta("oc_fire", c.energy, c.perCharge, c.maxCharges, c.cheat), c.delta);
    // The error must be logged exactly when there is no delta, so a valid zero, as with full
    // energy, stays silent.
    EXPECT_EQ(log.Contains(Engine::LogType::Error, "kind=oc_fire"), !c.delta.has_value());
}

// At 100 a charge, 150 needs 50 to reach 200, while 100 is already whole and needs the next full
// 100. At 300 the three charges are full and the delta is 0. The cheat takes one charge whatever
// the remainder. An energy per charge of zero or less gives no delta, even with the cheat.
INSTANTIATE_TEST_SUITE_P(Cases, ChargeDeltaTest,
                         testing::Values(ChargeCase{"half way", 150, 100, 3, false, 50},
                                         ChargeCase{"full", 300, 100, 3, false, 0},
                                         ChargeCase{"empty", 0, 100, 3, false, 100},
                                         ChargeCase{"on a whole charge", 100, 100, 3, false, 100},
                                         ChargeCase{"cheat takes a charge", 150, 100, 3, true, -100},
                                         ChargeCase{"no energy per charge", 150, 0, 3, false, std::nullopt},
                                         ChargeCase{"negative energy per charge", 150, -5, 3, true, std::nullopt}),
                         NamedCase());

// The card's shown value as the animation draws it: the start plus speed times the time, capped at the maximum.
struct HoldRun {
    std::optional<HealHold::Result> result;
    // Stays at -1 when the hold did not end by itself and the lift ended it.
    float endedAt = -1.0f;
};

// Plays a hold in steps of 0.01 s up to the lift, starting at cur. A negative speed stands for the
// cheat, which drains the card.
HoldRun Hold(int cur, int max, int bottle, float speed, float liftAt)
{
    HealHold hold;
    EXPECT_TRUE(hold.Begin("un_cat", cur, max, speed < 0));
    HoldRun run;
    for (int step = 0; step <= static_cast<int>(liftAt * 100.0f); ++step) {
        const float t = static_cast<float>(step) / 100.0f;
        const int shown = std::min(max, static_cast<int>(std::lround(static_cast<float>(cur) + speed * t)));
        // Both steps are called before either answer is looked at, so the hold has seen the card's
        // and the bottle's value for this moment when it ends.
        const bool cardEnds = hold.CardStep(shown);
        const bool bottleEnds = hold.BottleStep(static_cast<float>(bottle) - speed * t);
        if (cardEnds || bottleEnds) {
            // The bottle's content is passed in because it limits how much a heal may send.
            run.result = hold.End(bottle);
            run.endedAt = t;
            break;
        }
    }
    // The finger lifts; after an automatic end this sends nothing more.
    auto lifted = hold.End(bottle);
    if (run.result) {
        EXPECT_FALSE(lifted.has_value());
    } else {
        run.result = lifted;
    }
    return run;
}

TEST(HealHoldTest, TimelinesOfAHold)
{
    // One second at 100 a second, bottle plenty: about +100 on the lift.
    HoldRun run = Hold(40, 200, 1000, 100.0f, 1.0f);
    ASSERT_TRUE(run.result);
    EXPECT_EQ(run.result->change, 100);
    // The card is at 140 of 200 on the lift, so neither limit was met.
    EXPECT_LT(run.endedAt, 0.0f);
    // Held long: ends by itself at the maximum, 160 sent.
    run = Hold(40, 200, 1000, 100.0f, 5.0f);
    ASSERT_TRUE(run.result);
    EXPECT_EQ(run.result->change, 160);
    // From 40 to 200 at 100 a second takes 1.6 s. The tolerance is just over one step.
    EXPECT_NEAR(run.endedAt, 1.6f, 0.011f);
    // A bottle of 30: the bar is empty after 0.3 s, at most 30 sent.
    run = Hold(40, 200, 30, 100.0f, 5.0f);
    ASSERT_TRUE(run.result);
    // After 0.3 s the card shows 70 and the bottle 0, so the bottle ends the hold long before the
    // maximum does.
    EXPECT_EQ(run.result->change, 30);
    EXPECT_NEAR(run.endedAt, 0.3f, 0.011f);
}

TEST(HealHoldTest, TheCheatDrainsToBelowOne)
{
    HealHold hold;
    ASSERT_TRUE(hold.Begin("un_cat", 40, 200, true));
    EXPECT_FALSE(hold.CardStep(20));
    EXPECT_TRUE(hold.CardStep(0));
    // The empty bottle does not limit a drain: the change is the last shown value less the start,
    // 0 - 40.
    auto result = hold.End(0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->change, -40);
}

TEST(HealHoldTest, ASecondFingerIsIgnoredWhileAHoldRuns)
{
    LogCapture log;
    HealHold hold;
    ASSERT_TRUE(hold.Begin("un_cat", 40, 200, false));
    // The refused finger must leave the first hold's kind and start value untouched; the result
    // below is still 60 - 40 for un_cat.
    EXPECT_FALSE(hold.Begin("un_dog", 10, 100, false));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "second kind=un_dog"));
    hold.CardStep(60);
    auto result = hold.End(1000);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, "un_cat");
    EXPECT_EQ(result->change, 20);
    // A cancelled hold sends nothing.
    ASSERT_TRUE(hold.Begin("un_dog", 10, 100, false));
    hold.Cancel();
    EXPECT_FALSE(hold.End(1000));
}

TEST(ApplyToAllTransferTest, TwoHurtPetsFillAtTheirSpeedsWhileTheBottleDrainsAtTheirSum)
{
    auto speed = [](const std::string& kind) { return kind == "un_cat" ? 100.0f : 50.0f; };
    // The values before and after are matched by kind, not by position. un_fox stays at 80 and
    // gets no fill, leaving two.
    auto fills = ApplyToAllTransfer::PairByKind({{"un_cat", 40}, {"un_dog", 10}, {"un_fox", 80}},
                                                {{"un_dog", 60}, {"un_cat", 200}, {"un_fox", 80}}, speed);
    ASSERT_EQ(fills.size(), 2u);
    // The bottle goes from 300 to 90, the 210 that the two pets gain: 160 for un_cat and 50 for
    // un_dog.
    ApplyToAllTransfer transfer(fills, 300, 90);
    EXPECT_FLOAT_EQ(transfer.BottleSpeed(), -150.0f);
    EXPECT_FALSE(transfer.CardStep("un_dog", 59));
    EXPECT_TRUE(transfer.CardStep("un_dog", 60));
    // With un_dog full, its 50 leaves the sum and the bottle slows from 150 to 100 a second.
    EXPECT_FLOAT_EQ(transfer.BottleSpeed(), -100.0f);
    EXPECT_FALSE(transfer.BottleStep(150.0f));
    EXPECT_TRUE(transfer.CardStep("un_cat", 200));
    // The last card keeps the bottle's speed.
    EXPECT_FLOAT_EQ(transfer.BottleSpeed(), -100.0f);
    // Full cards are not enough: the transfer is done when the bottle has reached its end value
    // too.
    EXPECT_FALSE(transfer.IsDone());
    EXPECT_TRUE(transfer.BottleStep(90.0f));
    EXPECT_TRUE(transfer.IsDone());
}

TEST(ApplyToAllTransferTest, ATeamChangedMeanwhileAnimatesOnlyCardsPresentBeforeAndAfter)
{
    // un_cat has no value afterwards, so it is left out rather than filled towards nothing.
    auto fills = ApplyToAllTransfer::PairByKind({{"un_cat", 40}, {"un_dog", 10}}, {{"un_dog", 60}},
                                                [](const std::string&) { return 10.0f; });
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].kind, "un_dog");
    EXPECT_EQ(fills[0].from, 10);
    EXPECT_EQ(fills[0].to, 60);
}

TEST(ApplyToAllTransferTest, NothingToWaitForWhenNoCardChangesOrTheDisplayEnds)
{
    // The bottle changed though no card did: set at once, no wait.
    ApplyToAllTransfer none({}, 300, 250);
    EXPECT_TRUE(none.IsDone());
    ApplyToAllTransfer running({{"un_cat", 0, 100, 50.0f}}, 300, 200);
    EXPECT_FALSE(running.IsDone());
    // Neither the card nor the bottle has moved yet, so it is the cancel alone that ends the wait.
    running.Cancel();
    EXPECT_TRUE(running.IsDone());
}

TEST(RegenSyncFlagsTest, EachTabOnceAndNotAgainWhileInFlight)
{
    RegenSyncFlags flags;
    using Tab = RegenSyncFlags::Tab;
    ASSERT_TRUE(flags.ShouldAsk(Tab::Pets));
    flags.Begin(Tab::Pets);
    // A request under way blocks its own tab and leaves the other one free.
    EXPECT_FALSE(flags.ShouldAsk(Tab::Pets));
    EXPECT_TRUE(flags.ShouldAsk(Tab::Skills));
    // A failed request opens the tab again; after a successful one it stays closed until Reset.
    flags.End(Tab::Pets, false);
    EXPECT_TRUE(flags.ShouldAsk(Tab::Pets));
    flags.Begin(Tab::Pets);
    flags.End(Tab::Pets, true);
    EXPECT_FALSE(flags.ShouldAsk(Tab::Pets));
    flags.Reset();
    EXPECT_TRUE(flags.ShouldAsk(Tab::Pets));
}

} // namespace
} // namespace TestSupport
