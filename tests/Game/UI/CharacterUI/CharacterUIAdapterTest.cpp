/*
 * Checks two adapters that give a pet and a battle fighter the same read interface. The pet
 * adapter is given a getter instead of a pet, so a test changes its answers by assigning to the
 * fixture's current pet. Its argument set, in contrast, is built on the first request and then
 * stays. The fighter adapter is given the fighter and refuses ability and passive lookups. Missing
 * inputs must end in exceptions of a known type.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Game/Model/Support/ModelFixture.h"

namespace TestSupport {
namespace {

using Game::CharacterUIType;
using Game::FighterUIAdapter;
using Game::Pet;
using Game::PetUIAdapter;

class PetUIAdapterTest : public ModelTest {
protected:
    std::shared_ptr<Pet> NewPet(const std::string& kind) { return Game::PetUtils::Create(Now(), kind, false); }

    std::shared_ptr<Pet> current;
    // The lambda captures this and reads current at call time, so a new pet, or a null one,
    // reaches an adapter that already exists.
    PetUIAdapter::PetGetterFn getter = [this] { return std::shared_ptr<const Pet>(current); };
};

TEST_F(PetUIAdapterTest, AnswersForThePetTheGetterGivesNowButKeepsItsFirstArgs)
{
    current = NewPet("un_cat");
    PetUIAdapter adapter(getter);
    EXPECT_EQ(adapter.GetCharacterUIType(), CharacterUIType::Pet);
    EXPECT_EQ(adapter.Kind(), "un_cat");
    EXPECT_EQ(adapter.Strength(), 10);
    EXPECT_EQ(adapter.Health(), 100);
    EXPECT_EQ(adapter.MaxHealth(), 100);
    const auto& first = adapter.AsArgs();
    EXPECT_EQ(first.GetInt("strength"), 10);
    EXPECT_EQ(first.GetInt("health"), 100);
    EXPECT_EQ(first.GetInt("maxHealth"), 100);

    PRegenerableValue hurt = current->GetHealthRVProto();
    hurt.set_value(40);
    current->ChangeHealth(hurt);
    EXPECT_EQ(adapter.Health(), 40);
    // Health is live and says 40, but the argument set was first asked for before the hit and
    // still says 100.
    EXPECT_EQ(adapter.AsArgs().GetInt("health"), 100);

    current = NewPet("un_dog");
    EXPECT_EQ(adapter.Kind(), "un_dog");
    EXPECT_EQ(adapter.Strength(), 8);
    EXPECT_EQ(adapter.GetAbility(1)->Kind(), current->GetSlot(1)->Kind());
    // Compared by address, not by content: the set built for the cat is handed out for the dog
    // too, so its strength stays 10 while Strength() says 8.
    EXPECT_EQ(&adapter.AsArgs(), &first);
    EXPECT_EQ(adapter.AsArgs().GetInt("strength"), 10);
}

TEST_F(PetUIAdapterTest, ASlotGivesTheOneAbilityOrPassiveOfItsCardKind)
{
    current = NewPet("un_cat");
    PetUIAdapter adapter(getter);
    // Without these two checks the loops below would pass on a pet that has no slots.
    ASSERT_EQ(current->AbilitySlots().size(), 3u);
    ASSERT_FALSE(current->PassiveSlots().empty());
    for (const auto& slot : current->AbilitySlots()) {
        const int id = slot->ProtoData().slotid().value();
        EXPECT_EQ(adapter.GetAbility(id)->Kind(), slot->Kind()) << id;
    }
    for (const auto& slot : current->PassiveSlots()) {
        const int id = slot->ProtoData().slotid().value();
        EXPECT_EQ(adapter.GetPassive(id)->Kind(), slot->Kind()) << id;
        // A passive's slot id is known but holds no ability, which is a different error from an id
        // such as 99 that no slot has.
        EXPECT_THROW((void)adapter.GetAbility(id), Game::InvalidOperationException) << "no ability of that kind";
    }
    EXPECT_THROW((void)adapter.GetAbility(99), Game::KeyNotFoundException);
}

TEST_F(PetUIAdapterTest, MissingPiecesAreNamedErrors)
{
    try {
        PetUIAdapter adapter(nullptr);
        // FAIL records the failure and returns from the test; it throws nothing, so the catch
        // below sees just the constructor's exception.
        FAIL() << "no error";
    } catch (const Game::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("petGetter"), std::string::npos) << e.what();
    }
    // A getter that gives no pet: a named error, never a read through null.
    PetUIAdapter adapter(getter);
    EXPECT_THROW((void)adapter.Kind(), Game::InvalidOperationException);
    EXPECT_THROW((void)adapter.Health(), Game::InvalidOperationException);
    EXPECT_THROW((void)adapter.GetAbility(1), Game::InvalidOperationException);
}

TEST_F(PetUIAdapterTest, TheDestroyCallbackRunsOnceWhenTheAdapterGoes)
{
    int destroyed = 0;
    current = NewPet("un_cat");
    {
        // The inner scope ends the adapter's life at a known point, so the count can be read
        // before and after: 0 while it lives, 1 once it is gone.
        PetUIAdapter adapter(getter, [&] { ++destroyed; });
        (void)adapter.Kind();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    {
        PetUIAdapter without(getter);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(FighterUIAdapterTest, AnswersForTheFighterAndDoesNotLookUpSlots)
{
    EXPECT_THROW(FighterUIAdapter(nullptr), Game::ArgumentNullException);

    BattleFixtures fixtures;
    PreparedBattle battle(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 3})}, 1));
    Game::BattleLogic::CFighter& fighter = battle.Fighter(1);
    FighterUIAdapter adapter(fighter.shared_from_this());
    EXPECT_EQ(adapter.GetCharacterUIType(), CharacterUIType::Fighter);
    EXPECT_EQ(adapter.Kind(), "un_melee");
    EXPECT_EQ(adapter.Strength(), 20);
    // Health includes armor, so the expected value is worked out from the fighter's own numbers.
    EXPECT_EQ(adapter.Health(), fighter.RealHealth() + fighter.Armor());
    EXPECT_EQ(adapter.MaxHealth(), 200);
    EXPECT_EQ(adapter.AsArgs().GetInt("maxHealth"), 200);
    EXPECT_THROW((void)adapter.GetAbility(1), Game::NotImplementedException);
    EXPECT_THROW((void)adapter.GetPassive(1), Game::NotImplementedException);
}

} // namespace
} // namespace TestSupport
