/*
 * Checks upgrades of a special card and of a pet's star slot, and the refusal of the altar
 * requests in local mode. Player installs a user with the levels, cards and gold a test needs and
 * keeps a copy of the pet's star card for the request. A successful upgrade is read event by event
 * in a fixed order, while a refusal must come without events and name its reason.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/LocalServer/Answers/AnswerTableSupport.h"
#include "Game/Net/Requests/Cards/ActivateAltarRequest.h"
#include "Game/Net/Requests/Cards/ObtainAltarRequest.h"
#include "Game/Net/Requests/Cards/UpgradeCardEntityRequest.h"

// Upgrading a special card or a pet's slot card: the changed card, the experience, then the price.

namespace {

using namespace Game;
using TestSupport::Kinds;

class UpgradeAnswersTest : public TestSupport::AnswerTableTest {
protected:
    // oc_fire at `level` with `cards`, un_cat with `starCards` on its star slot, and `gold`.
    void Player(int level, int cards, int gold, int starCards = 0)
    {
        PUser record = TestSupport::FixtureUserRecord();
        // The gold is expected to be the first resource of the fixture record.
        record.mutable_resources(0)->set_count(gold);
        *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", level, cards, 10);
        PPet cat = TestSupport::FixturePetRecord("un_cat");
        cat.mutable_slots(0)->set_cards(starCards);
        // The copy is taken after the card count is set, so the request later carries the same
        // card the installed pet has. Player must therefore run before star is used.
        star = cat.slots(0);
        *record.add_pets() = cat;
        InstallPlayer(record);
    }

    PBaseCard star;
};

} // namespace

TEST_F(UpgradeAnswersTest, AnUpgradeAnswersTheCardTheExperienceAndThePriceOrTheRefusal)
{
    struct Case {
        std::string name;
        int level;
        int cards;
        int gold;
        // Only a part of the message is given, since the refusal wraps the reason in a longer
        // text. Left empty, it means the upgrade succeeds.
        std::string errorPart;
        Kinds kinds;
    };
    // From level 1 the upgrade takes 5 cards and 50 gold: 100 gold leaves 50, 20 gold is too
    // little and 4 cards are too few. At level 3 neither 50 cards nor 100 gold help, because the
    // level is the maximum.
    for (const Case& c : {
             Case{"level 1 to 2",
                  1,
                  5,
                  100,
                  "",
                  {"SkillChangedProtoEvent", "UserExpChangedProtoEvent", "UserResourceChangedProtoEvent"}},
             Case{"no gold", 1, 5, 20, "Err_NotEnoughResources", {}},
             Case{"few cards", 1, 4, 100, "Err_NotEnoughCards", {}},
             Case{"maximum", 3, 50, 100, "Err_MaxLevel", {}},
         }) {
        SCOPED_TRACE(c.name);
        Player(c.level, c.cards, c.gold);
        // The request's card repeats the level and cards of the one installed for the player, so
        // both sides describe the same card.
        PBaseCard card = TestSupport::FixtureSkillRecord("oc_fire", c.level, c.cards, 10);
        UpgradeCardEntityRequest request(card, std::nullopt);
        EXPECT_EQ(request.ProtoData().petkind(), "");
        const auto answer = Answer(request);
        EXPECT_EQ(answer.kinds, c.kinds);
        if (c.errorPart.empty()) {
            EXPECT_EQ(answer.error, "");
            const auto& events = answer.response.protoevents();
            EXPECT_EQ(events.Get(0).skillchangedprotoevent().skill().level(), 2);
            EXPECT_EQ(events.Get(1).userexpchangedprotoevent().exp(), 40);
            EXPECT_EQ(events.Get(2).userresourcechangedprotoevent().resource().kind(), "rs_gold");
            EXPECT_EQ(events.Get(2).userresourcechangedprotoevent().resource().count(), c.gold - 50);
        } else {
            EXPECT_TRUE(answer.error.starts_with("[UpgradeResult: Type=")) << answer.error;
            EXPECT_NE(answer.error.find(c.errorPart), std::string::npos) << answer.error;
        }
    }
}

TEST_F(UpgradeAnswersTest, AStarUpgradeAnswersThePetWithTheSlotsId)
{
    Player(1, 0, 100, 5);
    UpgradeCardEntityRequest request(star, std::string("un_cat"));
    const auto answer = Answer(request);
    EXPECT_EQ(answer.error, "");
    // The first star upgrade costs cards only.
    ASSERT_GE(answer.kinds.size(), 2U);
    EXPECT_EQ(answer.kinds.front(), "PetChangedProtoEvent");
    EXPECT_EQ(answer.kinds[1], "UserExpChangedProtoEvent");
    // The event must name the slot that was upgraded, since the pet's kind alone would not tell
    // which of its slots changed.
    EXPECT_EQ(answer.response.protoevents(0).petchangedprotoevent().slotid(), star.slotid().value());
}

TEST_F(UpgradeAnswersTest, TheAltarsAnswerThatTheyAreNotAvailableLocally)
{
    ActivateAltarRequest activate("un_cat");
    // The refusal ends with the name of the request, so each altar request has its own text.
    EXPECT_EQ(Answer(activate).error, "not available in local mode: ActivateAltarRequest");
    ObtainAltarRequest obtain;
    EXPECT_EQ(Answer(obtain).error, "not available in local mode: ObtainAltarRequest");
}
