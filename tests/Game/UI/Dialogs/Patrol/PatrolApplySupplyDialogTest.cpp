/*
 * Checks the supply dialog in which pets are healed by holding and special cards are charged by
 * tapping. A tap pours at once what is missing to the next full charge, if the bottle has that
 * much; a hold runs over frames and reaches the patrol as one entry when it ends. Hiding the
 * dialog in the middle of a hold discards it. Supplies are sent by the apply button, not by
 * closing, and the cheat runs both gestures backwards, into the bottle.
 */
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
#include "PatrolSupplyFixture.h"

namespace TestSupport {
namespace {

using Game::Dialogs::PatrolApplySupplyDialog;

// The dialog as the game builds it over the fixture's pets and special cards, in a patrol of un_cat and oc_fire.
class PatrolApplySupplyDialogTest : public PatrolSupplyTest {
protected:
    // The base has to run first: the dialog is built into its container and displays the player
    // and patrol it prepares.
    void SetUp() override
    {
        PatrolSupplyTest::SetUp();
        dialog = &Game::Dialogs::PatrolApplySupplyDialogBuild::Build(container->GetTransform());
    }
    void Open(PPatrolSupplyKind kind, int value)
    {
        dialog->Display(Supply(kind, value));
        Frame();
    }
    // The patrol's one pet, so the first member view. It is meant for the elixir side, since
    // special cards are shown among the candidates.
    Game::Elements::CardView& Cat() { return *dialog->MemberViews().at(0); }
    std::string Bottle() const { return dialog->GetParts().labelBottleValue->GetText(); }

    PatrolApplySupplyDialog* dialog = nullptr;
};

TEST_F(PatrolApplySupplyDialogTest, ElixirShowsThePatrolPetsAndEnergyTheDeckInOrder)
{
    Open(PPatrolSupplyKind_Elixir, 30);
    EXPECT_EQ(Shown(dialog->MemberViews()), (Kinds{"un_cat"}));
    // There are five slots in the row whether or not they are filled, while MemberViews lists just
    // those with a pet.
    EXPECT_EQ(dialog->MemberCardViews().size(), 5u);
    EXPECT_EQ(Shown(dialog->CandidateViews()), (Kinds{"un_dog"}));
    EXPECT_TRUE(dialog->GetParts().petMembersContainer->GetGameObject().ActiveSelf());
    EXPECT_EQ(Bottle(), "30");
    // Kept before the side changes, as the energy side is measured against it below.
    const float petsTop = dialog->GetParts().candidatesContainer->OffsetMax().y;
    dialog->Hide();

    // The reverse of the order in which the fixture gives the player these cards, so a list that
    // ignored the deck's order would fail.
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
    // At 30 energy the next full charge is at 40, so the tap takes 10 of the 15 and leaves 5. From
    // 40 the next one is at 60, which the remaining 5 cannot pay, and no part of it is poured.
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
    // The pet has to have room for more than the 30 in the bottle, or its full health would end
    // the pour first.
    ASSERT_GT(MaxHealth("un_cat"), 30);
    Open(PPatrolSupplyKind_Elixir, 30);
    dialog->HandlePointerDown(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    ASSERT_TRUE(dialog->IsPouring());
    // The test sends no release: the pour has to end by itself, and the 200 frames are there to
    // stop the loop if it does not.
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
    // A full pet has nothing to take, so a press, a frame and a release leave both the patrol and
    // the bottle as they were.
    HeldPatrol::Value(patrol->health, "un_cat")->SetValue(MaxHealth("un_cat"));
    Open(PPatrolSupplyKind_Elixir, 30);
    dialog->HandlePointerDown(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    Frame();
    dialog->HandlePointerUp(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    EXPECT_TRUE(patrol->poured.empty());
    EXPECT_EQ(Bottle(), "30");

    HeldPatrol::Value(patrol->health, "un_cat")->SetValue(0);
    // The health was changed behind the dialog's back, so it is refreshed before the next press.
    dialog->Refresh();
    dialog->HandlePointerDown(Cat(), PatrolApplySupplyDialog::ItemType::Heal);
    for (int i = 0; i < 5; ++i) Frame();
    dialog->Hide();
    EXPECT_FALSE(dialog->IsPouring());
    // Frames after the hide would bring out a pour that had survived it and reached the patrol
    // late.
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
    // Nothing was poured here either: the button sends the supply regardless, and it closes the
    // dialog within the click, with no frame in between.
    dialog->GetParts().button->Click();
    EXPECT_FALSE(dialog->IsActiveInHierarchy());
    EXPECT_THAT(patrol->applied, ::testing::ElementsAre(PPatrolSupplyKind_Energy));
}

TEST_F(PatrolApplySupplyDialogTest, TheCheatTakesFromTheCardsAndGivesItBackToTheBottle)
{
    // oc_fire: 20 a charge. A tap of the cheat takes one charge, never more than the card holds.
    HeldPatrol::Value(patrol->energy, "oc_fire")->SetValue(30);
    Open(PPatrolSupplyKind_Energy, 15);
    // The first tap takes a full charge, 30 - 20 = 10, and the second the 10 that remain. The
    // bottle gets both back: 15 + 20 + 10 = 45.
    dialog->HandlePointerClick(*dialog->CandidateViews().at(0), PatrolApplySupplyDialog::ItemType::DebugUnheal);
    dialog->HandlePointerClick(*dialog->CandidateViews().at(0), PatrolApplySupplyDialog::ItemType::DebugUnheal);
    // The plus sign is part of the text HeldPatrol writes, so an amount taken away reads +-.
    EXPECT_THAT(patrol->poured, ::testing::ElementsAre("oc_fire +-20", "oc_fire +-10"));
    EXPECT_EQ(Bottle(), "45");
    dialog->Hide();

    // A held cheat needs no bottle and lowers the pet until it would show less than 1.
    patrol->poured.clear();
    SetHealth("un_cat", 40);
    // With a bottle of 0 a heal would not start, but the cheat gives instead of taking.
    Open(PPatrolSupplyKind_Elixir, 0);
    dialog->HandlePointerDown(Cat(), PatrolApplySupplyDialog::ItemType::DebugUnheal);
    ASSERT_TRUE(dialog->IsPouring());
    for (int i = 0; i < 200 && dialog->IsPouring(); ++i) Frame();
    EXPECT_FALSE(dialog->IsPouring());
    // The hold is one entry for the whole 40, which leaves the pet at 0 and the bottle at 0 + 40.
    EXPECT_THAT(patrol->poured, ::testing::ElementsAre("un_cat +-40"));
    EXPECT_EQ(Health("un_cat"), 0);
    EXPECT_EQ(Bottle(), "40");
}

} // namespace
} // namespace TestSupport
