#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialogBuild.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "../Battle/BattleDialogsFixture.h"

namespace TestSupport {
namespace {

using Game::Dialogs::PatrolApplySupplyDialog;
using Kinds = std::vector<std::string>;

// The patrol team's health and energy by kind, changed only through the dialog's pours; the supply requests
// are counted.
class HeldPatrol final : public Game::IPatrolController {
public:
    std::optional<PPatrol> CreatePatrol(const Game::User&, const std::vector<PQuest>*,
                                        const std::vector<std::string>*) override
    {
        return std::nullopt;
    }
    std::optional<PPatrol> CreatePatrol(int, const Game::User&) override { return std::nullopt; }
    int GetIndexPatrolInfo(const std::string&) override { return -1; }
    void SetNewPatrol(PPatrol) override {}
    void ApplyPetHP(const std::string&, int) override {}
    void ApplySpellEnergy(const std::string&, int) override {}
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
    Engine::Task<void> ApplySupplyRequest(PPatrolSupplyKind kind) override
    {
        applied.push_back(kind);
        return Engine::Task<void>::CompletedTask();
    }

    using Values = std::map<std::string, std::shared_ptr<Engine::ReactiveProperty<int>>>;
    static std::shared_ptr<Engine::ReactiveProperty<int>> Value(Values& values, const std::string& kind)
    {
        auto& value = values[kind];
        if (!value) value = std::make_shared<Engine::ReactiveProperty<int>>(0);
        return value;
    }
    Values health;
    Values energy;
    std::vector<std::string> poured;
    std::vector<PPatrolSupplyKind> applied;
};

// The dialog as the game builds it over the fixture's pets and special cards, in a patrol of un_cat and oc_fire.
class PatrolApplySupplyDialogTest : public BattleDialogsTest {
protected:
    void SetUp() override
    {
        BattleDialogsTest::SetUp();
        patrol = std::make_shared<HeldPatrol>();
        previous = Game::GameControllers::SetPatrols(patrol);
        UsePlayer({"un_cat", "un_dog"}, {"oc_fire", "oc_ice"});
        user->SetPatrolPets({"un_cat"});
        user->SetPatrolSkills({"oc_fire"});
        dialog = &Game::Dialogs::PatrolApplySupplyDialogBuild::Build(container->GetTransform());
    }
    void TearDown() override
    {
        Game::GameControllers::SetPatrols(previous);
        BattleDialogsTest::TearDown();
    }
    void Open(PPatrolSupplyKind kind, int value)
    {
        PPatrolSupply supply;
        supply.set_kind(kind);
        supply.set_value(value);
        dialog->Display(supply);
        Frame();
    }
    static Kinds Shown(const std::vector<Game::Elements::CardView*>& views)
    {
        Kinds kinds;
        for (auto* view : views) kinds.push_back(view->CurrentModel().Kind);
        return kinds;
    }
    Game::Elements::CardView& Cat() { return *dialog->MemberViews().at(0); }
    std::string Bottle() const { return dialog->GetParts().labelBottleValue->GetText(); }
    int MaxHealth(const std::string& kind) const { return user->GetPet(kind)->MaxHealth(); }

    PatrolApplySupplyDialog* dialog = nullptr;
    std::shared_ptr<HeldPatrol> patrol;
    std::shared_ptr<Game::IPatrolController> previous;
};

TEST_F(PatrolApplySupplyDialogTest, ElixirShowsThePatrolPetsAndEnergyTheDeckInOrder)
{
    Open(PPatrolSupplyKind_Elixir, 30);
    EXPECT_EQ(Shown(dialog->MemberViews()), (Kinds{"un_cat"}));
    EXPECT_EQ(dialog->MemberCardViews().size(), 5u);
    EXPECT_EQ(Shown(dialog->CandidateViews()), (Kinds{"un_dog"}));
    EXPECT_TRUE(dialog->GetParts().petMembersContainer->GetGameObject().ActiveSelf());
    EXPECT_EQ(Bottle(), "30");
    const float petsTop = dialog->GetParts().candidatesContainer->OffsetMax().y;
    dialog->Hide();

    user->SetPatrolSkills({"oc_ice", "oc_fire"});
    Open(PPatrolSupplyKind_Energy, 50);
    EXPECT_EQ(Shown(dialog->CandidateViews()), (Kinds{"oc_ice", "oc_fire"}));
    EXPECT_FALSE(dialog->GetParts().petMembersContainer->GetGameObject().ActiveSelf());
    // The list reaches up over the hidden member row.
    EXPECT_EQ(dialog->GetParts().candidatesContainer->OffsetMax().y, petsTop + 550.0f);

    PPatrolSupply unknown;
    unknown.set_kind(static_cast<PPatrolSupplyKind>(5));
    EXPECT_THAT([&] { dialog->Display(unknown); },
                ::testing::ThrowsMessage<Game::ArgumentException>(::testing::HasSubstr("Unknown type supply : 5")));
}

TEST_F(PatrolApplySupplyDialogTest, ATapTopsASpecialCardUpToItsNextChargeFromTheBottle)
{
    // oc_fire: 20 a charge, 3 charges.
    HeldPatrol::Value(patrol->energy, "oc_fire")->SetValue(30);
    Open(PPatrolSupplyKind_Energy, 15);
    Game::Elements::CardView& fire = *dialog->CandidateViews().at(0);
    dialog->HandlePointerClick(fire, PatrolApplySupplyDialog::ItemType::Heal);
    EXPECT_THAT(patrol->poured, ::testing::ElementsAre("oc_fire +10"));
    EXPECT_EQ(Bottle(), "5");
    // The next charge needs 20: the bottle of 5 does nothing.
    dialog->HandlePointerClick(*dialog->CandidateViews().at(0), PatrolApplySupplyDialog::ItemType::Heal);
    EXPECT_EQ(patrol->poured.size(), 1u);
    EXPECT_EQ(Bottle(), "5");
}

TEST_F(PatrolApplySupplyDialogTest, AHoldPoursUntilTheBottleWouldRunDry)
{
    HeldPatrol::Value(patrol->health, "un_cat")->SetValue(0);
    ASSERT_GT(MaxHealth("un_cat"), 30);
    Open(PPatrolSupplyKind_Elixir, 30);
    dialog->HandlePointerDown(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    ASSERT_TRUE(dialog->IsPouring());
    for (int i = 0; i < 200 && dialog->IsPouring(); ++i) Frame();
    EXPECT_FALSE(dialog->IsPouring());
    EXPECT_THAT(patrol->poured, ::testing::ElementsAre("un_cat +30"));
    EXPECT_EQ(Bottle(), "0");
    // The release after the pour ended pours nothing more; an empty bottle starts nothing.
    dialog->HandlePointerUp(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    dialog->HandlePointerDown(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    EXPECT_FALSE(dialog->IsPouring());
    EXPECT_EQ(patrol->poured.size(), 1u);
}

TEST_F(PatrolApplySupplyDialogTest, AFullPetTakesNothingAndADisplayEndingMidHoldPoursNothing)
{
    HeldPatrol::Value(patrol->health, "un_cat")->SetValue(MaxHealth("un_cat"));
    Open(PPatrolSupplyKind_Elixir, 30);
    dialog->HandlePointerDown(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    Frame();
    dialog->HandlePointerUp(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    EXPECT_TRUE(patrol->poured.empty());
    EXPECT_EQ(Bottle(), "30");

    HeldPatrol::Value(patrol->health, "un_cat")->SetValue(0);
    dialog->Refresh();
    dialog->HandlePointerDown(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    for (int i = 0; i < 5; ++i) Frame();
    dialog->Hide();
    EXPECT_FALSE(dialog->IsPouring());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(patrol->poured.empty());
    EXPECT_TRUE(patrol->applied.empty());
}

TEST_F(PatrolApplySupplyDialogTest, OnlyTheApplyButtonSendsTheSupply)
{
    Open(PPatrolSupplyKind_Elixir, 30);
    dialog->Fire_ClosePanel_Clicked();
    Frame();
    EXPECT_FALSE(dialog->IsActiveInHierarchy());
    EXPECT_TRUE(patrol->applied.empty());
    Open(PPatrolSupplyKind_Energy, 30);
    dialog->GetParts().button->Click();
    EXPECT_FALSE(dialog->IsActiveInHierarchy());
    EXPECT_THAT(patrol->applied, ::testing::ElementsAre(PPatrolSupplyKind_Energy));
}

} // namespace
} // namespace TestSupport
