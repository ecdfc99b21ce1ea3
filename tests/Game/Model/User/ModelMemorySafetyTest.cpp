// Objects held past the change that drops them from the player model stay valid: these run under the address
// sanitizer in the debug build, so a read of freed memory fails the test.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/UserHolder.h"

using Game::Pet;

namespace {

// Each test starts with a player who owns one un_cat, one oc_fire with 3 cards and 40 energy, and
// one cb_basic with five cards.
class ModelMemorySafetyTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        // Must come first: the pet and skill records below read the model time, and the pet is
        // made from the design data.
        ModelTest::SetUp();
        PUser record = TestSupport::FixtureUserRecord();
        *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
        *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 1, 3, 40);
        *record.add_boosters() = TestSupport::FixtureBoosterRecord("cb_basic", 5);
        user = MakeUser(record);
    }

    // Reads everything a view or a battle might read of a pet.
    static int Touch(Pet& pet)
    {
        // The sum stands for the pet's state: equal sums before and after a change mean the held
        // pet still reads the same values. Extrapolated health may depend on model time, so tests
        // compare sums before they call Advance.
        int sum = pet.Level() + pet.MaxHealth() + pet.Health().value_or(0) + pet.ExtrapolatedHealth();
        for (const auto& slot : pet.Slots()) sum += slot->Level() + slot->Cards() + slot->MaxLevel();
        for (const auto& ability : pet.Abilities())
            sum += ability->Cooldown() + static_cast<int>(ability->Args().Count());
        sum += static_cast<int>(pet.CharacterData().kind().size() + pet.ProtoData().kind().size());
        return sum;
    }

    // One test resets this pointer to let the old model go while its parts are still held.
    std::shared_ptr<Game::User> user;
};

} // namespace

TEST_F(ModelMemorySafetyTest, PetHeldAcrossARefillAndItsRemoval)
{
    const auto held = user->Pets()[0];
    // Asks for the live health property while the pet still belongs to the player, so that the
    // Advance at the end runs with it in existence.
    held->ExtrapolatedHealthRP();
    user->AddPet(Game::PetUtils::Create(Now(), "un_dog", false));
    const int before = Touch(*held);
    user->RemovePet("un_cat");
    EXPECT_EQ(Touch(*held), before);
    held->ProtoData().set_strength(1); // writes go to the detached record, not to the player's
    Advance(60);
    // Only the dog's record is left, so the write to the held cat did not reach the player's data.
    EXPECT_EQ(user->ProtoData().pets_size(), 1);
    EXPECT_EQ(user->ProtoData().pets(0).kind(), "un_dog");
}

// The replacement has the same kind, so the old and the new pet differ only by object and record.
TEST_F(ModelMemorySafetyTest, PetAndItsSlotHeldAcrossReplacePet)
{
    const auto held = user->Pets()[0];
    const auto slot = held->GetSlot(2);
    const int before = Touch(*held);
    user->ReplacePet(Game::PetUtils::Create(Now(), "un_cat", false));
    EXPECT_TRUE(held->IsDisposed());
    EXPECT_EQ(slot->UniqId(), "ab_fireball:2");
    // Written through the slot and read back through the held pet: both still share the detached
    // record, while the new pet's slot keeps its own count.
    slot->SetCards(9);
    EXPECT_EQ(slot->Cards(), 9);
    EXPECT_EQ(held->GetSlot(2)->Cards(), 9);
    EXPECT_NE(user->Pets()[0]->GetSlot(2)->Cards(), 9);
    // Not compared with the earlier sum, because the 9 cards set above are part of it.
    EXPECT_GT(Touch(*held), 0);
    (void)before;
}

TEST_F(ModelMemorySafetyTest, SkillHeldAcrossReplaceSkill)
{
    const auto held = user->Skills()[0];
    held->ExtrapolatedEnergyRP();
    user->ReplaceSkill(std::make_shared<Game::Skill>(TestSupport::FixtureSkillRecord("oc_fire", 2, 0, 0)));
    Advance(60);
    // 40 plus one regeneration step of 10 for the 60 seconds, under the limit of 60. The
    // replacement came with 0 energy, so 50 can only come from the held card's own record.
    EXPECT_EQ(held->ExtrapolatedEnergy(), 50);
    EXPECT_EQ(held->Cards(), 3);
    EXPECT_EQ(held->MaxLevel(), 3);
    EXPECT_EQ(user->Skills()[0]->Level(), 2);
}

TEST_F(ModelMemorySafetyTest, BoosterHeldAcrossItsRemoval)
{
    const auto held = user->Boosters()[0];
    const auto card = held->Cards()[0];
    EXPECT_TRUE(user->RemoveBooster(held));
    EXPECT_EQ(held->Cards().size(), 5u);
    EXPECT_EQ(held->View(), "pack_gold");
    PRewardCard reward;
    reward.set_type(PRewardCard::Resource);
    reward.set_kind("rs_gold");
    reward.set_iscollected(true);
    // Opening a card after the removal still counts in the held booster, so card and booster
    // remain connected.
    card->Open(&reward);
    EXPECT_EQ(held->OpenedCardsCount(), 1);
}

// The list's own element handed in: the removal rebuilds the list, and the event still has its booster.
TEST_F(ModelMemorySafetyTest, ABoosterRemovedByTheListsOwnElementIsStillTheOneAnnounced)
{
    // Stays empty if the event is never raised, so the last check also proves that it was.
    std::string announced;
    Engine::Subscription watch = user->Events().SubscribeBoosterRemoved(
        [&announced](const Game::UserEvents&, const Game::BoosterEventArgs& e) { announced = e.Booster->View(); });
    EXPECT_TRUE(user->RemoveBooster(user->Boosters()[0]));
    EXPECT_EQ(announced, "pack_gold");
}

TEST_F(ModelMemorySafetyTest, ObjectsHeldAcrossReplaceUserAndResetUser)
{
    // Makes this the current player, so that the next ReplaceUser has an old model to drop.
    Game::UserHolder::ReplaceUser(user);
    const auto pet = user->Pets()[0];
    const auto skill = user->Skills()[0];
    const auto booster = user->Boosters()[0];
    pet->ExtrapolatedHealthRP();
    const int before = Touch(*pet);
    Game::UserHolder::ReplaceUser(MakeUser());
    user.reset(); // the old model is gone
    EXPECT_EQ(Touch(*pet), before);
    Game::UserHolder::ResetUser();
    Advance(60);
    // Energy() is the stored number and stays 40 although a minute has passed; only the
    // extrapolated value grows.
    EXPECT_EQ(skill->Energy(), 40);
    EXPECT_EQ(booster->CardsCount(), 5);
    skill->SetCards(1); // no player to tell: nothing is raised
    EXPECT_EQ(skill->Cards(), 1);
}

TEST_F(ModelMemorySafetyTest, DesignRowsHeldAcrossReplaceDictionary)
{
    const auto pet = user->Pets()[0];
    const auto skill = user->Skills()[0];
    const auto booster = user->Boosters()[0];
    const auto wolf = Game::Monster::Create("en_wolf", 1);
    const int before = Touch(*pet);
    // The new dictionary is empty, so a lookup by kind would find nothing. The expected values
    // below can only come from rows the objects hold themselves.
    Game::GameDictionaryHolder::Singleton().ReplaceDictionary(
        std::make_shared<Game::GameDictionary>(PGameDictionary()));
    EXPECT_EQ(Touch(*pet), before);
    Advance(60);
    // 20 energy per charge times 3 charges, from the level 1 rows of oc_fire.
    EXPECT_EQ(skill->MaxEnergy(), 60);
    EXPECT_EQ(skill->Config().Kind, "oc_fire");
    EXPECT_EQ(booster->Info().cardscount(), 5);
    EXPECT_EQ(wolf->CharacterData().kind(), "en_wolf");
    EXPECT_EQ(wolf->Abilities()[0]->Args().GetInt("damage"), 10);
}

TEST_F(ModelMemorySafetyTest, AListThatCannotBeRebuiltLeavesRecordAndListAsTheyWere)
{
    user->AddPet(Game::PetUtils::Create(Now(), "un_dog", false));
    // A copy of the list keeps both pets alive and gives the dog's pointer to compare with after
    // the changes.
    const auto pets = user->Pets();
    // The design data loses the dog: a rebuild of the pet list cannot make it any more.
    auto data = designData;
    // Index 1 is the dog, since FixtureDesignData adds the cat first.
    data.mutable_petclassinfoitems()->DeleteSubrange(1, 1);
    InstallDesignData(data);
    // Removing the cat works although the dog's row is gone, and the dog left in the list is the
    // same object as before.
    user->RemovePet("un_cat");
    auto cat = Game::PetUtils::Create(Now(), "un_cat", false);
    EXPECT_THROW(user->AddPet(cat), Game::KeyNotFoundException);
    EXPECT_EQ(user->ProtoData().pets_size(), 1);
    // Stops the test here if the list is empty, before its first element is read.
    ASSERT_EQ(user->Pets().size(), 1u);
    EXPECT_EQ(user->Pets()[0], pets[1]);
    EXPECT_FALSE(cat->IsNew());
    EXPECT_EQ(cat->ProtoData().kind(), "un_cat") << "the refused pet keeps its record";

    const auto booster = std::make_shared<Game::Booster>(TestSupport::FixtureBoosterRecord("cb_basic", 1));
    // designData already lacks the dog, because InstallDesignData stored the changed copy; now the
    // booster rows go as well.
    auto noBoosters = designData;
    noBoosters.clear_boosterinfoitems();
    InstallDesignData(noBoosters);
    EXPECT_ANY_THROW(user->AddBooster(booster));
    // The one booster from SetUp remains in both record and list, so the refused one left no trace
    // in either.
    EXPECT_EQ(user->ProtoData().boosters_size(), 1);
    EXPECT_EQ(user->Boosters().size(), 1u);
}
