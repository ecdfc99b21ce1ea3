/*
 * Checks the panel that lists the active quests: which quests get a row, in what order and colour,
 * and how the panel hides and shows itself. The fixture puts a hand-filled quest source behind the
 * game's controllers and builds the panel from the shipped row templates. Tests add quests, then
 * have the rows rebuilt through Refresh or the source's change event and read them back.
 * Animations are driven separately, by ticking the UI group with exact times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/QuestTasks/QuestTask.h"
#include "Game/Rooms/QuestTasks/QuestTasksContoller.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/UI/Dialogs/Quests/QuestsDialogBuild.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"
#include "RoomQuests.h"

namespace TestSupport {
namespace {

using Game::Rooms::GlobalMap::QuestTask;
using Game::Rooms::GlobalMap::QuestTasksContoller;

// Three colours that cannot be confused, so a row's background tells which of the panel's fields
// it was taken from.
const Engine::Color First{1, 0, 0, 1};
const Engine::Color Second{0, 1, 0, 1};
const Engine::Color Third{0, 0, 1, 1};

// Quests whose one task talks to the characters named; the definition's flag makes a main quest.
class QuestTasksTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        // Done before the row templates are loaded, since the rows made from them carry the room's
        // own component types.
        Game::Rooms::RoomsTypes::Register(*runtime);
        quests = std::make_shared<RoomQuests>();
        // In place before the panel starts, because the panel listens to this source for changes.
        Game::GameControllers::SetQuests(quests);
        Engine::GameObject* object = Engine::GameObject::Create("Tasks");
        object->AddComponent<Engine::RectTransform>();
        panel = object->AddComponent<QuestTasksContoller>();
        panel->firstQuestTask = Engine::ObjectTemplate::Load("UI/GlobalMap/QuestTaskFirst");
        panel->simpleQuestTask = Engine::ObjectTemplate::Load("UI/GlobalMap/QuestTask");
        panel->parentTasks = &Engine::GameObject::Create("Rows", object->GetTransform())->GetTransform();
        panel->firstColor = First;
        panel->secondColor = Second;
        panel->thirdColor = Third;
        Engine::GameObject* more = Engine::GameObject::Create("More", object->GetTransform());
        more->AddComponent<Engine::RectTransform>();
        panel->btMore = more->AddComponent<Engine::Button>();
        // Lets the panel start only after its templates, colours and button have been assigned.
        Frame();
    }
    void TearDown() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    // Adds the definition and the active quest with its progress, but does not touch the panel:
    // rows appear only after a Refresh or a change event. Quests stay in the order of the calls,
    // which the tests of row order rely on.
    void Quest(const std::string& kind, std::vector<std::string> talks, bool main = false)
    {
        PQuestInfo& info = quests->infos[kind];
        info.set_kind(kind);
        info.set_mainquest(main);
        PQuestTask* task = info.add_tasksqueue();
        PQuest quest = RoomQuests::Quest(kind, PQuestState_Processed);
        PQuestTaskProgress* progress = quest.add_tasksprogress();
        for (const std::string& talk : talks) {
            task->add_subtasks()->mutable_typesubtask()->mutable_talkwithcharactersubtask()->set_characterkind(talk);
            // One progress entry for each subtask, so that the two lists match by index.
            progress->add_subtasksprogess();
        }
        quests->active.push_back(quest);
    }
    struct Row {
        std::string quest;
        Engine::Color color;
        std::string caption;
    };
    // Copies what the rows show into plain values, from the first row down. The colour is read
    // from the row's model and the caption from its text component.
    std::vector<Row> Rows() const
    {
        std::vector<Row> rows;
        for (int i = 0; i < panel->TaskCount(); ++i) {
            QuestTask* row = panel->GetTask(i);
            rows.push_back({row->CurrentModel()->Quest.kind(), row->CurrentModel()->BgColor, row->caption->GetText()});
        }
        return rows;
    }
    // Advances only the UI group, by exactly the time given and without running a frame. This lets
    // a test stop an animation at a known fraction.
    static void Ui(float seconds)
    {
        Game::TickableManagerSingleton::Component()
            .GetOrCreateGroup(Game::GlobalTickableGroupIds::UI)
            .SimpleTick(seconds);
    }

    std::shared_ptr<RoomQuests> quests;
    QuestTasksContoller* panel = nullptr;
    // Set up with the members, before SetUp loads the row templates from this root.
    ScopedResourcesRoot shipped{ShippedResources()};
};

TEST_F(QuestTasksTest, TheMainQuestComesFirstFakesTakeNoRowAndTheColoursGoRoundByRow)
{
    Quest("a", {"jess"});
    Quest("b", {"police"}, true);
    Quest("fake", {"nobody"});
    Quest("c", {"jess", "police"});
    Quest("d", {"mayor"});
    // Marked after the quest was added, yet before the Refresh that reads it.
    quests->fakes = {"fake"};
    panel->Refresh();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // The main quest b moves ahead of a, and the others keep their order. Colours follow the row
    // number modulo three, so d in row 3 is back at the first. Had the fake quest used up a place,
    // c would be in row 3 and have that colour instead.
    const std::vector<std::pair<std::string, Engine::Color>> expected{
        {"b", First}, {"a", Second}, {"c", Third}, {"d", First}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].quest, expected[i].first);
        EXPECT_EQ(rows[i].color, expected[i].second);
    }
    // One caption gathers all the subtasks of the task, in their order.
    EXPECT_EQ(rows[2].caption, "jess; police");
    // Row 0 comes from the first template and row 1 from the plain one; the object's name tells
    // them apart.
    EXPECT_EQ(panel->GetTask(0)->GetGameObject().Name(), "QuestTaskFirst");
    EXPECT_EQ(panel->GetTask(1)->GetGameObject().Name(), "QuestTask");
    EXPECT_EQ(panel->parentTasks->GetChild(0), &panel->GetTask(0)->GetTransform());
}

TEST_F(QuestTasksTest, AQuestThatCannotBeDrawnTakesNoRowAndIsNamed)
{
    Quest("a", {"jess"});
    // Goes straight into the active list, so no definition exists under this kind.
    quests->active.push_back(RoomQuests::Quest("undefined", PQuestState_Processed));
    Quest("short", {"jess"});
    // The last active quest is the one just added. It keeps its definition but loses the progress
    // of its task, which is enough to make it undrawable.
    quests->active.back().clear_tasksprogress();
    Quest("c", {"police"});
    LogCapture log;
    panel->Refresh();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].quest, "c");
    // Colours count rows, not quests: the two skipped ones leave no gap, so c follows a with the
    // second colour.
    EXPECT_EQ(rows[1].color, Second);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "The quest undefined has no definition"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "The quest short has no definition"));
}

TEST_F(QuestTasksTest, GetTaskIsNoneWithoutRowsAndOutOfRangePastThem)
{
    // An empty list answers null for index 0, whereas a list with one row throws for index 1.
    // Callers can thus ask for the first row without checking the count.
    EXPECT_EQ(panel->GetTask(0), nullptr);
    Quest("a", {"jess"});
    panel->Refresh();
    EXPECT_NE(panel->GetTask(0), nullptr);
    EXPECT_THROW(panel->GetTask(1), Game::ArgumentOutOfRangeException);
}

TEST_F(QuestTasksTest, AChangeOfTheQuestsRebuildsTheRowsButNeverADestroyedPanel)
{
    Quest("a", {"jess"});
    quests->changed.OnNext(Engine::Unit{});
    // No Refresh was called: the event alone rebuilt the rows.
    EXPECT_EQ(panel->TaskCount(), 1);
    Engine::Object::DestroyImmediate(&panel->GetGameObject());
    // The source outlives the panel, so the panel's subscription must have ended with it, or this
    // event would run on a destroyed component.
    EXPECT_NO_THROW(quests->changed.OnNext(Engine::Unit{}));
}

TEST_F(QuestTasksTest, TappingARowReportsItsQuestAndHidesThePanel)
{
    Quest("a", {"jess"});
    panel->Refresh();
    std::vector<std::string> tapped;
    int hides = 0;
    auto tap = panel->OnQuestTap().Subscribe([&](const QuestTask::Model& m) { tapped.push_back(m.Quest.kind()); });
    auto hide = panel->OnHide().Subscribe([&] { ++hides; });
    // Calls the row's handler directly in place of a pointer event. The tap goes from the row
    // through the panel, which reports the quest, hides and remembers the row as selected.
    panel->GetTask(0)->Help();
    EXPECT_EQ(tapped, std::vector<std::string>{"a"});
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(panel->CurrentSelection(), panel->GetTask(0));
}

TEST_F(QuestTasksTest, TheMoreButtonHidesTheListAndOpensTheQuestsDialogOnceTheSceneHasOne)
{
    Quest("a", {"jess"});
    int hides = 0;
    auto hide = panel->OnHide().Subscribe([&] { ++hides; });
    {
        // The inner scope limits the capture to the first click, made while there is no dialog.
        LogCapture log;
        panel->BtMore()->Click();
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no quests dialog"));
    }
    // The list hides even when there is nothing to open, so hides goes up with each click: 1 here,
    // 2 after the next.
    EXPECT_EQ(hides, 1);
    Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    Game::QuestViews::QuestsDialog& dialog = Game::QuestViews::QuestsDialogBuild::Build(canvas.GetTransform());
    // The dialog was built after the panel had started, so it has to be looked up at the click and
    // not kept from the start.
    panel->BtMore()->Click();
    EXPECT_EQ(hides, 2);
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
}

TEST_F(QuestTasksTest, HidingSaysSoAtOnceAndSwitchesOffOnlyAfterTheDuration)
{
    panel->duration = 0.1f;
    // Brings the panel to its shown state without animation, so that the hide below begins at full
    // scale.
    panel->Display(false);
    int hides = 0;
    auto hide = panel->OnHide().Subscribe([&] { ++hides; });
    panel->Hide(true);
    // Listeners hear of the hide when it begins; the object itself stays active until the
    // animation is over.
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    Ui(0.0f); // the animations join the clock
    Ui(0.05f);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    // Halfway through the duration, 0.05 of 0.1 s, the scale has gone from 1 to 0.5.
    EXPECT_NEAR(panel->GetTransform().LocalScale().y, 0.5f, 1e-4f);
    // 0.05 + 0.06 = 0.11 s passes the duration, so the panel is off and rests at its hidden
    // position.
    Ui(0.06f);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->GetComponent<Engine::RectTransform>()->AnchoredPosition(), panel->hidePos);
}

TEST_F(QuestTasksTest, ShowingWithoutAnimationStopsAHideOnTheWay)
{
    panel->Hide(true);
    Ui(0.0f);
    Ui(0.05f);
    // Has to cancel the running hide as well as set the shown state, or the ticks that follow
    // would go on shrinking the panel.
    panel->Display(false);
    Ui(0.2f);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(panel->GetComponent<Engine::RectTransform>()->AnchoredPosition(), panel->displayPos);
}

TEST_F(QuestTasksTest, NoDurationReachesTheEndAtOnce)
{
    // No tick runs in this loop, so the end state has to be there when the call returns. A
    // negative duration is treated like zero.
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        panel->duration = duration;
        panel->Display(true);
        EXPECT_EQ(panel->GetComponent<Engine::RectTransform>()->AnchoredPosition(), panel->displayPos);
        panel->Hide(true);
        EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    }
}

} // namespace
} // namespace TestSupport
