/*
 * Drives dialogs through showing, hiding and closing one step at a time, with timelines and close
 * answers that stay open until the test finishes them by hand. The checks read the dialog's state,
 * the journal of its calls, the manager's list of current dialogs and the depth of the camera's
 * state stack, which have to change together and in a fixed order. The later tests bind the
 * values, close and header panels to small object trees and compare texts and active flags with
 * the model given. The fixture supplies the user, the camera and the container that the tests
 * share.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "GameDialogFixtures.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::AbstractViewStateType;
using Game::ClosePanel;
using Game::DialogsManager;
using testing::ElementsAre;

// A ManualTimeline ends when the test calls Stop, so the dialog can be examined halfway through
// its show. Minimizing the dialog beneath belongs to the end of the show, not to the call of
// Display.
TEST_F(GameDialogTest, DisplayedWaitsForTheShowTimelineAndOnlyThenCoversTheDialogBeneath)
{
    auto& beneath = MakeDialog("A");
    auto show = std::make_shared<ManualTimeline>();
    auto& dialog = MakeDialog("B", {.showPDH = show});
    beneath.Display();
    dialog.Display();
    EXPECT_EQ(show->plays, 1);
    EXPECT_EQ(dialog.StateType(), AbstractViewStateType::Displaying);
    // If the lower dialog were covered at once, nothing would stand behind the one still
    // appearing.
    EXPECT_TRUE(beneath.IsActiveSelf());
    show->Stop();
    EXPECT_EQ(dialog.StateType(), AbstractViewStateType::Displayed);
    EXPECT_EQ(beneath.StateType(), AbstractViewStateType::Minimized);
}

// The close comes while the show timeline is still running. The dialog goes straight to Hided
// without waiting for its hide timeline, so both timelines report their end to a dialog that is
// already gone and must not bring it back.
TEST_F(GameDialogTest, AShowThatStopsAfterTheDialogWasHiddenShowsNothing)
{
    auto& beneath = MakeDialog("A");
    auto show = std::make_shared<ManualTimeline>();
    auto hide = std::make_shared<ManualTimeline>();
    auto& dialog = MakeDialog("B", {.showPDH = show, .hidePDH = hide});
    beneath.Display();
    dialog.Display();
    // The back key during the show.
    DialogsManager::Singleton().CloseCurrentDialog().Forget();
    // The rest makes sense only from Hided, so a different state ends the test here.
    ASSERT_EQ(dialog.StateType(), AbstractViewStateType::Hided);
    // Empties the journal, so that whatever is found later was caused by the two late stops.
    TakeJournal();
    show->Stop(false);
    hide->Stop();
    EXPECT_EQ(dialog.StateType(), AbstractViewStateType::Hided);
    EXPECT_THAT(TakeJournal(), ElementsAre());
    // The show never reached its end, so the lower dialog was not minimized and needs no
    // restoring.
    EXPECT_TRUE(beneath.IsVisibleState());
}

// Closing first asks the dialog for an answer, held open here by a TaskCompletionSource. While it
// waits, the pending flag turns a second tap into a logged warning. Once the answer is true, the
// dialog leaves the manager's list and the camera state is popped at the start of the hide, and
// the timeline then takes the state from Hiding to Hided.
TEST_F(GameDialogTest, TheClosePanelPlaysTheHideAndASecondTapWhileTheFirstWaitsIsIgnored)
{
    // Has to exist before the taps, since the warning of the second one is looked up in it.
    LogCapture logs;
    auto hide = std::make_shared<ManualTimeline>();
    auto& dialog = MakeDialog("A", {.hidePDH = hide, .cameraState = "zoom"});
    dialog.Display();
    EXPECT_EQ(camera->Depth(), 1);
    dialog.answer = std::make_shared<Engine::TaskCompletionSource<bool>>();
    // The first tap goes through the panel's button and the second calls the dialog's handler
    // directly. Both arrive at the same pending check.
    dialog.GetClosePanel()->Fire_Button_Clicked();
    dialog.Fire_ClosePanel_Clicked();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "stop because isClosePending=True"));
    dialog.answer->TrySetResult(true);
    EXPECT_EQ(dialog.StateType(), AbstractViewStateType::Hiding);
    EXPECT_TRUE(DialogsManager::Singleton().CurrentDialogs().empty());
    EXPECT_EQ(hide->plays, 1);
    EXPECT_EQ(camera->Depth(), 0);
    hide->Stop();
    EXPECT_EQ(dialog.StateType(), AbstractViewStateType::Hided);
    // The depth is checked again after the hide has ended: the pop was done when the hide began,
    // and the end must not pop a second time.
    EXPECT_EQ(camera->Depth(), 0);
    EXPECT_FALSE(dialog.IsClosePending());
}

// An answer of false ends the attempt with nothing undone: no hide, no camera pop. The pending
// flag is cleared as well, otherwise each later tap would be ignored like the second tap of the
// test above.
TEST_F(GameDialogTest, ARefusedCloseKeepsTheDialogAndItsCameraState)
{
    auto& dialog = MakeDialog("A", {.cameraState = "zoom"});
    dialog.Display();
    dialog.answer = std::make_shared<Engine::TaskCompletionSource<bool>>();
    dialog.Fire_ClosePanel_Clicked();
    dialog.answer->TrySetResult(false);
    EXPECT_EQ(dialog.StateType(), AbstractViewStateType::Displayed);
    EXPECT_EQ(camera->Depth(), 1);
    EXPECT_FALSE(dialog.IsClosePending());
}

// One way of closing a dialog. The name serves as test name and as printed value, so it may hold
// only characters that GoogleTest accepts in a name. The close member is a plain function pointer,
// so a lambda with a capture will not convert to it.
struct ClosePath {
    const char* name;
    void (*close)(TestGameDialog&);
};

// GoogleTest finds this operator through the argument's namespace and prints the name. Without it
// a failure would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ClosePath& c)
{
    return out << c.name;
}

class CameraStatePaths : public GameDialogTest, public testing::WithParamInterface<ClosePath> {};

// Pushes and pops must balance for each way of closing. The second round repeats the cycle 0, 1, 0
// to show that a closed dialog can push again.
TEST_P(CameraStatePaths, EachDisplayPushesOnceAndEveryWayOfClosingPopsOnce)
{
    auto& dialog = MakeDialog("A", {.cameraState = "zoom"});
    for (int round = 0; round < 2; ++round) {
        dialog.Display();
        // Displaying a dialog that is already shown must not push a second camera state, or the
        // single pop below would leave the depth at 1.
        dialog.Display();
        EXPECT_EQ(camera->Depth(), 1);
        GetParam().close(dialog);
        EXPECT_EQ(dialog.StateType(), AbstractViewStateType::Hided);
        EXPECT_EQ(camera->Depth(), 0);
    }
}

// The back key and close-all cases ignore their argument because the manager finds the dialog
// itself. The dialog has no hide timeline, so even PlayHide reaches Hided before it returns and
// the checks need no frame or stop.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraStatePaths,
    testing::Values(ClosePath{"ClosePanel", [](TestGameDialog& d) { d.Fire_ClosePanel_Clicked(); }},
                    ClosePath{"BackKey",
                              [](TestGameDialog&) { DialogsManager::Singleton().CloseCurrentDialog().Forget(); }},
                    ClosePath{"CloseAll", [](TestGameDialog&) { DialogsManager::Singleton().CloseAllDialogs(); }},
                    ClosePath{"PlainHide", [](TestGameDialog& d) { d.Hide(); }},
                    ClosePath{"PlayHideWithoutTimeline", [](TestGameDialog& d) { d.PlayHide(); }}),
    [](const testing::TestParamInfo<ClosePath>& info) { return std::string(info.param.name); });

// The close panel gets its model before the player is looked at, so a dialog can still be closed
// when there is no player.
TEST_F(GameDialogTest, EachRefreshSetsTheClosePanelFirstAndWithoutAPlayerStopsThere)
{
    Game::UserHolder::ResetUser();
    auto& dialog = MakeDialog("A");
    dialog.Display();
    auto* panel = dialog.GetClosePanel();
    // A fatal check, because the lines below dereference the model.
    ASSERT_NE(panel->CurrentModel(), nullptr);
    EXPECT_EQ(panel->CurrentModel()->State, ClosePanel::State::Close);
    EXPECT_EQ(panel->CurrentModel()->IconType, ClosePanel::IconType::Cross);
    EXPECT_EQ(panel->GetGameObject().GetComponentInChildren<Engine::Text>()->GetText(), "Закрыть");
}

// Pets and skills refresh the dialog by themselves, while a level change does so only if the
// dialog asks for it through refreshOnLevel. The subscriptions last as long as the display: after
// Hide an event leaves no entry.
TEST_F(GameDialogTest, ThePlayersChangesRefreshTheDialogWhileItIsShown)
{
    auto& dialog = MakeDialog("A");
    dialog.Display();
    TakeJournal();
    user->Events().PetsChangedSubject.OnNext({});
    user->Events().PetsChangedSubject.OnNext({});
    user->Events().LevelChangedSubject.OnNext(2);
    // Two entries for three events: the change to level 2 adds none while refreshOnLevel is unset.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.InternalRefresh", "A.InternalRefresh"));
    // Set while the dialog is shown and effective for the next event, with no new Display needed.
    dialog.refreshOnLevel = true;
    user->Events().LevelChangedSubject.OnNext(3);
    user->Events().SkillsChangedSubject.OnNext({});
    // One entry comes from the level and one from the skills.
    EXPECT_EQ(TakeJournal().size(), 2u);
    dialog.Hide();
    TakeJournal();
    user->Events().PetsChangedSubject.OnNext({});
    EXPECT_THAT(TakeJournal(), ElementsAre());
}

class ResourcesPanelTest : public GameDialogTest {
protected:
    // Builds a "Values" object with three slot objects, each holding a text, and binds the panel
    // to them. The texts are handed back through the caller's array. Each text is a direct child
    // of its slot, which lets a test reach the slot through the text's parent.
    Game::Values1Panel& MakeValues(Engine::Transform& parent, std::array<Engine::Text*, 3>& texts)
    {
        auto* object = Engine::GameObject::Create("Values", parent);
        std::array<Game::Values1Panel::Slot, 3> slots;
        for (int i = 0; i < 3; ++i) {
            auto* slot = Engine::GameObject::Create("Value" + std::to_string(i + 1), object->GetTransform());
            texts[static_cast<std::size_t>(i)] =
                Engine::GameObject::Create("Text", slot->GetTransform())->AddComponent<Engine::Text>();
            slots[static_cast<std::size_t>(i)] = {slot, nullptr, texts[static_cast<std::size_t>(i)]};
        }
        auto* panel = object->AddComponent<Game::Values1Panel>();
        panel->Bind(object, slots);
        return *panel;
    }
};

TEST_F(ResourcesPanelTest, TheThreeResourcesFollowThePlayerUntilTheDialogHides)
{
    auto* holder = Engine::GameObject::Create("Holder", container->GetTransform());
    std::array<Engine::Text*, 3> texts{};
    auto& values = MakeValues(holder->GetTransform(), texts);
    auto& dialog = MakeDialog("A", {.userResourcesPanel = &values});
    // HasObservers is asked of the concrete property. The cast to a reference throws if the
    // player's coins are of another type, so the test cannot go on with a null.
    const auto& coins = dynamic_cast<const Engine::ReactiveProperty<int>&>(user->CoinsRP());
    // Without this the check at the end would prove nothing about the display's own subscription.
    ASSERT_FALSE(coins.HasObservers());
    dialog.Display();
    const auto& model = values.CurrentModel();
    // The three optionals are dereferenced next, which is undefined for an empty one.
    ASSERT_TRUE(model.Value1 && model.Value2 && model.Value3);
    EXPECT_EQ(model.Value1->Kind(), "rs_gold");
    EXPECT_EQ(model.Value2->Kind(), "rs_crystal");
    EXPECT_EQ(model.Value3->Kind(), "rs_pet_fragment");
    EXPECT_EQ(texts[0]->GetText(), "100");
    EXPECT_EQ(texts[1]->GetText(), "5");

    PResource gold;
    gold.set_kind("rs_gold");
    gold.set_count(250);
    // Replacing the amount is enough to move the text from 100 to 250, as the slot listens to the
    // player and no refresh is called.
    user->ReplaceResource(&gold);
    EXPECT_EQ(texts[0]->GetText(), "250");

    dialog.Hide();
    // Nothing of the display is left on the player's amounts.
    EXPECT_FALSE(coins.HasObservers());
}

TEST_F(ResourcesPanelTest, APanelShowsOnlyTheValuesItIsGiven)
{
    std::array<Engine::Text*, 3> texts{};
    auto& values = MakeValues(container->GetTransform(), texts);
    Engine::Subject<std::string> count;
    values.Display(Game::Values1Panel::Model{std::nullopt, Game::Values1Panel::Value("rs_gold", count.AsObservable()),
                                             std::nullopt});
    // Sent after Display, because a Subject does not keep values for subscribers that come later.
    count.OnNext("7");
    // The parent of the text is the slot object, so a value that is not given hides its whole slot
    // and not just its text.
    EXPECT_FALSE(texts[0]->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(texts[1]->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(texts[2]->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_EQ(texts[1]->GetText(), "7");
    // With none of the three values present the panel hides itself, not only its slots.
    values.Refresh(Game::Values1Panel::Model{});
    EXPECT_FALSE(values.GetGameObject().ActiveSelf());
    EXPECT_THROW(Game::Values1Panel::Value("", count.AsObservable()), Game::ArgumentNullException);
    EXPECT_THROW(Game::Values1Panel::Value("rs_gold", {}), Game::ArgumentNullException);
}

// The icons array holds the expected active flags of the panel's children 1 to 3, in child order:
// cross, up arrow, down arrow.
struct ClosePanelCase {
    const char* name;
    ClosePanel::State state;
    ClosePanel::IconType icon;
    const char* caption;
    std::array<bool, 3> icons;
};

std::ostream& operator<<(std::ostream& out, const ClosePanelCase& c)
{
    return out << c.name;
}

class ClosePanelTable : public GameDialogTest, public testing::WithParamInterface<ClosePanelCase> {};

TEST_P(ClosePanelTable, TheCaptionAndAtMostOneIconFollowTheModel)
{
    const auto& c = GetParam();
    auto& panel = MakeClosePanel(container->GetTransform());
    panel.Display(std::make_shared<const ClosePanel::Model>(c.state, c.icon));
    auto& object = panel.GetGameObject();
    EXPECT_EQ(object.GetComponentInChildren<Engine::Text>()->GetText(), c.caption);
    const auto& transform = object.GetTransform();
    // The icons begin at child 1, hence the offset. For the down arrow only icons[2] is true,
    // which is child 3.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(transform.GetChild(static_cast<int>(i) + 1)->GetGameObject().ActiveSelf(), c.icons[i]) << i;
}

// The caption depends on the state alone: both Close cases expect the same text with and without a
// cross. An Unset icon is accepted and leaves the three icons off.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosePanelTable,
    testing::Values(
        ClosePanelCase{
            "CloseCross", ClosePanel::State::Close, ClosePanel::IconType::Cross, "Закрыть", {true, false, false}},
        ClosePanelCase{
            "HideDownArrow", ClosePanel::State::Hide, ClosePanel::IconType::DownArrow, "Скрыть", {false, false, true}},
        ClosePanelCase{
            "CloseNoIcon", ClosePanel::State::Close, ClosePanel::IconType::Unset, "Закрыть", {false, false, false}}),
    [](const testing::TestParamInfo<ClosePanelCase>& info) { return std::string(info.param.name); });

// An Unset state is refused before the caption or the icons are touched, so the panel keeps the
// look of the last accepted model. The refused model is nevertheless the one that later clicks
// carry.
TEST_F(GameDialogTest, AClosePanelInUnsetIsRefusedBeforeAnythingChanges)
{
    auto& panel = MakeClosePanel(container->GetTransform());
    // Before the first Display there is no model to send with the click, so it throws.
    EXPECT_THROW(panel.Fire_Button_Clicked(), Game::ArgumentNullException);
    panel.Display(std::make_shared<const ClosePanel::Model>(ClosePanel::State::Hide, ClosePanel::IconType::UpArrow));
    // Written as try and catch because the message is compared too. FAIL covers the case where
    // nothing is thrown.
    try {
        panel.Refresh(std::make_shared<const ClosePanel::Model>(ClosePanel::State::Unset, ClosePanel::IconType::Cross));
        FAIL();
    } catch (const Game::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "unexpected CurrentModel.State=Unset");
    }
    EXPECT_EQ(panel.GetGameObject().GetComponentInChildren<Engine::Text>()->GetText(), "Скрыть");
    // Child 2 is the up arrow of the model displayed before the refused one.
    EXPECT_TRUE(panel.GetTransform().GetChild(2)->GetGameObject().ActiveSelf());

    int clicks = 0;
    auto watch = panel.Clicked().Subscribe([&](ClosePanel&, const ClosePanel::EventArgs& e) {
        ++clicks;
        EXPECT_EQ(e.Model->State, ClosePanel::State::Unset);
    });
    // The click is raised from an inactive panel as well: activity is not a condition for the
    // event.
    panel.GetGameObject().SetActive(false);
    panel.Fire_Button_Clicked();
    EXPECT_EQ(clicks, 1);
}

// The header passes its missing values on as an empty model, which hides the values panel. The
// title's first letter is put in upper case on the way, "dialog A" to "Dialog A".
TEST_F(GameDialogTest, AHeaderWithATitleOnlyShowsAnEmptyValuesPanel)
{
    auto* object = Engine::GameObject::Create("Header", container->GetTransform());
    auto* title = Engine::GameObject::Create("Title", object->GetTransform())->AddComponent<Engine::Text>();
    auto* valuesObject = Engine::GameObject::Create("Values", object->GetTransform());
    auto* values = valuesObject->AddComponent<Game::Values1Panel>();
    // Default slots are enough here, since no value is ever shown in them.
    values->Bind(valuesObject, {});
    auto* header = object->AddComponent<Game::DialogHeaderPanel>();
    header->Bind(title, values);
    header->Display(Game::DialogHeaderPanel::Model("dialog A"));
    EXPECT_EQ(title->GetText(), "Dialog A");
    EXPECT_FALSE(valuesObject->ActiveSelf());
}

} // namespace
} // namespace TestSupport
