/*
 * Tests the card collection dialog through its pets and skills tabs: the order of tiles, the
 * scroll view shown, the transition between tabs, the request that marks the collection viewed,
 * and the pet order it offers to other dialogs. A test sets the player with UsePlayer, builds the
 * dialog with MakeCollection and then displays or switches tabs. Results are read from the tile
 * pools, the animator and the names of the requests sent.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/UI/Text.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "PetDialogsFixture.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Game::Dialogs::CardsCollectionDialog;
using TabType = CardsCollectionDialog::TabType;

// The clips hold no curves; their half-second length gives each transition a start and an end, so
// that a state standing at 0 can be told from one standing at 1. Both states are on the first
// layer, which the tests query as index 0.
std::shared_ptr<Engine::AnimatorController> TransitionClips()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    for (const char* name : {"right_left", "left_right"}) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetLength(0.5f);
        controller->AddState(layer, name, clip, false);
    }
    return controller;
}

// The collection with both pools and scroll views, no tabs panel; the fixture's kinds are un_cat and un_dog,
// oc_fire and oc_ice.
class CardsCollectionDialogTest : public PetDialogsTest {
protected:
    // The root object is switched off before the dialog is added to it, and it stays off until a
    // display opens it. The animator sits on the parent of both scroll views, so one transition
    // can move the two together.
    CardsCollectionDialog& MakeCollection()
    {
        auto* object = Engine::GameObject::Create("Collection", container->GetTransform());
        object->SetActive(false);
        auto* animatorObject = Engine::GameObject::Create("Scrolls", object->GetTransform());
        animator = animatorObject->AddComponent<Engine::Animator>();
        animator->SetController(TransitionClips());
        auto scroll = [&](const char* name) {
            return Engine::GameObject::Create(name, animatorObject->GetTransform())->AddComponent<Engine::ScrollRect>();
        };
        auto* dialog = object->AddComponent<CardsCollectionDialog>();
        title = Engine::GameObject::Create("Title", object->GetTransform())->AddComponent<Engine::Text>();
        petScroll = scroll("Pets");
        skillScroll = scroll("Skills");
        // Three parts are passed as null, and the dialog has to display, refresh and switch tabs
        // without them.
        dialog->Bind({title, nullptr, animator, petScroll, &MakeCardPool(*object, "PetPool"), skillScroll,
                      &MakeCardPool(*object, "SkillPool"), nullptr, nullptr});
        dialog->Configure({.closePanel = &MakeClosePanel(object->GetTransform())});
        return *dialog;
    }
    // Lists the tiles in pool order and marks locked ones in the text, so a single vector
    // comparison checks order, content and lock state.
    static std::vector<std::string> Tiles(Game::Dialogs::CardViewPool& pool)
    {
        std::vector<std::string> kinds;
        for (const auto& tile : pool.InUse())
            kinds.push_back(tile->CurrentModel().Kind + (tile->CurrentModel().LockedState ? " locked" : ""));
        return kinds;
    }

    // MakeCollection fills these; they are null until it has run. The objects belong to the scene
    // under the container, not to the fixture.
    Engine::Animator* animator = nullptr;
    Engine::Text* title = nullptr;
    Engine::ScrollRect* petScroll = nullptr;
    Engine::ScrollRect* skillScroll = nullptr;
};

// The player's pets go in as owned; tiles is the expected result in the form that Tiles returns,
// for example "un_cat locked".
struct OrderCase {
    std::string name;
    std::vector<std::string> owned;
    std::vector<std::string> tiles;
};

class CollectionOrderTest : public CardsCollectionDialogTest, public testing::WithParamInterface<OrderCase> {};

// Owned pets come first, the higher level first (the dog's class starts at level 2, the cat's at 1); every kind
// not owned follows, locked, by kind.
TEST_P(CollectionOrderTest, OwnedPetsComeFirstThenTheLockedKinds)
{
    UsePlayer(GetParam().owned);
    CardsCollectionDialog& dialog = MakeCollection();
    dialog.Display(TabType::Pets);
    EXPECT_EQ(Tiles(*dialog.GetParts().petCardViewPool), GetParam().tiles);
    // Locked kinds count too: the NoPets case owns nothing and still gets both.
    EXPECT_EQ(dialog.SortedPets().size(), 2u);
    EXPECT_EQ(title->GetText(), "#collection");
}

INSTANTIATE_TEST_SUITE_P(Players, CollectionOrderTest,
                         testing::Values(OrderCase{"NoPets", {}, {"un_cat locked", "un_dog locked"}},
                                         OrderCase{"OnlyTheDog", {"un_dog"}, {"un_dog", "un_cat locked"}},
                                         OrderCase{"BothHigherLevelFirst", {"un_cat", "un_dog"}, {"un_dog", "un_cat"}}),
                         NamedCase{});

TEST_F(CardsCollectionDialogTest, TheSkillsTabShowsOwnedCardsThenLockedKindsInItsOwnScrollView)
{
    UsePlayer({"un_cat"}, {"oc_ice"});
    CardsCollectionDialog& dialog = MakeCollection();
    dialog.Display(TabType::Skills);
    // The owned oc_ice leads although oc_fire comes first by name, so ownership outranks the order
    // by kind.
    EXPECT_EQ(Tiles(*dialog.GetParts().skillCardViewPool), (std::vector<std::string>{"oc_ice", "oc_fire locked"}));
    EXPECT_TRUE(skillScroll->GetGameObject().ActiveSelf());
    EXPECT_FALSE(petScroll->GetGameObject().ActiveSelf());
    // The transition stands at its end pose after a display.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "left_right");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    // Only locked pets, or a tab never filled: no first pet tile.
    EXPECT_EQ(dialog.FirstPetCardView(), nullptr);
    // Displaying the pets tab is what fills its pool. The cat becomes the first pet tile, and the
    // locked dog is left out of UnlockedPetsView.
    dialog.Display(TabType::Pets);
    ASSERT_NE(dialog.FirstPetCardView(), nullptr);
    EXPECT_EQ(dialog.FirstPetCardView()->CurrentModel().Kind, "un_cat");
    EXPECT_EQ(dialog.UnlockedPetsView().size(), 1u);
}

TEST_F(CardsCollectionDialogTest, TheCollectionIsMarkedViewedOncePerDisplayOnlyWithTheFlag)
{
    UsePlayer({"un_cat"});
    CardsCollectionDialog& dialog = MakeCollection();
    dialog.Display(TabType::Pets);
    EXPECT_TRUE(sent.names.empty());
    // The display above, made with the flag off, sent nothing. With the flag on, the next display
    // sends one request, and the refresh after it adds no second one.
    user->SetHasNewInCardsCollection(true);
    dialog.Display(TabType::Pets);
    dialog.Refresh();
    EXPECT_EQ(sent.names, (std::vector<std::string>{"MarkHUDButtonAsViewedRequest"}));
}

TEST_F(CardsCollectionDialogTest, ASwitchedTabStaysThroughRefreshesAndTheSkillsTabOpensFromStage605)
{
    UsePlayer({"un_cat"}, {"oc_ice"});
    CardsCollectionDialog& dialog = MakeCollection();
    dialog.Display(TabType::Pets);
    LogCapture log;
    // The stage is still too low, so the switch is refused with a warning instead of an exception,
    // and the current tab stays as it was.
    dialog.SwitchTab(TabType::Skills);
    EXPECT_EQ(dialog.CurType(), TabType::Pets);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because the skills tab is locked, stage="), 1);
    user->SetStage(PStage_OpenQuestOnyraCards);
    dialog.SwitchTab(TabType::Skills);
    // The dialog was displayed with the pets tab, so this refresh would bring that tab back if the
    // switch had not changed the remembered type.
    dialog.Refresh();
    EXPECT_EQ(dialog.CurType(), TabType::Skills);
    EXPECT_TRUE(skillScroll->GetGameObject().ActiveSelf());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "left_right");
    // A switch starts the transition from 0, and no frame has run since. A display, in contrast,
    // puts it straight at its end, 1.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(CardsCollectionDialogTest, OnlyATabOpensTheCollection)
{
    UsePlayer({});
    CardsCollectionDialog& dialog = MakeCollection();
    // A call without a tab and a call with Unset fail with different exception types, and both
    // must leave the dialog hidden.
    EXPECT_THROW(dialog.Display(), Game::NotSupportedException);
    EXPECT_THROW(dialog.Display(TabType::Unset), Game::InvalidOperationException);
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

// Never shown, the collection still gives the pet dialog's arrows their order, from the player.
TEST_F(CardsCollectionDialogTest, ThePetsOrderIsThePlayersBeforeTheCollectionWasEverShown)
{
    UsePlayer({"un_cat", "un_dog"});
    CardsCollectionDialog& dialog = MakeCollection();
    std::vector<std::string> kinds;
    for (const auto& model : dialog.SortedPets()) kinds.push_back(model.Kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"un_dog", "un_cat"}));
}

TEST_F(CardsCollectionDialogTest, AnotherPetOfThePlayerRebuildsTheTilesWhileOpen)
{
    UsePlayer({"un_cat"});
    CardsCollectionDialog& dialog = MakeCollection();
    dialog.Display(TabType::Pets);
    // No Refresh is called here: adding the pet is enough to rebuild the tiles. The dog changes
    // from a locked tile at the end to an owned one in front, because its level is 2 and the cat's
    // is 1.
    user->AddPet(std::make_shared<Game::Pet>(FixturePetRecord("un_dog")));
    EXPECT_EQ(Tiles(*dialog.GetParts().petCardViewPool), (std::vector<std::string>{"un_dog", "un_cat"}));
}

} // namespace
} // namespace TestSupport
