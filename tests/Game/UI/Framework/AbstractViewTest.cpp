/*
 * Checks the life cycle of a single view: which hooks and events run on display, hide, refresh,
 * stop and destruction, which state results, and how models and event subscriptions are kept
 * between refreshes. Views are built inactive and write their hooks and events into one shared
 * journal, each line starting with the view's tag. A test drives the view and then takes the
 * journal, which also empties it, so a take with no expectation discards the lines of the
 * preparation. Pairs of a starting situation and an operation run from a table; the remaining
 * tests cover rules that need several steps or extra objects.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Support/LogCapture.h"
#include "ViewFixtures.h"

namespace TestSupport {
namespace {

using Game::AbstractViewStateType;
using testing::ElementsAre;

class AbstractViewTest : public RuntimeTest {
protected:
    // A view on an object that has never been active.
    template <class View>
    View& MakeView(const std::string& tag, Engine::Transform* parent = nullptr)
    {
        auto* object = parent ? Engine::GameObject::Create(tag, *parent) : Engine::GameObject::Create(tag);
        // The object goes inactive before the component is added, so the view gets no enable at
        // creation and its first journal line comes from the test's own call. The tag names the
        // object and also prefixes the journal lines.
        object->SetActive(false);
        return *object->AddComponent<View>(journal, tag);
    }
};

TEST_F(AbstractViewTest, AFirstDisplayRunsTheHooksAndEventsInTheirOrder)
{
    auto& view = MakeView<SharedModelView>("v");
    view.Display(std::make_shared<Score>(Score{3}));
    EXPECT_THAT(TakeJournal(),
                ElementsAre("v.OnInitialization(false)", "v.Displaying", "v.InternalRefresh(first)", "v.PreDisplay",
                            "v.OnEnableInternal", "v.Enabled", "v.PostDisplay(true)", "v.Displayed"));
    EXPECT_EQ(view.StateType(), AbstractViewStateType::Displayed);
    EXPECT_EQ(view.CurDisplayRefreshCount(), 1);
    EXPECT_EQ(view.CurrentModel()->value, 3);
    // Start belongs to the frame after the display, not to the display call, so its two lines
    // appear only once a frame has run.
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("v.StartInternal", "v.Started"));

    view.Hide();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("v.Hiding", "v.PreHide", "v.OnDisableInternal", "v.Disabled", "v.PostHide", "v.Hided"));
    EXPECT_EQ(view.StateType(), AbstractViewStateType::Hided);
    // Hiding sets the count back to 0, so it tells the refreshes of the current display and not of
    // the view's whole life.
    EXPECT_EQ(view.CurDisplayRefreshCount(), 0);
}

struct OperationCase {
    // Becomes the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    // Run on a fresh view with a model, before the operation.
    std::vector<std::string> before;
    // One of the words that Run knows, as is each entry of the preparation list.
    std::string operation;
    AbstractViewStateType state;
    // The expected events in order; an empty list means that none of the six events may fire.
    std::vector<std::string> events;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case name and not
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const OperationCase& c)
{
    return out << c.name;
}

class ViewOperationTable : public AbstractViewTest, public testing::WithParamInterface<OperationCase> {
protected:
    // Turns a word of the table into a call. FAIL leaves only this function and needs it to return
    // void; a misspelt word is thus reported as a failure instead of passing as a step that did
    // nothing.
    void Run(SharedModelView& view, Engine::GameObject& parent, const std::string& step)
    {
        if (step == "Display")
            view.Display(true);
        else if (step == "Hide")
            view.Hide();
        else if (step == "Refresh")
            view.Refresh();
        else if (step == "UnsetModel")
            view.UnsetModel();
        else if (step == "Stop")
            view.StopExecutable();
        else if (step == "ParentOff")
            parent.SetActive(false);
        else if (step == "ParentOn")
            parent.SetActive(true);
        else
            FAIL() << step;
    }
};

TEST_P(ViewOperationTable, EachOperationFromEachStartGivesItsStateAndEvents)
{
    const auto& c = GetParam();
    auto* parent = Engine::GameObject::Create("parent");
    // The view sits under a parent so that ParentOff and ParentOn can take it out of the active
    // hierarchy without touching its own active flag.
    auto& view = MakeView<SharedModelView>("v", &parent->GetTransform());
    // The model comes in through a refresh while the object is still inactive, so every case
    // starts with a model but without ever having been displayed.
    view.Refresh(std::make_shared<Score>());
    for (const auto& step : c.before) Run(view, *parent, step);
    TakeJournal();
    Run(view, *parent, c.operation);
    std::vector<std::string> events;
    for (const auto& line : TakeJournal()) {
        // Cuts the tag and the dot: "v.Displaying" becomes "Displaying". The 2 holds only for a
        // tag of one letter.
        const std::string name = line.substr(2);
        // Keeps the six events and drops the hook lines: "v.PostDisplay(true)" becomes
        // "PostDisplay(true)", which equals none of the names.
        if (name == "Displaying" || name == "Displayed" || name == "Hiding" || name == "Hided" || name == "Enabled" ||
            name == "Disabled")
            events.push_back(name);
    }
    EXPECT_EQ(view.StateType(), c.state);
    EXPECT_EQ(events, c.events);
}

// Enabled and Disabled follow the real change of activity, not the operation. HideNeverShown has
// no Disabled because the object was never active, and DisplayAgain has no Enabled because it
// already is. Switching the parent fires no display or hide events; it moves a displayed view to
// Minimized and back to Restored, and leaves a hidden one at Hided.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewOperationTable,
    testing::Values(
        OperationCase{"DisplayFromUnset",
                      {},
                      "Display",
                      AbstractViewStateType::Displayed,
                      {"Displaying", "Enabled", "Displayed"}},
        OperationCase{
            "DisplayAgain", {"Display"}, "Display", AbstractViewStateType::Displayed, {"Displaying", "Displayed"}},
        OperationCase{"HideNeverShown", {}, "Hide", AbstractViewStateType::Hided, {"Hiding", "Hided"}},
        OperationCase{"HideShown", {"Display"}, "Hide", AbstractViewStateType::Hided, {"Hiding", "Disabled", "Hided"}},
        OperationCase{"RefreshHidden", {"Display", "Hide"}, "Refresh", AbstractViewStateType::Hided, {}},
        OperationCase{"ParentOffDisplayed", {"Display"}, "ParentOff", AbstractViewStateType::Minimized, {"Disabled"}},
        OperationCase{
            "ParentOnMinimized", {"Display", "ParentOff"}, "ParentOn", AbstractViewStateType::Restored, {"Enabled"}},
        OperationCase{"ParentOffHided", {"Display", "Hide"}, "ParentOff", AbstractViewStateType::Hided, {}},
        OperationCase{"UnsetKeepsState", {"Display"}, "UnsetModel", AbstractViewStateType::Displayed, {}},
        OperationCase{"StopKeepsState", {"Display"}, "Stop", AbstractViewStateType::Displayed, {}}),
    [](const testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

TEST_F(AbstractViewTest, ARefreshWithoutAnyModelIsRefusedButTheDisplayGoesOn)
{
    LogCapture logs;
    auto& view = MakeView<SharedModelView>("v");
    view.Display();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error,
                              "Cannot Refresh, stop, because no model and default model not supported, \n this:v"));
    EXPECT_EQ(view.StateType(), AbstractViewStateType::Displayed);
    EXPECT_TRUE(view.IsActiveSelf());
    // The refused refresh is not counted, although the display around it went through.
    EXPECT_EQ(view.CurDisplayRefreshCount(), 0);
}

TEST_F(AbstractViewTest, TheDefaultModelIsAskedAtEveryRefreshUntilAModelIsGivenOrUnset)
{
    auto& view = MakeView<SharedModelView>("v");
    view.defaultModel = std::make_shared<Score>(Score{1});
    view.Display();
    view.Refresh();
    // One read for the display and one for the plain refresh. The given model 7 then stops the
    // reads at 2, and after UnsetModel the next refresh makes the third and shows 1 again.
    EXPECT_EQ(view.defaultReads, 2);
    view.Refresh(std::make_shared<Score>(Score{7}));
    view.Refresh();
    EXPECT_EQ(view.defaultReads, 2);
    EXPECT_EQ(view.CurrentModel()->value, 7);
    view.UnsetModel();
    view.Refresh();
    EXPECT_EQ(view.defaultReads, 3);
    EXPECT_EQ(view.CurrentModel()->value, 1);
}

TEST_F(AbstractViewTest, AValueModelIsACopyAndASharedModelIsTheCallersObject)
{
    auto& value = MakeView<ValueModelView>("value");
    Score mine{1};
    value.Display(mine);
    // Changes only the caller's copy. A refresh without an argument still shows 1; the new value
    // arrives when the model is passed again.
    mine.value = 2;
    value.Refresh();
    EXPECT_EQ(value.CurrentModel().value, 1);
    value.Refresh(mine);
    EXPECT_EQ(value.CurrentModel().value, 2);

    auto& shared = MakeView<SharedModelView>("shared");
    auto model = std::make_shared<Score>(Score{1});
    shared.Display(model);
    // Here the view holds the same object, so the change shows at the next refresh without passing
    // the model again.
    model->value = 2;
    shared.Refresh();
    EXPECT_EQ(shared.CurrentModel()->value, 2);
}

TEST_F(AbstractViewTest, ARefusedDisplayChangesNothingButKeepsTheNewModel)
{
    LogCapture logs;
    auto& view = MakeView<SharedModelView>("v");
    view.Display(std::make_shared<Score>(Score{1}));
    // While this error is set a display is refused: the text is logged at the level given here and
    // no hook or event runs.
    view.invalidDisplayError = AbstractViewBase::InvalidDisplayError{Engine::LogType::Warning, "busy"};
    TakeJournal();
    view.Display(std::make_shared<Score>(Score{2}));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "invalidDisplayError:busy"));
    EXPECT_THAT(TakeJournal(), ElementsAre());
    EXPECT_EQ(view.CurrentModel()->value, 1);
    // The refused display left model 2 waiting: the current model stays 1 until a refresh takes
    // the new one over.
    view.Refresh();
    EXPECT_EQ(view.CurrentModel()->value, 2);
}

TEST_F(AbstractViewTest, TheFirstRefreshOfADisplayIsMarkedAndNoCheckerIsEverThere)
{
    auto& view = MakeView<SharedModelView>("v");
    view.Display(std::make_shared<Score>());
    view.Refresh();
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"v.InternalRefresh(first)", "v.InternalRefresh"}));
    EXPECT_EQ(view.LastRefreshFrameNumber(), -1);
    // The call is accepted but has no effect; the flag still reads false.
    view.SetCheckerLogsEnabled(true);
    EXPECT_FALSE(view.CheckerLogsEnabled());
    EXPECT_EQ(view.StateTypeString(), "Displayed");
}

TEST_F(AbstractViewTest, SubscriptionsLiveForOneRefreshAndEndWhenTheObjectIsDisabled)
{
    Engine::Event<> source;
    auto* parent = Engine::GameObject::Create("parent");
    auto& view = MakeView<SharedModelView>("v", &parent->GetTransform());
    view.source = &source;
    view.Display(std::make_shared<Score>());
    view.Refresh();
    // Display and Refresh each subscribed, so a count of 1 shows that a refresh ends the
    // subscriptions of the one before it. Without that the count would be 2.
    EXPECT_EQ(source.HandlerCount(), 1u);
    // Only the parent is switched off, yet the view is disabled with it, and that ends the
    // subscriptions.
    parent->SetActive(false);
    EXPECT_EQ(source.HandlerCount(), 0u);
    parent->SetActive(true);
    // A plain view shows its last binding without live subscriptions until the next refresh.
    EXPECT_EQ(source.HandlerCount(), 0u);
    EXPECT_EQ(view.StateType(), AbstractViewStateType::Restored);
}

TEST_F(AbstractViewTest, DestroyingAHiddenViewEndsWhatItsLastRefreshSubscribed)
{
    Engine::Event<> source;
    auto& view = MakeView<SharedModelView>("v");
    view.source = &source;
    view.Display(std::make_shared<Score>());
    view.Hide();
    // A refresh also subscribes on a hidden view. The object is already inactive, so no later
    // disable can end this subscription and the destruction has to.
    view.Refresh();
    ASSERT_EQ(source.HandlerCount(), 1u);
    TakeJournal();
    Engine::Object::Destroy(&view.GetGameObject());
    // Destroy takes effect with the frame, so the handler count is checked after it.
    Frame();
    EXPECT_EQ(source.HandlerCount(), 0u);
    // A handler that survived would add a line here or reach into a destroyed view; the journal
    // must hold the two destroy lines and nothing else.
    source.Raise();
    EXPECT_THAT(TakeJournal(), ElementsAre("v.OnDestroyInternal", "v.Destroyed"));
}

TEST_F(AbstractViewTest, StoppingWalksTheListedChildrenOnceEvenWhenTheyLeadBack)
{
    auto& parent = MakeView<SharedModelView>("p");
    auto& child = MakeView<SharedModelView>("c");
    auto& grandchild = MakeView<SharedModelView>("g");
    auto& unlisted = MakeView<SharedModelView>("u");
    parent.children = {&child};
    // The links form two loops, p to c to p and c to g to c. Without a record of the views already
    // visited, the walk would never end.
    child.children = {&grandchild, &parent};
    grandchild.children = {&child};
    parent.StopExecutable();
    EXPECT_EQ(parent.stops, 1);
    EXPECT_EQ(child.stops, 1);
    EXPECT_EQ(grandchild.stops, 1);
    EXPECT_EQ(unlisted.stops, 0);
    // The record lasts for one call only, so a second stop reaches the child again and its count
    // becomes 2.
    parent.StopExecutable();
    EXPECT_EQ(child.stops, 2);
}

} // namespace
} // namespace TestSupport
