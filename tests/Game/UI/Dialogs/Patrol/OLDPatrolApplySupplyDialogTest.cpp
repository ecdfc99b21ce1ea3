/*
 * Drives the older supply dialog with pointer events and frames and reads the outcome from the
 * held patrol: the amounts poured and the supplies sent. Pressing a member's heal button starts a
 * pour that runs frame by frame, and its amount reaches the patrol as a single entry when the hold
 * ends, limited by the bottle and by what the member is missing. Hiding the dialog drops a pour
 * still running and sends the supply if an earlier one went through. Clicks, by contrast, move
 * cards between the member row and the candidates.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/Global/Translator.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Dialogs/Patrol/OLDPatrolApplySupplyDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialogBuild.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/Utils/Exceptions.h"
#include "PatrolSupplyFixture.h"

namespace TestSupport {
namespace {

using Game::Dialogs::OLDPatrolApplySupplyDialog;
using ItemType = OLDPatrolApplySupplyDialog::ItemType;

// The older dialog as the developers' scene builds it, its messages kept by the test.
class OLDPatrolApplySupplyDialogTest : public PatrolSupplyTest {
protected:
    // The base comes first, since it prepares the player and the patrol. The window then takes the
    // place of the real message backend, so that a test can read the messages and call their
    // answers.
    void SetUp() override
    {
        PatrolSupplyTest::SetUp();
        window = std::make_shared<InfoWindow>();
        Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
        dialog = &Game::Dialogs::OLDPatrolApplySupplyDialogBuild::Build(container->GetTransform());
    }
    // Displays a supply and lets one frame pass, so the checks see the dialog as it stands after a
    // frame.
    void Open(PPatrolSupplyKind kind, int value)
    {
        dialog->Display(Supply(kind, value));
        Frame();
    }
    // Looks the view up at each call, so a test does not hold on to one across a refresh; at()
    // throws if the row has no such member.
    Game::Elements::CardView& Member(std::size_t index) { return *dialog->MemberViews().at(index); }
    std::string Bottle() const { return dialog->GetParts().supply.labelBottleValue->GetText(); }
    // Holds the member's heal button until the hold ends by itself or `frames` pass, then lifts it.
    void Hold(Game::Elements::CardView& card, int frames)
    {
        dialog->HandlePointerDown(card, ItemType::Heal);
        // The limit on frames keeps a pour that does not end from hanging the test. The release
        // below is sent even when the pour has ended by itself, as a real finger would do.
        for (int i = 0; i < frames && dialog->IsPouring(); ++i) Frame();
        dialog->HandlePointerUp(card, ItemType::Heal);
    }

    std::shared_ptr<InfoWindow> window;
    OLDPatrolApplySupplyDialog* dialog = nullptr;
};

TEST_F(OLDPatrolApplySupplyDialogTest, BothSidesHaveAMemberRowAboveTheSortedRest)
{
    Open(PPatrolSupplyKind_Elixir, 30);
    EXPECT_EQ(Shown(dialog->MemberViews()), (Kinds{"un_cat"}));
    EXPECT_EQ(Shown(dialog->CandidateViews()), (Kinds{"un_dog"}));
    EXPECT_TRUE(dialog->GetParts().supply.petMembersContainer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog->GetParts().supply.skillMembersContainer->GetGameObject().ActiveSelf());
    EXPECT_EQ(Bottle(), "30");
    // Hidden between the two displays, so the energy side starts from a closed dialog.
    dialog->Hide();

    Open(PPatrolSupplyKind_Energy, 50);
    EXPECT_EQ(Shown(dialog->MemberViews()), (Kinds{"oc_fire"}));
    EXPECT_EQ(Shown(dialog->CandidateViews()), (Kinds{"oc_ice"}));
    EXPECT_TRUE(dialog->GetParts().supply.skillMembersContainer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog->GetParts().supply.petMembersContainer->GetGameObject().ActiveSelf());
    // Four slots, the ones past the deck empty.
    EXPECT_EQ(dialog->GetParts().skillMembers.size(), 4u);
    EXPECT_TRUE(dialog->GetParts().skillMembers.at(3)->IsVisibleState());

    // The 5 is no kind the dialog knows, and its number has to appear in the error.
    EXPECT_THAT([&] { dialog->Display(Supply(static_cast<PPatrolSupplyKind>(5), 1)); },
                ::testing::ThrowsMessage<Game::ArgumentException>(::testing::HasSubstr("Unknown type supply : 5")));
}

TEST_F(OLDPatrolApplySupplyDialogTest, WithoutASupplyItShowsThePetsWithAnEmptyBottle)
{
    // Without a supply the dialog falls back to the elixir side with a value of 0.
    dialog->Display();
    Frame();
    EXPECT_EQ(dialog->CurType(), OLDPatrolApplySupplyDialog::TabType::Pets);
    EXPECT_EQ(Bottle(), "0");
    EXPECT_EQ(dialog->CurrentModel()->SupplyKind, PPatrolSupplyKind_Elixir);
}

TEST_F(OLDPatrolApplySupplyDialogTest, AHoldRunsPastTheBottleAndPoursOnlyWhatItHolds)
{
    SetHealth("un_cat", 0);
    // The pet must be missing more than the 30 in the bottle; otherwise its health and not the
    // bottle would limit the pour, and the test would prove nothing.
    ASSERT_GT(MaxHealth("un_cat"), 30);
    Open(PPatrolSupplyKind_Elixir, 30);
    dialog->HandlePointerDown(Member(0), ItemType::Heal);
    for (int i = 0; i < 200 && dialog->IsPouring(); ++i) {
        Frame();
        // The bottle label stands still while the bar runs.
        if (dialog->IsPouring()) {
            // Asked again after the frame, because the frame that ends the pour also brings the
            // label down to 0.
            EXPECT_EQ(Bottle(), "30");
        }
    }
    // The hold ran on to the full bar and ended by itself.
    EXPECT_FALSE(dialog->IsPouring());
    // The bar ran to the pet's maximum, but the one entry is cut to the 30 that the bottle held.
    EXPECT_THAT(patrol->poured, ::testing::ElementsAre("un_cat +30"));
    EXPECT_EQ(Bottle(), "0");
    // The release comes after the pour has ended and must not add a second entry.
    dialog->HandlePointerUp(Member(0), ItemType::Heal);
    EXPECT_EQ(patrol->poured.size(), 1u);
}

TEST_F(OLDPatrolApplySupplyDialogTest, APourStopsAtTheMissingValueOnBothSides)
{
    struct Case {
        PPatrolSupplyKind kind;
        int start;
        std::string poured;
    };
    // oc_fire holds three charges of 20; un_cat is 10 short of full.
    for (const Case& c : {Case{PPatrolSupplyKind_Elixir, MaxHealth("un_cat") - 10, "un_cat +10"},
                          Case{PPatrolSupplyKind_Energy, 50, "oc_fire +10"}}) {
        // The patrol is shared by both cases, so the first one's entry has to go before
        // ElementsAre can expect a single one.
        patrol->poured.clear();
        // The start value is given to both members, though a case looks at just one of them. For
        // the card it is 50 of 3 * 20 = 60, which leaves 10 to pour.
        SetHealth("un_cat", c.start);
        HeldPatrol::Value(patrol->energy, "oc_fire")->SetValue(c.start);
        // A bottle of 500 is far more than is missing, so the member sets the limit: 500 - 10 =
        // 490 stays.
        Open(c.kind, 500);
        Hold(Member(0), 200);
        EXPECT_THAT(patrol->poured, ::testing::ElementsAre(c.poured)) << c.poured;
        EXPECT_EQ(Bottle(), "490");
        dialog->Hide();
    }
}

TEST_F(OLDPatrolApplySupplyDialogTest, AnEmptyBottleSaysSoForItsSideAndStartsNoPour)
{
    struct Case {
        PPatrolSupplyKind kind;
        std::string title;
        Game::SimpleInfoWindow::IconType icon;
    };
    const Game::Translator& translator = Game::Translator::Singleton();
    for (const Case& c :
         {Case{PPatrolSupplyKind_Elixir, "alert_no_elixir_title", Game::SimpleInfoWindow::IconType::Elixir},
          Case{PPatrolSupplyKind_Energy, "alert_no_energy_title", Game::SimpleInfoWindow::IconType::Energy}}) {
        // Emptied for each case, so that the count of 1 below refers to this case's message.
        window->models.clear();
        Open(c.kind, 0);
        // With 0 in the bottle the press itself brings up the message, and no frame is needed.
        dialog->HandlePointerDown(Member(0), ItemType::Heal);
        EXPECT_FALSE(dialog->IsPouring());
        ASSERT_EQ(window->models.size(), 1u) << c.title;
        const auto& shown = *window->models[0];
        EXPECT_EQ(shown.Title, translator.Translate(c.title));
        EXPECT_EQ(shown.YesText, translator.Translate("buy"));
        // The answer is there (a room's supply is not sold, so it only closes the message).
        ASSERT_TRUE(shown.YesCallback);
        shown.YesCallback();
        // Args is held by its base type, so the cast yields null if the message was given
        // arguments of another type.
        const auto* args = dynamic_cast<const Game::SimpleInfoWindow::DefaultArgs*>(shown.Args.get());
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(args->IconType, c.icon);
        dialog->Hide();
    }
    EXPECT_TRUE(patrol->poured.empty());
}

TEST_F(OLDPatrolApplySupplyDialogTest, CandidatesHaveNeitherAHealButtonNorAClick)
{
    // The pet is emptied so that it has room for elixir: if nothing is poured, it is because it is
    // a candidate and not because it is full.
    SetHealth("un_dog", 0);
    Open(PPatrolSupplyKind_Elixir, 30);
    Game::Elements::CardView& dog = *dialog->CandidateViews().at(0);
    // Goes through the view's own events rather than the dialog's handlers, and so also checks
    // what the dialog attached to the view.
    dog.HealButtonPointerDown();
    EXPECT_FALSE(dialog->IsPouring());
    dog.HealButtonPointerUp();
    dog.OnClicked();
    EXPECT_EQ(Shown(dialog->MemberViews()), (Kinds{"un_cat"}));
    EXPECT_TRUE(patrol->poured.empty());
    // A member's heal button pours.
    SetHealth("un_cat", 0);
    // Brings the changed health into the dialog; the member's view is looked up after it.
    dialog->Refresh();
    Member(0).HealButtonPointerDown();
    EXPECT_TRUE(dialog->IsPouring());
}

TEST_F(OLDPatrolApplySupplyDialogTest, TheSupplyIsSentOnAnyHideOnlyAfterAPour)
{
    // Closed with nothing poured: the room's supply stays.
    Open(PPatrolSupplyKind_Elixir, 30);
    dialog->Fire_ClosePanel_Clicked();
    Frame();
    EXPECT_FALSE(dialog->IsActiveInHierarchy());
    EXPECT_TRUE(patrol->applied.empty());

    // A hold cut short by the hide pours nothing and sends nothing.
    SetHealth("un_cat", 0);
    Open(PPatrolSupplyKind_Elixir, 30);
    dialog->HandlePointerDown(Member(0), ItemType::Heal);
    // One frame is enough for the pour to be running, but not for it to end.
    Frame();
    dialog->Hide();
    EXPECT_FALSE(dialog->IsPouring());
    EXPECT_TRUE(patrol->poured.empty());
    EXPECT_TRUE(patrol->applied.empty());

    Open(PPatrolSupplyKind_Energy, 30);
    // The card starts at 0 energy and the hold is cut after 5 frames. How much that pours depends
    // on the speed of the pour, so the test counts the entry and leaves its amount open.
    Hold(Member(0), 5);
    ASSERT_EQ(patrol->poured.size(), 1u);
    dialog->Hide();
    EXPECT_THAT(patrol->applied, ::testing::ElementsAre(PPatrolSupplyKind_Energy));
    // Once sent, the next display starts afresh.
    Open(PPatrolSupplyKind_Energy, 30);
    // Nothing was poured in this display, so the count stays at 1: the earlier pour does not carry
    // over.
    dialog->Hide();
    EXPECT_EQ(patrol->applied.size(), 1u);
}

TEST_F(OLDPatrolApplySupplyDialogTest, SelectAndUnselectMoveACardBetweenTheRowAndTheList)
{
    Open(PPatrolSupplyKind_Elixir, 30);
    dialog->HandleClick("un_dog", ItemType::Select);
    // A selected card joins the end of the row, behind the members already there.
    EXPECT_EQ(Shown(dialog->MemberViews()), (Kinds{"un_cat", "un_dog"}));
    EXPECT_TRUE(dialog->CandidateViews().empty());
    dialog->HandleClick("un_cat", ItemType::Unselect);
    EXPECT_EQ(Shown(dialog->MemberViews()), (Kinds{"un_dog"}));
    EXPECT_EQ(Shown(dialog->CandidateViews()), (Kinds{"un_cat"}));
    // A click on heal moves nothing, as pouring belongs to press and release. A click without a
    // type is an error.
    dialog->HandleClick("un_dog", ItemType::Heal);
    EXPECT_EQ(Shown(dialog->MemberViews()), (Kinds{"un_dog"}));
    EXPECT_THROW(dialog->HandleClick("un_dog", ItemType::None), Game::ArgumentException);
}

} // namespace
} // namespace TestSupport
