/*
 * Puts test dialogs through displays, hides, minimises and destruction, then checks what the
 * shared dialogs manager made of it. The tests mostly act on the dialogs and read the outcome back
 * from the manager: the order of the stack, the state each dialog was left in and the number of
 * refresh signals. A dialog joins the stack when displayed, moves to its end when displayed again,
 * and leaves it when hidden or destroyed. Later tests hide dialogs from callbacks in the middle of
 * a pass and clear the singletons while dialogs are still registered.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Support/LogCapture.h"
#include "ViewFixtures.h"

namespace TestSupport {
namespace {

using Game::AbstractViewStateType;
using Game::DialogsManager;
using Game::IAbstractDialog;
using testing::ElementsAre;

class DialogsManagerTest : public DialogRuntimeTest {
protected:
    void SetUp() override
    {
        // The base sets up first, since the subscription needs a manager to attach to.
        DialogRuntimeTest::SetUp();
        signals = Manager().DialogsRefreshed().Subscribe([this](const Engine::Unit&) { ++signalCount; });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is detached before the base teardown can raise
        // further signals.
        signals.Dispose();
        DialogRuntimeTest::TearDown();
    }

    // Looks the singleton up on every call instead of caching it, because a test may clear the
    // singletons on the way.
    static DialogsManager& Manager() { return DialogsManager::Singleton(); }

    // Each dialog's state, bottom of the stack first.
    std::vector<std::string> Stack() const
    {
        std::vector<std::string> out;
        // ToString gives text such as "A (Minimized)", so one comparison covers both order and
        // state.
        for (auto* dialog : DialogsManager::Singleton().CurrentDialogs()) out.push_back(dialog->ToString());
        return out;
    }

    // Reading resets the count, so a test can discard its setup signals and count from there.
    int TakeSignals() { return std::exchange(signalCount, 0); }

    Engine::Subscription signals;
    int signalCount = 0;
};

TEST_F(DialogsManagerTest, ADialogRegistersInsideItsFirstDisplayBeforeItsFirstEvent)
{
    auto& a = MakeDialog("A");
    bool registeredAtDisplaying = false;
    // The handler runs inside Display, which pins down the moment of registration; checking after
    // the call could not tell it from a later one.
    auto watch = a.Displaying().Subscribe(
        [&](Game::IAbstractView&) { registeredAtDisplaying = Manager().HasInRegisteredDialogs(&a); });
    EXPECT_FALSE(Manager().HasInRegisteredDialogs(&a));
    a.Display();
    EXPECT_TRUE(registeredAtDisplaying);
    EXPECT_THAT(Stack(), ElementsAre("A (Displayed)"));
}

TEST_F(DialogsManagerTest, EachActivationMovesTheDialogLastAndBothPlacementsAreTheSame)
{
    auto& a = MakeDialog("A");
    auto& b = MakeDialog("B");
    b.Display();
    a.Display();
    // With two dialogs in the container, child 1 is the last sibling.
    EXPECT_EQ(container->GetTransform().GetChild(1)->GetGameObject().Name(), "A");
    b.Display();
    EXPECT_EQ(container->GetTransform().GetChild(1)->GetGameObject().Name(), "B");

    // Zero and non-zero must give the same result: x and y stay, z drops from 9 to 0 and the scale
    // returns to 1.
    for (int far : {0, 5}) {
        a.GetTransform().SetLocalPosition({3, 4, 9});
        a.GetTransform().SetLocalScale({2, 2, 2});
        a.MoveFar(far);
        EXPECT_EQ(a.GetTransform().LocalPosition(), (Engine::Vector3{3, 4, 0}));
        EXPECT_EQ(a.GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    }
}

struct StackCase {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    // Per step: "+X" displays X, "-X" hides X.
    std::vector<std::string> script;
    // Tags of the dialogs that leave the ones beneath them displayed when they open on top.
    std::vector<std::string> overlayable;
    std::vector<std::string> stack;
    // Total over the whole script: a display adds two, hiding a stacked dialog adds one, and
    // hiding a dialog that is not on the stack adds none.
    int signals;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const StackCase& c)
{
    return out << c.name;
}

class StackScripts : public DialogsManagerTest, public testing::WithParamInterface<StackCase> {};

TEST_P(StackScripts, ThePassesLeaveEachDialogInItsState)
{
    const auto& c = GetParam();
    std::map<std::string, TestDialog*> dialogs;
    for (const char* tag : {"A", "B", "C"}) {
        dialogs[tag] = &MakeDialog(tag);
        dialogs[tag]->overlayable = std::find(c.overlayable.begin(), c.overlayable.end(), tag) != c.overlayable.end();
    }
    // Drops whatever making the dialogs raised, so the expected count covers the script alone.
    TakeSignals();
    for (const auto& step : c.script) {
        // The tag follows the sign; a tag outside A, B and C makes at() throw instead of adding a
        // null entry.
        auto* dialog = dialogs.at(step.substr(1));
        if (step[0] == '+')
            dialog->Display();
        else
            dialog->Hide();
    }
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(TakeSignals(), c.signals);
}

// In RestoreThroughOverlayable three displays and one hide give 3 * 2 + 1 = 7 signals. Closing C
// restores B, and since B is overlayable the pass goes on down and restores A too. In
// CoverOverOverlayable the same path is taken the other way, minimising B and then A.
INSTANTIATE_TEST_SUITE_P(
    Cases, StackScripts,
    testing::Values(
        StackCase{"OneDialog", {"+A"}, {}, {"A (Displayed)"}, 2},
        StackCase{"BMinimisesA", {"+A", "+B"}, {}, {"A (Minimized)", "B (Displayed)"}, 4},
        StackCase{"CStopsAtMinimisedA", {"+A", "+B", "+C"}, {}, {"A (Minimized)", "B (Minimized)", "C (Displayed)"}, 6},
        StackCase{"OverlayableBLeavesA", {"+A", "+B"}, {"B"}, {"A (Displayed)", "B (Displayed)"}, 4},
        StackCase{
            "CoverOverOverlayable", {"+A", "+B", "+C"}, {"B"}, {"A (Minimized)", "B (Minimized)", "C (Displayed)"}, 6},
        StackCase{"RedisplayMovesToTop", {"+A", "+B", "+A"}, {}, {"B (Minimized)", "A (Displayed)"}, 6},
        StackCase{"CloseTopRestores", {"+A", "+B", "-B"}, {}, {"A (Restored)"}, 5},
        StackCase{"RestoreThroughOverlayable", {"+A", "+B", "+C", "-C"}, {"B"}, {"A (Restored)", "B (Restored)"}, 7},
        StackCase{"HideNotInStack", {"+A", "-B"}, {}, {"A (Displayed)"}, 2}),
    [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST_F(DialogsManagerTest, AHideAnimatedDialogLeavesAtHidingAndComesOnTop)
{
    auto& a = MakeDialog("A");
    auto& b = MakeDialog("B");
    b.hideAnim = true;
    a.Display();
    b.Display();
    auto watch = b.Hiding().Subscribe([&](Game::IAbstractView&) {});
    // The dialog enters Hiding itself before its animation, as the game dialogs do.
    b.Hide();
    EXPECT_THAT(Stack(), ElementsAre("A (Restored)"));
    // B has left the stack but is still the last sibling, so its hide animation plays above the
    // restored A. No frame is run between Hide and these checks.
    EXPECT_EQ(container->GetTransform().GetChild(1)->GetGameObject().Name(), "B");
}

TEST_F(DialogsManagerTest, TheWorldIsOffWhileAnActiveDialogAsksForIt)
{
    auto world = std::make_shared<Game::AbsentDialogsWorld>();
    Manager().SetWorld(world);
    auto& a = MakeDialog("A");
    auto& hidden = MakeDialog("Hidden");
    hidden.disableWorld = true;
    // Refresh registers the dialog without displaying it, so its wish to switch the world off must
    // not count yet.
    hidden.Refresh();
    a.Display();
    EXPECT_TRUE(world->WorldRenderersEnabled());
    auto& b = MakeDialog("B");
    b.disableWorld = true;
    b.Display();
    EXPECT_FALSE(world->WorldRenderersEnabled());
    b.hideAnim = true;
    // At B's Hiding the rule leaves B out.
    bool atHiding = false;
    auto watch = b.Hiding().Subscribe([&](Game::IAbstractView&) { atHiding = true; });
    b.Hide();
    EXPECT_TRUE(atHiding);
    EXPECT_TRUE(world->WorldRenderersEnabled());
}

TEST_F(DialogsManagerTest, TheQueriesCountVisibleDialogsOfTheStackOnly)
{
    auto& a = MakeDialog("A");
    auto& b = MakeDialog("B");
    EXPECT_EQ(Manager().TopDisplayedDialog(), nullptr);
    a.Display();
    b.Display();
    // A is still on the stack, but B's display minimised it, so it is not counted.
    EXPECT_EQ(Manager().DisplayedDialogsCount(), 1);
    EXPECT_EQ(Manager().TopDisplayedDialog(), &b);
    EXPECT_TRUE(Manager().HasDisplayedDialogs([&](const IAbstractDialog& d) { return &d == &b; }));
    // The predicate would match A, yet the answer is false because A is minimised.
    EXPECT_FALSE(Manager().HasDisplayedDialogs([&](const IAbstractDialog& d) { return &d == &a; }));
    b.Minimize();
    // Minimising B directly does not bring A back, so no visible dialog is left.
    EXPECT_EQ(Manager().TopDisplayedDialog(), nullptr);
    EXPECT_FALSE(Manager().HasDisplayedDialogs());
}

TEST_F(DialogsManagerTest, RegisteringTwiceOrUnregisteringAStrangerWarnsAndChangesNothing)
{
    LogCapture logs;
    auto& a = MakeDialog("A");
    // The refresh already registers A, which makes the explicit call below the second
    // registration.
    a.Refresh();
    Manager().RegisterDialog(&a);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "stop because registeredDialogs already contains dialog:A"));
    auto& b = MakeDialog("B");
    Manager().UnregisterDialog(&b);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "stop because Invalid index:-1, dialog=B"));
    // Null is treated as a caller's error and throws, unlike the two cases above, which log a
    // warning and return.
    EXPECT_THROW(Manager().RegisterDialog(nullptr), Game::ArgumentNullException);
    EXPECT_THROW(Manager().UnregisterDialog(nullptr), Game::ArgumentNullException);
}

TEST_F(DialogsManagerTest, AMinimiseOfADialogThatIgnoresItLogsAndItsRestoreRefreshes)
{
    LogCapture logs;
    auto& a = MakeDialog("A");
    a.ignoreMinimize = true;
    a.Display();
    // Clears the entries of the display, so the journal checked below holds just what follows.
    TakeJournal();
    a.Minimize();
    EXPECT_TRUE(a.IsActiveSelf());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "stop Minimize because IsIgnoreMinimize=True, A"));
    // The ignored minimise left the state at Displayed, so there is nothing to restore and the
    // call turns into a plain refresh.
    a.Restore();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.InternalRefresh"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "Restore -> Refresh, StateType:Displayed, this:A"));
}

TEST_F(DialogsManagerTest, CloseCurrentDialogAsksTheTopAndHidesItOnlyWhenItAgrees)
{
    auto& a = MakeDialog("A");
    auto& b = MakeDialog("B");
    // With an empty stack the call has no dialog to ask and must simply return.
    Manager().CloseCurrentDialog().Forget();
    a.Display();
    b.Display();
    // An answer not yet given keeps the close waiting, so B stays visible until the result is set,
    // and also afterwards when that result is false.
    b.answer = std::make_shared<Engine::TaskCompletionSource<bool>>();
    auto close = Manager().CloseCurrentDialog();
    EXPECT_TRUE(b.IsVisibleState());
    b.answer->TrySetResult(false);
    EXPECT_TRUE(b.IsVisibleState());
    // Without a pending answer B agrees at once, so this close goes through.
    b.answer = nullptr;
    Manager().CloseCurrentDialog().Forget();
    EXPECT_THAT(Stack(), ElementsAre("A (Restored)"));
}

TEST_F(DialogsManagerTest, CloseAllDialogsHidesTopFirst)
{
    auto& a = MakeDialog("A");
    auto& b = MakeDialog("B");
    a.Display();
    b.Display();
    TakeJournal();
    Manager().CloseAllDialogs();
    EXPECT_TRUE(Manager().CurrentDialogs().empty());
    auto journal = TakeJournal();
    auto hidedA = std::find(journal.begin(), journal.end(), "A.Hided");
    auto hidedB = std::find(journal.begin(), journal.end(), "B.Hided");
    // Both iterators point into the same journal, so the smaller one is the earlier entry.
    EXPECT_LT(hidedB, hidedA);
}

TEST_F(DialogsManagerTest, ADialogDestroyedOnTheStackLeavesItAndRestoresTheOneBeneath)
{
    auto& a = MakeDialog("A");
    auto& b = MakeDialog("B");
    a.Display();
    b.Display();
    TakeSignals();
    Engine::Object::Destroy(&b.GetGameObject());
    Frame();
    EXPECT_THAT(Stack(), ElementsAre("A (Restored)"));
    // Destroying the top dialog costs one signal, the same as hiding it.
    EXPECT_EQ(TakeSignals(), 1);
    EXPECT_FALSE(Manager().HasInRegisteredDialogs(&b));
    // Nothing of B is left for the back key to call into.
    Manager().CloseCurrentDialog().Forget();
    EXPECT_TRUE(Manager().CurrentDialogs().empty());
}

TEST_F(DialogsManagerTest, ADialogDestroyedWhileItAnswersIsNotHiddenAfterwards)
{
    auto& a = MakeDialog("A");
    a.Display();
    // The test holds its own reference, so the answer can still be given once the dialog is gone.
    auto answer = std::make_shared<Engine::TaskCompletionSource<bool>>();
    a.answer = answer;
    auto close = Manager().CloseCurrentDialog();
    TakeJournal();
    Engine::Object::Destroy(&a.GetGameObject());
    Frame();
    // Drops what the destruction itself logged; from here a late "yes" must leave no trace, though
    // the waiting close must still complete.
    TakeJournal();
    answer->TrySetResult(true);
    EXPECT_THAT(TakeJournal(), ElementsAre());
    EXPECT_TRUE(close.IsCompleted());
}

TEST_F(DialogsManagerTest, CallbacksThatShrinkTheStackDuringAPassDoNotLeadOutOfIt)
{
    auto& a = MakeDialog("A");
    auto& b = MakeDialog("B");
    auto& c = MakeDialog("C");
    auto& d = MakeDialog("D");
    a.Display();
    // B and C are overlayable, so A, B and C are all displayed when D arrives and the covering
    // pass has three dialogs to go through.
    b.overlayable = true;
    b.Display();
    c.overlayable = true;
    c.Display();
    // Covering: C's minimise hides A and B from its callback.
    auto onC = c.Disabled().Subscribe([&](Game::IAbstractView&) {
        a.Hide();
        b.Hide();
    });
    d.Display();
    EXPECT_THAT(Stack(), ElementsAre("C (Minimized)", "D (Displayed)"));
    onC.Dispose();
    // Restoring: C's restore hides D's neighbour from its callback.
    a.Display();
    // Set after A's display, so that A still covers D then. Displaying D next gives the order C,
    // A, D, and the restoring pass can later go on through A to C.
    a.overlayable = true;
    d.Display();
    // When D is hidden, A is restored first and its callback removes C, the next dialog the pass
    // would reach. A alone remains.
    auto onA = a.Enabled().Subscribe([&](Game::IAbstractView&) { c.Hide(); });
    d.Hide();
    EXPECT_EQ(Manager().CurrentDialogs().size(), 1u);
}

TEST_F(DialogsManagerTest, ClearingTheManagerLetsGoOfEveryRegisteredDialog)
{
    auto& shown = MakeDialog("Shown");
    auto& registered = MakeDialog("Registered");
    shown.Display();
    registered.Refresh();
    auto& old = Manager();
    int oldSignals = 0;
    auto watch = old.DialogsRefreshed().Subscribe([&](const Engine::Unit&) { ++oldSignals; });
    Game::ObjectSingletonsContainer::ClearAll();
    // Displaying one dialog and hiding the other would both signal the old manager if it were
    // still listening to them.
    registered.Display();
    shown.Hide();
    EXPECT_EQ(oldSignals, 0);
}

} // namespace
} // namespace TestSupport
