/*
 * Checks how a queue dialog chooses between showing an item at once, keeping it for later and
 * closing. The tests feed it through InternalDisplay, whose second argument says whether the item
 * may wait, and close it with HideOrShowNext or a plain Hide. The dialog under test records each
 * refreshed item and each hide, and these records are compared with the queue and the view state.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/UI/Framework/Dialogs/QueueGameDialog.h"
#include "GameDialogFixtures.h"

namespace TestSupport {
namespace {

using Game::AbstractViewStateType;
using testing::ElementsAre;
using testing::IsEmpty;

// A queue dialog of texts that notes the item each refresh shows and each time it hides.
class TextQueueDialog final : public Game::QueueGameDialog<std::string> {
public:
    using QueueGameDialog::InternalDisplay;
    std::vector<std::string> shown;
    int hides = 0;

    bool IsOverlayable() const override { return false; }

protected:
    void OnInitialization(bool fromCreation) override
    {
        // The base initialization runs first; the subscription is then kept in a member so that
        // hides are counted for as long as the dialog lives.
        QueueGameDialog::OnInitialization(fromCreation);
        hided = this->Hided().Subscribe([this](Game::IAbstractView&) { ++hides; });
    }
    void InternalRefresh() override
    {
        QueueGameDialog::InternalRefresh();
        shown.push_back(CurrentModel()->cur.value_or("<none>"));
    }

private:
    Engine::Subscription hided;
};

class QueueGameDialogTest : public GameDialogTest {
protected:
    TextQueueDialog& MakeQueueDialog(const std::string& name)
    {
        auto* object = Engine::GameObject::Create(name, container->GetTransform());
        // Switched off before the component is added, so the dialog starts closed and the first
        // display has to open it.
        object->SetActive(false);
        return *object->AddComponent<TextQueueDialog>();
    }
};

TEST_F(QueueGameDialogTest, ThreeItemsForAClosedDialogAreShownOneAfterAnotherByItsOwnClose)
{
    auto& dialog = MakeQueueDialog("Q");
    dialog.InternalDisplay("first", true);
    dialog.InternalDisplay("second", true);
    dialog.InternalDisplay("third", true);
    EXPECT_THAT(dialog.shown, ElementsAre("first"));
    // The first item opened the dialog and never entered next; the other two wait in the order
    // given.
    EXPECT_THAT(dialog.Queue().next, ElementsAre("second", "third"));

    dialog.HideOrShowNext();
    dialog.HideOrShowNext();
    EXPECT_THAT(dialog.shown, ElementsAre("first", "second", "third"));
    // Moving on to a waiting item refreshes the open dialog in place, without a hide between
    // items.
    EXPECT_EQ(dialog.hides, 0);
    EXPECT_TRUE(dialog.IsVisibleState());

    // The third close finds next empty, so this one really hides the dialog.
    dialog.HideOrShowNext();
    EXPECT_EQ(dialog.hides, 1);
    EXPECT_EQ(dialog.StateType(), AbstractViewStateType::Hided);
}

TEST_F(QueueGameDialogTest, AnItemGivenWithoutTheQueueReplacesTheShownOneAndLeavesTheQueue)
{
    auto& dialog = MakeQueueDialog("Q");
    dialog.InternalDisplay("first", true);
    dialog.InternalDisplay("waiting", true);
    dialog.InternalDisplay("now", false);
    EXPECT_THAT(dialog.shown, ElementsAre("first", "now"));
    // The replaced "first" is not put back into the queue, and "waiting" keeps its place.
    EXPECT_THAT(dialog.Queue().next, ElementsAre("waiting"));
    EXPECT_TRUE(dialog.IsVisibleState());
}

TEST_F(QueueGameDialogTest, APlainHideClosesAtOnceAndTheWaitingItemsFollowTheNextDisplay)
{
    auto& dialog = MakeQueueDialog("Q");
    dialog.InternalDisplay("first", true);
    dialog.InternalDisplay("second", true);
    // Unlike HideOrShowNext, Hide does not look at the queue: "second" stays there while the
    // dialog is closed.
    static_cast<Game::IAbstractView&>(dialog).Hide();
    EXPECT_EQ(dialog.hides, 1);
    EXPECT_THAT(dialog.Queue().next, ElementsAre("second"));

    dialog.InternalDisplay("later", true);
    // A closed dialog shows the new item at once, even ahead of "second", which was given earlier
    // and follows on the next close.
    EXPECT_THAT(dialog.shown, ElementsAre("first", "later"));
    dialog.HideOrShowNext();
    EXPECT_THAT(dialog.shown, ElementsAre("first", "later", "second"));
    dialog.HideOrShowNext();
    EXPECT_THAT(dialog.Queue().next, IsEmpty());
    EXPECT_EQ(dialog.hides, 2);
}

TEST_F(QueueGameDialogTest, AMinimizedDialogTakesTheItemAtOnceAndComesBackOnTop)
{
    auto& dialog = MakeQueueDialog("Q");
    auto& cover = MakeDialog("Cover");
    dialog.InternalDisplay("before", true);
    cover.Display();
    ASSERT_EQ(dialog.StateType(), AbstractViewStateType::Minimized);

    dialog.InternalDisplay("after", true);
    EXPECT_THAT(dialog.Queue().next, IsEmpty());
    EXPECT_TRUE(dialog.IsVisibleState());
    EXPECT_EQ(dialog.shown.back(), "after");
    // Coming back from minimized must not refresh with the old item on the way; "before" was shown
    // just the once.
    EXPECT_EQ(std::count(dialog.shown.begin(), dialog.shown.end(), "before"), 1);
    // The last sibling index is the top place in the container, above the cover.
    EXPECT_EQ(dialog.GetTransform().GetSiblingIndex(), container->GetTransform().ChildCount() - 1);
}

} // namespace
} // namespace TestSupport
