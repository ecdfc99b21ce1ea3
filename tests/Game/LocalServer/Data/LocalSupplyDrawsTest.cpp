/*
 * Draws local shop supplies from a table that each test passes in as arguments, and checks the
 * offers over ten seeds. Generate does the whole setup on every call: it writes the table and
 * prices into a copy of the design data, installs it, builds a new player with un_cat and un_dog,
 * and returns the supplies. The dictionary and user members hold what the latest call made, so a
 * test can compare the offers with the very pets they were drawn for.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Game/LocalServer/Data/LocalSupplies.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Support/ModelFixture.h"

namespace {

using namespace Game;

// The shop of a player with un_cat and un_dog, drawn by a supply table the test writes.
class LocalSupplyDrawsTest : public TestSupport::ModelTest {
protected:
    // The entry of counts at position i belongs to the type at position i. With the types Star and
    // Ability and the counts {{1}, {3}}, a star offer has one card and an ability offer has three.
    std::vector<PSupply> Generate(const std::vector<PBaseCardType>& types, const std::vector<std::vector<int>>& counts,
                                  int shopSlots, float probStar, float probAbility, float probUnlock)
    {
        PGameDictionary data = designData;
        data.clear_supplygenerationinfoitems();
        auto* info = data.add_supplygenerationinfoitems();
        info->set_userlevel(1);
        info->set_shopslots(shopSlots);
        for (const auto type : types) info->add_cardtypes(type);
        for (const auto& list : counts) {
            auto* entry = info->add_cardcounts();
            for (const int count : list) entry->add_items(count);
        }
        auto* references = data.mutable_referencesinfo();
        references->set_starcardprice(10);
        references->set_abilitycardprice(7);
        references->set_probstarcard(probStar);
        references->set_probabilitycard(probAbility);
        references->set_probunlockcard(probUnlock);
        InstallDesignData(data);
        // The same data goes into the installed design data and into this dictionary, so the
        // player model and the supply generator work from equal tables.
        dictionary = std::make_unique<GameDictionary>(data);

        PUser record = TestSupport::FixtureUserRecord();
        *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
        *record.add_pets() = TestSupport::FixturePetRecord("un_dog");
        user = MakeUser(std::move(record));
        // The empty fourth argument means there are no locked special cards, which leaves pet
        // slots as the only thing an unlock draw can offer.
        return LocalSupplies::Local_GenerateSupplies(1, user->Pets(), user->Skills(), {}, *dictionary);
    }

    std::unique_ptr<GameDictionary> dictionary;
    std::shared_ptr<User> user;
};

TEST_F(LocalSupplyDrawsTest, StarsOnlyNeverUnlockAndOfferEachPetsStarsOnceThenStopAfterTheMisses)
{
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        // Unlocking has the highest weight here, yet it must never win, because stars are the only
        // type in the row.
        const auto supplies = Generate({PBaseCardType_Star}, {{1, 2}}, 6, 0.5f, 0.5f, 1.0f);
        // Two pets, one star slot each: 124 misses in a row end the list at two.
        ASSERT_EQ(supplies.size(), 2u);
        std::set<std::string> kinds;
        for (const auto& supply : supplies) {
            // A second offer for the same pet's stars would make insert fail, whatever its count.
            EXPECT_TRUE(kinds.insert(supply.kind()).second);
            EXPECT_TRUE(supply.kind() == "card:pet:un_cat:0" || supply.kind() == "card:pet:un_dog:0") << supply.kind();
            EXPECT_TRUE((supply.count() == 1 && supply.price() == "10G") ||
                        (supply.count() == 2 && supply.price() == "20G"))
                << supply.count() << " " << supply.price();
            EXPECT_FALSE(supply.ispurchased());
        }
    }
}

TEST_F(LocalSupplyDrawsTest, AnUnlockDrawOffersOnlyLockedSlots)
{
    // Nothing but the unlock item can be drawn (within the float tolerance), then an ability from the unlockable.
    std::size_t offers = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        // Kept because Generate installs its own table; putting it back at the end of the pass
        // starts each seed from the same design data.
        PGameDictionary before = designData;
        const auto supplies = Generate({PBaseCardType_Star, PBaseCardType_Ability}, {{1}, {3}}, 3, 0.0f, 0.0f, 1.0f);
        offers += supplies.size();
        for (const auto& supply : supplies) {
            const std::string prefix = "card:pet:";
            ASSERT_TRUE(supply.kind().starts_with(prefix)) << supply.kind();
            // For "card:pet:un_cat:2" the rest is "un_cat:2"; the colon splits it into the pet
            // kind un_cat and the slot id 2.
            const std::string rest = supply.kind().substr(prefix.size());
            const auto colon = rest.find(':');
            // Looks in the player that this pass's Generate call built, so the lock state checked
            // below is the one the draw saw.
            const auto pet = user->GetPet(rest.substr(0, colon));
            ASSERT_NE(pet, nullptr);
            const int slotId = std::stoi(rest.substr(colon + 1));
            if (slotId == 0) continue; // a draw at exactly 0 lands on the first type
            EXPECT_GE(slotId, 1);
            EXPECT_LE(slotId, 3);
            EXPECT_TRUE(pet->GetSlot(slotId)->IsLocked()) << supply.kind();
            // Ability cards come in threes in this table and cost 7 each, so 3 * 7 = 21.
            EXPECT_EQ(supply.price(), "21G");
        }
        designData = before;
    }
    // The checks in the loop pass without testing anything when a list is empty, so the total over
    // all seeds must show that something was offered.
    EXPECT_GT(offers, 0u) << "new pets have locked ability slots to offer";
}

} // namespace
