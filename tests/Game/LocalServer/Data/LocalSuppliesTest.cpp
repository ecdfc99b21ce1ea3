/*
 * Checks which cards the local shop offers, at what count and price, when the supply table, prices
 * and probabilities are under the test's control. Offer writes a one-row supply table, installs it
 * and builds a player with un_cat and un_dog; Generate then draws supplies for that player from
 * the installed dictionary. Offer must therefore run before Generate, and the random generator is
 * seeded between the two so that the draw is repeatable.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Game/LocalServer/Data/LocalSupplies.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/User.h"

namespace {

using namespace Game;
using ::testing::AnyOf;
using ::testing::StartsWith;

class LocalSuppliesTest : public TestSupport::ModelTest {
protected:
    // One level-1 row offering `types` (each with the counts [1, 2]) in five shop slots; star cards cost 10.
    void Offer(std::vector<PBaseCardType> types, float probOfEach, float probUnlock)
    {
        PGameDictionary data = designData;
        auto* references = data.mutable_referencesinfo();
        // The four prices differ, so a price string also shows which type of card was priced: two
        // star cards cost 20G, two ability cards would cost 22G.
        references->set_starcardprice(10);
        references->set_abilitycardprice(11);
        references->set_passivecardprice(12);
        references->set_onyracardprice(13);
        references->set_probstarcard(probOfEach);
        references->set_probabilitycard(probOfEach);
        references->set_probpassivecard(probOfEach);
        references->set_probonyracard(probOfEach);
        references->set_probunlockcard(probUnlock);
        // Dropping the fixture's rows leaves the row below as the only one the generator can pick.
        data.clear_supplygenerationinfoitems();
        auto* row = data.add_supplygenerationinfoitems();
        row->set_userlevel(1);
        row->set_shopslots(5);
        for (const auto type : types) {
            row->add_cardtypes(type);
            // Card types and card counts are parallel lists, so each type needs its own counts
            // entry at the same position.
            auto* counts = row->add_cardcounts();
            counts->add_items(1);
            counts->add_items(2);
        }
        InstallDesignData(data);
        PUser record = TestSupport::FixtureUserRecord();
        PPet cat = TestSupport::FixturePetRecord("un_cat");
        // Ability slot 1 locked, 2 unlocked, 3 locked.
        for (auto& slot : *cat.mutable_slots())
            if (slot.type() == PBaseCardType_Ability) slot.set_level(slot.slotid().value() == 2 ? 1 : 0);
        *record.add_pets() = cat;
        *record.add_pets() = TestSupport::FixturePetRecord("un_dog");
        user = MakeUser(record);
    }

    std::vector<PSupply> Generate()
    {
        // The locked special cards are looked up with an empty second argument, so oc_fire and
        // oc_ice both remain candidates for unlocking.
        return LocalSupplies::Local_GenerateSupplies(
            1, user->Pets(), user->Skills(), User::GetLockedSkillInfoItems(*GameDictionaryHolder::GameDictionary(), {}),
            *GameDictionaryHolder::GameDictionary());
    }

    std::shared_ptr<User> user;
};

TEST_F(LocalSuppliesTest, OnlyStarCardsNeverUnlockAndOfferEachPetsStarSlotOnceAtItsPrice)
{
    // An unlock probability of 0.5 has no effect here, as the row offers no type of card that can
    // be unlocked.
    Offer({PBaseCardType_Star}, 1.0f, 0.5f);
    Engine::Random::InitState(7);
    const auto supplies = Generate();
    std::set<std::string> kinds;
    for (const auto& supply : supplies) {
        // The last part of the kind is the slot id, and 0 is the star slot.
        EXPECT_THAT(supply.kind(), AnyOf("card:pet:un_cat:0", "card:pet:un_dog:0"));
        // A count of 1 must cost 10G; any other count passes only if it is 2 and costs 20G.
        EXPECT_TRUE(supply.count() == 1 ? supply.price() == "10G" : supply.count() == 2 && supply.price() == "20G")
            << supply.count() << " for " << supply.price();
        EXPECT_FALSE(supply.ispurchased());
        kinds.insert(supply.kind());
    }
    EXPECT_EQ(kinds.size(), supplies.size()) << "no kind twice";
    EXPECT_EQ(supplies.size(), 2u) << "two candidates, then the misses end the list short of the five slots";
}

TEST_F(LocalSuppliesTest, UnlockDrawsOfferOnlyLockedSlotsAndLockedSpecialCards)
{
    // With zero weight on the ordinary cards and 1 on unlocking, the draws go to the unlock
    // candidates.
    Offer({PBaseCardType_Ability, PBaseCardType_OnyraCard}, 0.0f, 1.0f);
    Engine::Random::InitState(11);
    std::set<std::string> kinds;
    for (const auto& supply : Generate()) kinds.insert(supply.kind());
    // The expected candidates are worked out from the player's own slots: the two special cards,
    // slots 1 and 3 of un_cat, and whatever ability slots un_dog has locked.
    std::set<std::string> allowed{"card:onyra:oc_fire", "card:onyra:oc_ice"};
    for (const auto& pet : user->Pets())
        for (const auto& slot : pet->AbilitySlots())
            if (slot->IsLocked()) allowed.insert("card:pet:" + pet->Kind() + ":" + std::to_string(slot->Id()));
    // Five shop slots need not reach every candidate, so the offers are checked as a subset of the
    // allowed kinds.
    for (const auto& kind : kinds) EXPECT_TRUE(allowed.contains(kind)) << kind;
    EXPECT_FALSE(kinds.contains("card:pet:un_cat:2")) << "an unlocked slot is not offered for unlocking";
    // Only two allowed kinds are special cards, so three distinct kinds prove that at least one
    // locked pet slot was offered.
    EXPECT_GE(kinds.size(), 3u);
}

TEST_F(LocalSuppliesTest, OneSeedGivesOneListOfSupplies)
{
    Offer({PBaseCardType_Star, PBaseCardType_Ability, PBaseCardType_Passive}, 0.3f, 0.1f);
    Engine::Random::InitState(42);
    const auto first = Generate();
    Engine::Random::InitState(42);
    const auto second = Generate();
    // Has to stop the test on a mismatch, since the loop indexes both lists by the first one's
    // size.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].kind(), second[i].kind());
        EXPECT_EQ(first[i].count(), second[i].count());
        // No special card type is in the row, so even an unlock draw must end in a pet card.
        EXPECT_THAT(first[i].kind(), StartsWith("card:pet:"));
    }
}

} // namespace
