/*
 * Checks the events that BoosterOpening::OpenCards returns for a player's booster: card rewards,
 * running resource totals, charges taken for cards beyond the free ones, and the stage. SetUp
 * installs two fixed boosters whose card kinds have a single reward each, so no draw can change an
 * expected line. Player and Record build the starting state, the OpenCards helper runs one answer
 * in a fresh context, and Describe turns the events into text, so that one comparison covers their
 * order, number and values.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/LocalServer/Boosters/BoosterFixture.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Boosters/BoosterOpening.h"
#include "Game/Utils/Exceptions.h"

namespace {

using Game::BoosterOpening;
using TestSupport::FixturePetRecord;
using TestSupport::FixtureUserRecord;
using Type = Game::BoosterInfoInternalData::BoosterType;

// Events in a short form: "opened <index> <reward kind> <value>", "resource <kind> <count>", "stage <n>",
// "removed <kind>", or the case's number.
std::vector<std::string> Describe(const std::vector<PProtoEvent>& events)
{
    std::vector<std::string> lines;
    for (const auto& event : events) {
        if (event.has_boostercardopenedprotoevent()) {
            const auto& opened = event.boostercardopenedprotoevent();
            // The booster's kind stands before the card index, so lines of two boosters in one
            // answer can be told apart.
            lines.push_back("opened " + opened.boosterkind() + " " + std::to_string(opened.cardindex()) + " " +
                            opened.rewardcard().kind() + " " + std::to_string(opened.rewardcard().value()));
        } else if (event.has_userresourcechangedprotoevent()) {
            const auto& resource = event.userresourcechangedprotoevent().resource();
            lines.push_back("resource " + resource.kind() + " " + std::to_string(resource.count()));
        } else if (event.has_userstagechangedprotoevent()) {
            lines.push_back("stage " + std::to_string(event.userstagechangedprotoevent().stage()));
        } else if (event.has_boosterremovedprotoevent()) {
            lines.push_back("removed " + event.boosterremovedprotoevent().kind());
        } else {
            // An event of another type still leaves a line, so it breaks the comparison instead of
            // vanishing from it.
            lines.push_back("case " + std::to_string(static_cast<int>(event.Data_case())));
        }
    }
    return lines;
}

class BoosterOpeningTest : public TestSupport::BoosterTest {
protected:
    void SetUp() override
    {
        BoosterTest::SetUp();
        // Three of the five cards are free, so opening the whole booster costs two charges. cb_two
        // below has as many free cards as cards and costs none.
        AddBooster(Booster("cb_five", Type::Fixed, 5, 3, {"bc_gold", "bc_gold", "bc_gold", "bc_gold", "bc_gold"}));
        AddBooster(Booster("cb_two", Type::Fixed, 2, 2, {"bc_gold", "bc_crystal"}));
        AddCard(Card("bc_gold", "", {"resource 10G"}));
        AddCard(Card("bc_crystal", "", {"resource 1C"}));
        // Must follow the additions: the design data gets copies of the lists as they are at this
        // moment.
        InstallTables();
    }

    static PBooster Record(const std::string& kind, const std::vector<std::string>& cardKinds)
    {
        PBooster booster;
        booster.set_kind(kind);
        // Ids follow the position, so a card's id and the index passed to OpenCards agree.
        for (std::size_t i = 0; i < cardKinds.size(); ++i) {
            auto* card = booster.add_cards();
            card->set_id(static_cast<int>(i));
            card->set_kind(cardKinds[i]);
            card->set_count(1);
        }
        return booster;
    }

    // Fills in a collected gold reward, which makes the card count as opened in these tests. The
    // index must be that of a card already in the record. Callers pass 7 gold where bc_gold gives
    // 10, so an old reward reported again would show in the lines.
    static void Open(PBooster& booster, int index, int gold)
    {
        auto* reward = booster.mutable_cards(index)->mutable_rewardcard();
        reward->set_type(PRewardCard::Resource);
        reward->set_kind("rs_gold");
        reward->set_value(gold);
        reward->set_iscollected(true);
    }

    // Gold 100, crystals 5, `charges` booster charges, the stage given.
    std::shared_ptr<Game::User> Player(int charges, PStage stage, std::vector<PBooster> boosters,
                                       std::vector<PBooster> chests = {})
    {
        PUser record = FixtureUserRecord();
        // Added even for 0 charges, so such a player holds a record with a zero count rather than
        // no record.
        auto* charge = record.add_resources();
        charge->set_kind("rs_booster_charge");
        charge->set_count(charges);
        record.set_stage(stage);
        for (auto& booster : boosters) *record.add_boosters() = std::move(booster);
        for (auto& chest : chests) *record.add_boardchests() = std::move(chest);
        return MakeUser(std::move(record));
    }

    // One answer's opening, with a context of its own.
    std::vector<PProtoEvent> OpenCards(Game::User& user, const std::string& kind, std::optional<int> index)
    {
        // The running totals live in the context, so each call starts again from the amounts
        // stored in the user. A test that needs one opening to continue another has to share a
        // context itself.
        Game::LocalAnswerContext context(user);
        return BoosterOpening::OpenCards(tables, context, kind, index);
    }

    // Card kinds of a full cb_five record, in step with the items of its definition.
    const std::vector<std::string> five{"bc_gold", "bc_gold", "bc_gold", "bc_gold", "bc_gold"};
};

TEST_F(BoosterOpeningTest, AllCardsOpenAndTheExtraOnesChargeOnePriceEach)
{
    // Cards 0 to 2 use up the three free places; cards 3 and 4 take the charges from 5 to 4 and
    // then to 3. Gold climbs from 100 to 150 in steps of 10.
    const auto user = Player(5, PStage_FirstBattle, {Record("cb_five", five)});
    const auto events = OpenCards(*user, "cb_five", std::nullopt);
    // Every reward event carries the running total of the answer; the fourth and fifth cards are extra.
    EXPECT_EQ(Describe(events),
              (std::vector<std::string>{
                  "opened cb_five 0 rs_gold 10", "resource rs_gold 110", "opened cb_five 1 rs_gold 10",
                  "resource rs_gold 120", "opened cb_five 2 rs_gold 10", "resource rs_gold 130",
                  "opened cb_five 3 rs_gold 10", "resource rs_gold 140", "resource rs_booster_charge 4",
                  "opened cb_five 4 rs_gold 10", "resource rs_gold 150", "resource rs_booster_charge 3", "stage 190"}));
    // The event carries the reward as not yet collected, unlike the stored reward that Open
    // writes.
    EXPECT_FALSE(events[0].boostercardopenedprotoevent().rewardcard().iscollected());
}

TEST_F(BoosterOpeningTest, OpenedCardsAreSkippedAndCountTowardsTheFreeOnes)
{
    PBooster booster = Record("cb_five", five);
    // Two cards opened beforehand leave one of the three free places.
    Open(booster, 1, 7);
    Open(booster, 2, 7);
    const auto user = Player(5, PStage_Init, {booster});

    // Index 1 is open already: nothing but the stage.
    EXPECT_EQ(Describe(OpenCards(*user, "cb_five", 1)), std::vector<std::string>{"stage 190"});
    // Card 3 is the third opened card: free. Card 4 the fourth: extra.
    EXPECT_EQ(Describe(OpenCards(*user, "cb_five", 3)),
              (std::vector<std::string>{"opened cb_five 3 rs_gold 10", "resource rs_gold 110", "stage 190"}));
    // The call for card 3 did not change the user, so card 3 opens again here and gold restarts
    // from 100. Card 0 now takes the last free place, which makes card 3 an extra one: the same
    // card is free or charged depending on how many were opened before it.
    const auto all = Describe(OpenCards(*user, "cb_five", std::nullopt));
    EXPECT_EQ(all, (std::vector<std::string>{"opened cb_five 0 rs_gold 10", "resource rs_gold 110",
                                             "opened cb_five 3 rs_gold 10", "resource rs_gold 120",
                                             "resource rs_booster_charge 4", "opened cb_five 4 rs_gold 10",
                                             "resource rs_gold 130", "resource rs_booster_charge 3", "stage 190"}));
}

TEST_F(BoosterOpeningTest, StageRisesOnlyForPlayersBelowTheFirstOpening)
{
    // 189 is the last value below the 190 that the event reports; a player already at
    // PStage_FirstContainerOpen gets no stage event.
    for (const auto& [stage, expectStage] : std::vector<std::pair<PStage, bool>>{{PStage_Init, true},
                                                                                 {PStage_FirstBattle, true},
                                                                                 {static_cast<PStage>(189), true},
                                                                                 {PStage_FirstContainerOpen, false},
                                                                                 {PStage_ShopTutorial, false}}) {
        const auto user = Player(0, stage, {Record("cb_two", {"bc_gold", "bc_crystal"})});
        const auto lines = Describe(OpenCards(*user, "cb_two", std::nullopt));
        // Each of the two cards gives an opened line and a resource line, and the stage adds a
        // fifth. This has to stop the test on a mismatch, since the lines are indexed next.
        ASSERT_EQ(lines.size(), expectStage ? 5u : 4u) << stage;
        EXPECT_EQ(lines[3], "resource rs_crystal 6");
        if (expectStage) {
            EXPECT_EQ(lines.back(), "stage 190");
        }
    }
}

TEST_F(BoosterOpeningTest, ExtraCardsBeyondWhatThePlayerHoldsAreRefused)
{
    // Two extra cards at one charge each, one charge held: refused, nothing opened or charged.
    const auto poor = Player(1, PStage_ShopTutorial, {Record("cb_five", five)});
    // The price of the whole request counts: three of the cards being free does not let a part of
    // it through.
    EXPECT_THROW(OpenCards(*poor, "cb_five", std::nullopt), BoosterOpening::NotEnoughChargesError);
    // The free cards still open one by one, and one extra card is affordable.
    EXPECT_EQ(Describe(OpenCards(*poor, "cb_five", 0)).size(), 2u);
    // Three opened cards use up the free places, so card 3 costs the one charge held and leaves 0.
    PBooster threeOpen = Record("cb_five", five);
    for (int i = 0; i < 3; ++i) Open(threeOpen, i, 7);
    const auto enough = Player(1, PStage_ShopTutorial, {threeOpen});
    EXPECT_EQ(Describe(OpenCards(*enough, "cb_five", 3)),
              (std::vector<std::string>{"opened cb_five 3 rs_gold 10", "resource rs_gold 110",
                                        "resource rs_booster_charge 0"}));
    // The user still holds 1 charge, as the answer above only reported the change, while cards 3
    // and 4 together cost 2.
    EXPECT_THROW(OpenCards(*enough, "cb_five", std::nullopt), BoosterOpening::NotEnoughChargesError);
}

TEST_F(BoosterOpeningTest, BadKindsAndIndexesFailBeforeAnyEvent)
{
    const auto user = Player(5, PStage_ShopTutorial, {Record("cb_five", five)});
    EXPECT_THROW(OpenCards(*user, "cb_none", std::nullopt), Game::KeyNotFoundException);
    // A five-card booster has indexes 0 to 4, so 5 and -1 are the nearest ones outside on either
    // side.
    EXPECT_THROW(OpenCards(*user, "cb_five", 5), Game::IndexOutOfRangeException);
    EXPECT_THROW(OpenCards(*user, "cb_five", -1), Game::IndexOutOfRangeException);
}

TEST_F(BoosterOpeningTest, OneAnswerContinuesFromWhatItGrantedBefore)
{
    // Two openings in one answer (as a chest drop inside another answer): the second continues the gold and the
    // charges of the first.
    const auto user =
        Player(5, PStage_ShopTutorial, {Record("cb_two", {"bc_gold", "bc_crystal"}), Record("cb_five", five)});
    // Shared by both openings, unlike in the OpenCards helper, because it holds the running
    // totals.
    Game::LocalAnswerContext context(*user);
    const auto first = Describe(BoosterOpening::OpenCards(tables, context, "cb_two", std::nullopt));
    EXPECT_EQ(first.at(1), "resource rs_gold 110");
    // Free places are counted per booster: the two cards opened from cb_two leave all three free
    // places of cb_five, so only its cards 3 and 4 are charged.
    EXPECT_EQ(Describe(BoosterOpening::OpenCards(tables, context, "cb_five", std::nullopt)),
              (std::vector<std::string>{
                  "opened cb_five 0 rs_gold 10", "resource rs_gold 120", "opened cb_five 1 rs_gold 10",
                  "resource rs_gold 130", "opened cb_five 2 rs_gold 10", "resource rs_gold 140",
                  "opened cb_five 3 rs_gold 10", "resource rs_gold 150", "resource rs_booster_charge 4",
                  "opened cb_five 4 rs_gold 10", "resource rs_gold 160", "resource rs_booster_charge 3"}));
    // The context agrees with the last events: 5 - 2 charges, and 100 gold plus six cards of 10.
    EXPECT_EQ(context.ResourceCount("rs_booster_charge"), 3);
    EXPECT_EQ(context.ResourceCount("rs_gold"), 160);
}

} // namespace
