/*
 * Gives the supply dialogs' tests a patrol controller that keeps its values in memory and writes
 * down what the dialogs do to it. HeldPatrol has one reactive property per kind behind its
 * getters, its pours and the properties it hands out, so a change made by a test or by a pour is
 * seen through all of them. PatrolSupplyTest puts it in place of the game's controller during
 * SetUp and puts the earlier one back in TearDown, so the tests built on it must call both.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../Battle/BattleDialogsFixture.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Tasks/Task.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IMapControllers.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Support/QuietPatrolController.h"

namespace TestSupport {

// The patrol team's health and energy by kind, changed only through the dialog's pours; the supply requests
// are counted.
class HeldPatrol final : public QuietPatrolController {
public:
    // Builds a new message from the value of the moment, so a later pour does not change one
    // already returned. A kind not seen before reads 0.
    PPatrolPetHealth GetPet(const std::string& kind) override
    {
        PPatrolPetHealth pet;
        pet.set_kind(kind);
        pet.set_health(Value(health, kind)->Value());
        return pet;
    }
    PPatrolSpellEnergy GetSpell(const std::string& kind) override
    {
        PPatrolSpellEnergy spell;
        spell.set_kind(kind);
        spell.set_energy(Value(energy, kind)->Value());
        return spell;
    }
    // Logs the amount as it came and adds it without any limit, so a dialog that pours too much
    // shows up in the test. A negative amount is written with both signs, as in "un_cat +-40".
    void AddPetHP(const std::string& kind, int value) override
    {
        poured.push_back(kind + " +" + std::to_string(value));
        Value(health, kind)->SetValue(Value(health, kind)->Value() + value);
    }
    void AddSpellEnergy(const std::string& kind, int value) override
    {
        poured.push_back(kind + " +" + std::to_string(value));
        Value(energy, kind)->SetValue(Value(energy, kind)->Value() + value);
    }
    std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> PetHPRP(const std::string& kind) override
    {
        return Value(health, kind);
    }
    std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> SkillEnergyRP(const std::string& kind) override
    {
        return Value(energy, kind);
    }
    // Notes the kind and is complete on return, so a test can check it without running a frame.
    Engine::Task<void> ApplySupplyRequest(PPatrolSupplyKind kind) override
    {
        applied.push_back(kind);
        return Engine::Task<void>::CompletedTask();
    }

    using Values = std::map<std::string, std::shared_ptr<Engine::ReactiveProperty<int>>>;
    // Finds the property of a kind or creates it at 0: operator[] leaves a null pointer for a new
    // kind, which is filled in before it is returned. Later calls give the same object, so
    // subscriptions to it stay good.
    static std::shared_ptr<Engine::ReactiveProperty<int>> Value(Values& values, const std::string& kind)
    {
        auto& value = values[kind];
        if (!value) value = std::make_shared<Engine::ReactiveProperty<int>>(0);
        return value;
    }
    Values health;
    Values energy;
    // Pets and special cards share this list, in the order of the pours.
    std::vector<std::string> poured;
    std::vector<PPatrolSupplyKind> applied;
};

// The supply dialogs' test: the fixture's pets and special cards (un_cat, un_dog; oc_fire, oc_ice) in a patrol of
// un_cat and oc_fire, the patrol held by the test.
class PatrolSupplyTest : public BattleDialogsTest {
protected:
    using Kinds = std::vector<std::string>;

    void SetUp() override
    {
        // The base goes first; the player is then given both pets and both cards before one of
        // each is put in the patrol, which leaves un_dog and oc_ice as the ones outside it.
        BattleDialogsTest::SetUp();
        patrol = std::make_shared<HeldPatrol>();
        // SetPatrols returns the controller it replaces, which TearDown needs.
        previous = Game::GameControllers::SetPatrols(patrol);
        UsePlayer({"un_cat", "un_dog"}, {"oc_fire", "oc_ice"});
        user->SetPatrolPets({"un_cat"});
        user->SetPatrolSkills({"oc_fire"});
    }
    void TearDown() override
    {
        // Restored before the base is torn down, so the test's controller does not stay behind for
        // other tests.
        Game::GameControllers::SetPatrols(previous);
        BattleDialogsTest::TearDown();
    }
    static PPatrolSupply Supply(PPatrolSupplyKind kind, int value)
    {
        PPatrolSupply supply;
        supply.set_kind(kind);
        supply.set_value(value);
        return supply;
    }
    // The kinds in the order of the views, so comparisons also check the order. The views must not
    // be null.
    static Kinds Shown(const std::vector<Game::Elements::CardView*>& views)
    {
        Kinds kinds;
        for (auto* view : views) kinds.push_back(view->CurrentModel().Kind);
        return kinds;
    }
    // The maximum comes from the player's pet, while the health of the moment lives in the held
    // patrol.
    int MaxHealth(const std::string& kind) const { return user->GetPet(kind)->MaxHealth(); }
    int Health(const std::string& kind) { return HeldPatrol::Value(patrol->health, kind)->Value(); }
    // Sets the value directly and leaves no entry in poured, so preparing a test does not disturb
    // its checks.
    void SetHealth(const std::string& kind, int value) { HeldPatrol::Value(patrol->health, kind)->SetValue(value); }

    std::shared_ptr<HeldPatrol> patrol;
    std::shared_ptr<Game::IPatrolController> previous;
};

} // namespace TestSupport
