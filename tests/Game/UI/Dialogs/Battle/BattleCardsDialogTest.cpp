/*
 * Runs the battle cards dialog over the fixture's player and judges it by the requests it sends
 * and the cards it shows. SetUp installs an answer that files team lists and heals, then leaves
 * the request waiting, refuses it or completes it. The tests set the player and the teams first,
 * then build and display the dialog, and call Frame to let started work go on before they read the
 * results. Changed teams are read after Hide, since that is when a player's edits are sent.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleDialogsFixture.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Net/Requests/AbstractRequest.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Battle/BattleDialogsBuild.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Dialogs::BattleCardsDialog;
using TabType = BattleCardsDialog::TabType;
using Kinds = std::vector<std::string>;

// The dialog as the game builds it, over the fixture's pets (un_cat, un_dog) and special cards (oc_fire, oc_ice);
// the team lists each team request sends are kept.
class BattleCardsDialogTest : public BattleDialogsTest {
protected:
    void SetUp() override
    {
        BattleDialogsTest::SetUp();
        sent.answer = [this](Game::IRequest& request) -> Engine::Task<void> {
            // The contents are filed before the outcome is chosen, so a request that waits or is
            // refused is still counted.
            const PRequest& envelope = request.ProtoRequest();
            if (envelope.has_setbattleteamrequest()) teams.push_back(envelope.setbattleteamrequest());
            if (envelope.has_incregenerablevaluerequest()) heals.push_back(envelope.incregenerablevaluerequest());
            // A waiting answer wins over a refusal. While it is set, requests share the one task
            // and finish together.
            if (pending) return pending->GetTask();
            if (refuse) throw std::runtime_error("refused");
            return Engine::Task<void>::CompletedTask();
        };
    }
    BattleCardsDialog& MakeTeamDialog()
    {
        return Game::Dialogs::BattleDialogsBuild::BuildBattleCards(container->GetTransform());
    }
    static Kinds Shown(const std::vector<Game::Elements::CardView*>& views)
    {
        Kinds kinds;
        for (auto* view : views) kinds.push_back(view ? view->CurrentModel().Kind : "-");
        return kinds;
    }
    // Counts by request name, which also covers requests whose contents the answer does not keep,
    // such as the regeneration ones.
    int Sent(const std::string& name) const
    {
        return static_cast<int>(std::count(sent.names.begin(), sent.names.end(), name));
    }
    // This puts a new user object in place of the old one, so it belongs before the teams are set
    // and before the dialog is built. A pointer to the earlier user or its pets would no longer be
    // the current one.
    void UseStage(PStage stage)
    {
        PUser record = user->ProtoData();
        record.set_stage(stage);
        user = MakeUser(std::move(record));
        Game::UserHolder::ReplaceUser(user);
    }

    void Hurt(const std::string& kind, int health)
    {
        PRegenerableValue value;
        value.set_value(health);
        // Stamped with the present model time, so no earlier time counts towards regeneration and
        // the pet starts at the health given.
        value.set_valuechangedtime(Game::ModelTime::Singleton().Now().Value());
        value.set_valuemode(PRegenerableValueMode_Regen);
        user->GetPet(kind)->ChangeHealth(value);
    }

    std::vector<PSetBattleTeamRequest> teams;
    std::vector<PIncRegenerableValueRequest> heals;
    // Null means that answers do not wait. A test sets it just before the request it wants to hold
    // back.
    std::shared_ptr<Engine::TaskCompletionSource<void>> pending;
    bool refuse = false;
};

TEST_F(BattleCardsDialogTest, OpensWithTheTeamInItsPlacesAndAnUnchangedTeamSendsNothing)
{
    UsePlayer({"un_cat", "un_dog"});
    user->SetBattlePets({"un_dog"});
    BattleCardsDialog& dialog = MakeTeamDialog();
    dialog.Display(TabType::Pets);
    Frame();
    EXPECT_EQ(Shown(dialog.MemberCardViews()), (Kinds{"un_dog", "-", "-", "-", "-"}));
    ASSERT_NE(dialog.Candidate(), nullptr);
    EXPECT_EQ(dialog.Candidate()->CurrentModel().Kind, "un_cat");
    // The team is as it was, so hiding sends no list; the one request counted below is the
    // regeneration asked for on opening.
    dialog.Hide();
    Frame();
    EXPECT_TRUE(teams.empty());
    EXPECT_EQ(Sent("TryRegenObjectsValueRequest"), 1);
}

TEST_F(BattleCardsDialogTest, TakingTheFirstPetOutSavesTheRestInOrderWithoutGap)
{
    UsePlayer({"un_cat", "un_dog"});
    user->SetBattlePets({"un_cat", "un_dog"});
    BattleCardsDialog& dialog = MakeTeamDialog();
    dialog.Display(TabType::Pets);
    Frame();
    dialog.MemberCardViews()[0]->OnClicked();
    // On screen the first place stays empty and un_dog does not move. The gap is closed in the
    // saved list, which holds un_dog alone.
    EXPECT_EQ(Shown(dialog.MemberCardViews()), (Kinds{"-", "un_dog", "-", "-", "-"}));
    dialog.Hide();
    Frame();
    ASSERT_EQ(teams.size(), 1u);
    // One item means that the skill list, which nobody touched, is not sent along with the pets.
    ASSERT_EQ(teams[0].items_size(), 1);
    EXPECT_EQ(teams[0].items(0).type(), PBattleTeamItemsType_Pets);
    EXPECT_EQ(Kinds(teams[0].items(0).values().begin(), teams[0].items(0).values().end()), (Kinds{"un_dog"}));
}

TEST_F(BattleCardsDialogTest, TheSkillTeamFollowsTheOwnedCardsOncePerDisplay)
{
    UsePlayer({"un_cat"}, {"oc_fire", "oc_ice"});
    user->SetBattlePets({"un_cat"});
    user->SetBattleSkills({"oc_ice"});
    // Must exist before the display, as the sync warning is written while the dialog opens.
    LogCapture log;
    BattleCardsDialog& dialog = MakeTeamDialog();
    dialog.Display(TabType::Skills);
    Frame();
    Frame();
    // The player owns two skill cards and the team has one, so opening the tab sends the full list
    // by itself, with no edit and no Hide.
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0].items(0).type(), PBattleTeamItemsType_Skills);
    EXPECT_EQ(Kinds(teams[0].items(0).values().begin(), teams[0].items(0).values().end()),
              (Kinds{"oc_fire", "oc_ice"}));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "sync skill members (_battleSkills=1, _collectionSkills=2) ..."));
    // The answer changed nothing here: the sync is not asked again in the same display.
    dialog.Refresh();
    Frame();
    EXPECT_EQ(teams.size(), 1u) << ::testing::PrintToString(sent.names);
}

TEST_F(BattleCardsDialogTest, EachTabAsksForItsRegenerationOncePerDisplayAndAgainAfterARefusal)
{
    UsePlayer({"un_cat"}, {"oc_fire"});
    UseStage(PStage_FinishOnyraCardTutorial);
    user->SetBattlePets({"un_cat"});
    user->SetBattleSkills({"oc_fire"});
    // The first request is refused, which must leave the Pets tab free to ask again at the next
    // refresh.
    refuse = true;
    BattleCardsDialog& dialog = MakeTeamDialog();
    dialog.Display(TabType::Pets);
    Frame();
    EXPECT_EQ(Sent("TryRegenObjectsValueRequest"), 1);
    refuse = false;
    dialog.Refresh();
    Frame();
    EXPECT_EQ(Sent("TryRegenObjectsValueRequest"), 2);
    // Pets has had its answer by now, so this refresh asks nothing. The third request comes from
    // the first switch to Skills; going back to Pets and refreshing adds none.
    dialog.Refresh();
    dialog.SwitchTab(TabType::Skills);
    dialog.SwitchTab(TabType::Pets);
    dialog.Refresh();
    Frame();
    EXPECT_EQ(Sent("TryRegenObjectsValueRequest"), 3);
}

TEST_F(BattleCardsDialogTest, ATapChargesUpToTheNextChargeAndARoutineOutlivingItsDisplayStops)
{
    UsePlayer({"un_cat"}, {"oc_fire"});
    user->SetBattlePets({"un_cat"});
    user->SetBattleSkills({"oc_fire"});
    BattleCardsDialog& dialog = MakeTeamDialog();
    dialog.Display(TabType::Skills);
    Frame();
    const auto expected = BattleCardsDialog::CalcSkillDeltaValueToOneCharge("oc_fire", false);
    ASSERT_TRUE(expected);
    // Set after the opening frame, so the requests made on opening have been answered and it is
    // the tap's request that hangs.
    pending = std::make_shared<Engine::TaskCompletionSource<void>>();
    ASSERT_NE(dialog.Candidate(), nullptr);
    dialog.HandlePointerClick(*dialog.Candidate());
    EXPECT_EQ(dialog.RunningRoutines(), 1);
    // The order matters: the display ends first, the answer arrives after it, and the frame lets
    // the routine go on. It must then finish without sending a second request.
    dialog.Hide();
    pending->TrySetResult();
    Frame();
    EXPECT_EQ(dialog.RunningRoutines(), 0);
    EXPECT_EQ(Sent("IncRegenerableValueRequest"), 1);
}

// A hold pours half the pet's maximum a second and sends what the bar showed, never more than the elixir holds;
// a second card pressed meanwhile changes nothing.
TEST_F(BattleCardsDialogTest, AHoldSendsWhatItPouredUpToTheBottle)
{
    UsePlayer({"un_cat", "un_dog"});
    user->SetBattlePets({"un_cat", "un_dog"});
    Hurt("un_cat", 20);
    Hurt("un_dog", 10);
    BattleCardsDialog& dialog = MakeTeamDialog();
    dialog.Display(TabType::Pets);
    Frame();
    Game::Elements::CardView& cat = *dialog.MemberCardViews()[0];
    const int max = user->GetPet("un_cat")->MaxHealth();
    dialog.HandlePointerDown(cat);
    ASSERT_TRUE(dialog.IsHolding());
    // The first hold goes on as if this press had not happened, which is why the heal sent below
    // is for un_cat.
    dialog.HandlePointerDown(*dialog.MemberCardViews()[1]);
    // Four frames of 0.1 s pour 0.4 s at half the maximum a second, a fifth of the maximum: 20 for
    // a maximum of 100, or 50 if the elixir is the smaller.
    for (int i = 0; i < 4; ++i) Frame(0.1f);
    dialog.HandlePointerUp(cat);
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_EQ(heals[0].objectkind(), "un_cat");
    // The tolerance is what one frame pours, a twentieth of the maximum, plus one for rounding: 6
    // for a maximum of 100.
    EXPECT_NEAR(heals[0].deltavalue(), std::min(50, max * 2 / 10), max / 20 + 1);
    // Held until the elixir (50) runs out: the hold ends by itself and the lift sends nothing more.
    dialog.HandlePointerDown(*dialog.MemberCardViews()[1]);
    // Four seconds would pour twice the maximum, so the hold has to reach a limit before the loop
    // is over.
    for (int i = 0; i < 40; ++i) Frame(0.1f);
    EXPECT_FALSE(dialog.IsHolding());
    dialog.HandlePointerUp(*dialog.MemberCardViews()[1]);
    ASSERT_EQ(heals.size(), 2u);
    EXPECT_LE(heals[1].deltavalue(), 50);
    EXPECT_GT(heals[1].deltavalue(), 0);
}

TEST_F(BattleCardsDialogTest, ADropWithAPlaceLeftEmptyKeepsTheCardsThatAreThere)
{
    UsePlayer({"un_cat"}, {"oc_fire", "oc_ice"});
    user->SetBattlePets({"un_cat"});
    user->SetBattleSkills({"oc_fire", "oc_ice"});
    BattleCardsDialog& dialog = MakeTeamDialog();
    dialog.Display(TabType::Skills);
    Frame();
    // The cards sit in the drag panel's places in team order.
    Kinds places;
    for (auto* place : dialog.GetParts().skillDragAndDropItemsPanel->ItemContainerArr())
        places.push_back(place->Item() ? place->Item()->CurrentModel().Kind : "-");
    EXPECT_EQ(places, (Kinds{"oc_fire", "oc_ice"}));
    LogCapture log;
    // The drop names oc_gone, which the player does not own, and leaves out oc_fire. The unknown
    // kind is skipped with a warning and the card left out is kept behind the named ones, giving
    // oc_ice, oc_fire.
    dialog.ReorderSkills({"oc_ice", "oc_gone"});
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "kind=oc_gone"));
    EXPECT_EQ(Shown(dialog.MemberCardViews()), (Kinds{"oc_ice", "oc_fire"}));
    dialog.Hide();
    Frame();
    // The team already holds both owned skills, so no sync is sent on opening and the one list is
    // the new order, sent on Hide.
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(Kinds(teams[0].items(0).values().begin(), teams[0].items(0).values().end()),
              (Kinds{"oc_ice", "oc_fire"}));
}

} // namespace
} // namespace TestSupport
