/*
 * Checks how pets are created and how upgrading a slot produces a new pet. One form of Create
 * makes a new, regenerating pet from a time and a lock flag; the other makes a ready-made pet from
 * stars and slot levels and derives its level from the experience those are worth. An upgrade
 * spends the slot's cards, adds experience and may raise the pet's level and stats, all on a new
 * object, while the old pet stays as it was.
 */
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using Game::Pet;
using Game::PetUtils;

namespace {

class PetUtilsTest : public TestSupport::ModelTest {
protected:
    // Levels come in slot order: the stars, three abilities, then three passives.
    static std::vector<int> SlotLevels(const Pet& pet)
    {
        std::vector<int> levels;
        for (const auto& slot : pet.Slots()) levels.push_back(slot->Level());
        return levels;
    }

    // Expects the upgrade to succeed and passes on the experience it gained; the cost is dropped.
    // A fatal assertion cannot be used here because the function returns a value.
    std::shared_ptr<Pet> Upgrade(const std::shared_ptr<Pet>& pet, int slotId, int& experience)
    {
        std::shared_ptr<Pet> next;
        std::optional<PUpgradeCost> cost;
        EXPECT_TRUE(PetUtils::Pet_TryCreateNewWithUpgradedSlot(pet, slotId, next, experience, cost));
        return next;
    }
};

} // namespace

TEST_F(PetUtilsTest, NewPetsAreMadeWholeFromTheirClass)
{
    auto locked = PetUtils::Create(Now(), "un_cat", true);
    EXPECT_TRUE(locked->IsLocked());
    EXPECT_EQ(locked->Health(), 100);
    EXPECT_EQ(locked->MaxHealth(), 100);
    EXPECT_EQ(locked->GetHealthRVProto().valuemode(), PRegenerableValueMode_Regen);
    // Only the first ability is open on a new pet; the stars and the other slots start at level 0.
    EXPECT_EQ(SlotLevels(*locked), (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(PetUtils::Create(Now(), "un_cat", false)->Level(), 1);
    EXPECT_THROW(PetUtils::Create(Now(), "", false), Game::ArgumentNullException);
    EXPECT_THROW(PetUtils::Create(Now(), "un_ghost", false), Game::KeyNotFoundException);
}

TEST_F(PetUtilsTest, ReadyMadePetTakesItsLevelFromTheExperienceOfItsSlots)
{
    auto plain = PetUtils::Create("un_cat", 0, std::nullopt, std::nullopt);
    EXPECT_EQ(plain->Level(), 1);
    EXPECT_EQ(plain->Health(), plain->MaxHealth());
    // A ready-made pet's health stands still, unlike that of a new pet.
    EXPECT_EQ(plain->GetHealthRVProto().valuemode(), PRegenerableValueMode_Default);
    EXPECT_EQ(plain->ProtoData().experience(), 0);

    // Three stars: +30 health from the stars; their slot is worth 10 + 20 + 30 = 60 experience, which reaches
    // levels 2 and 3 (+20 health each).
    auto starred = PetUtils::Create("un_cat", 3, std::nullopt, std::nullopt);
    EXPECT_EQ(starred->Level(), 3);
    EXPECT_EQ(starred->MaxHealth(), 170);
    EXPECT_EQ(starred->Health(), 170);
    // The pet also gained two levels here, and the 4 + 3 shows that they add no mana.
    EXPECT_EQ(starred->ManaCapacity(), 4 + 3) << "mana grows with stars only";
    EXPECT_EQ(starred->Lucky(), 3 + 3 + 2);

    // Ability levels 2, 1 are worth 15 + 5; the missing passive list adds nothing.
    auto skilled = PetUtils::Create("un_cat", 0, std::vector<int>{2, 1}, std::nullopt);
    // The total of 20 experience is still short of level 2.
    EXPECT_EQ(skilled->Level(), 1);
    // The list of two levels is shorter than the three ability slots, so the last one stays at 0.
    EXPECT_EQ(SlotLevels(*skilled), (std::vector<int>{0, 2, 1, 0, 0, 0, 0}));
    // The experience of a slot adds up over its levels: 5 for the first and 10 for the second.
    EXPECT_EQ(PetUtils::SlotExperience(1, 2), 15);
    EXPECT_EQ(PetUtils::SlotExperience(1, 0), 0);
}

TEST_F(PetUtilsTest, AbilityUpgradeBelowAThresholdChangesNoStat)
{
    auto pet = PetUtils::Create(Now(), "un_cat", false);
    // One card is exactly the price of the first level, so the upgraded slot is left with none.
    pet->GetSlot(2)->ProtoData().set_cards(1);
    int experience = 0;
    auto next = Upgrade(pet, 2, experience);
    EXPECT_EQ(experience, 5);
    EXPECT_EQ(next->Level(), 1);
    EXPECT_EQ(next->MaxHealth(), 100);
    EXPECT_EQ(next->Strength(), 10);
    EXPECT_EQ(next->GetSlot(2)->Level(), 1);
    EXPECT_EQ(next->GetSlot(2)->Cards(), 0);
    EXPECT_EQ(next->ProtoData().experience(), 5);
    EXPECT_EQ(pet->GetSlot(2)->Level(), 0) << "the old pet is untouched";
    EXPECT_EQ(pet->GetSlot(2)->Cards(), 1);
}

// The 10 experience is too little for a new level, so the gains of 10 health, 1 strength and 1
// mana come from the star alone.
TEST_F(PetUtilsTest, StarsUpgradeAddsTheNextStarsGains)
{
    auto pet = PetUtils::Create(Now(), "un_cat", false);
    pet->StarsSlot()->ProtoData().set_cards(1);
    int experience = 0;
    auto next = Upgrade(pet, 0, experience);
    EXPECT_EQ(next->StarsSlot()->Level(), 1);
    EXPECT_EQ(next->MaxHealth(), 110);
    EXPECT_EQ(next->Strength(), 11);
    EXPECT_EQ(next->ManaCapacity(), 5);
    EXPECT_EQ(next->Lucky(), 3) << "luck does not grow with stars here";
    EXPECT_EQ(experience, 10);
}

// What is kept is the amount missing, not the share. The pet lacks 100 - 40 = 60, so at a maximum
// of 140 it has 140 - 60 = 80; keeping 40 percent would give 56.
TEST_F(PetUtilsTest, UpgradeMayGainSeveralLevelsAndKeepsTheMissingHealth)
{
    auto pet = PetUtils::Create(Now(), "un_cat", false);
    pet->ProtoData().set_experience(50);
    pet->GetSlot(1)->ProtoData().set_cards(2);
    PRegenerableValue health = pet->GetHealthRVProto();
    health.set_value(40);
    pet->ChangeHealth(health);
    int experience = 0;
    auto next = Upgrade(pet, 1, experience); // +10: 60 reaches levels 2 and 3
    EXPECT_EQ(next->Level(), 3);
    EXPECT_EQ(next->MaxHealth(), 140);
    EXPECT_EQ(next->Health(), 80);
    // Each of the two levels adds 2 strength to the starting 10.
    EXPECT_EQ(next->Strength(), 14);
    EXPECT_EQ(next->GetHealthRVProto().valuechangedtime(), Now());

    auto one = PetUtils::Create(Now(), "un_cat", false);
    // With the upgrade's 10 this makes 35, enough for level 2 but not for level 3.
    one->ProtoData().set_experience(25);
    one->GetSlot(1)->ProtoData().set_cards(2);
    PRegenerableValue partial = one->GetHealthRVProto();
    partial.set_value(40);
    one->ChangeHealth(partial);
    auto levelled = Upgrade(one, 1, experience);
    EXPECT_EQ(levelled->Level(), 2);
    EXPECT_EQ(levelled->MaxHealth(), 120);
    EXPECT_EQ(levelled->Health(), 60) << "40 of 100 becomes 60 of 120";
}

// The slot has no cards, so the upgrade is refused. The caller still gets a usable pet, the very
// same object, and an error is logged.
TEST_F(PetUtilsTest, RefusedUpgradeGivesTheOldPet)
{
    auto pet = PetUtils::Create(Now(), "un_cat", false);
    std::shared_ptr<Pet> next;
    // Starting from -1 shows that a refusal writes 0 and does not just leave the variable alone.
    int experience = -1;
    std::optional<PUpgradeCost> cost;
    TestSupport::LogCapture log;
    EXPECT_FALSE(PetUtils::Pet_TryCreateNewWithUpgradedSlot(pet, 2, next, experience, cost));
    EXPECT_EQ(next, pet);
    EXPECT_EQ(experience, 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Invalid upgradeResult:"));
    EXPECT_THROW(PetUtils::Pet_TryCreateNewWithUpgradedSlot(nullptr, 2, next, experience, cost),
                 Game::ArgumentNullException);
}
