/*
 * Runs two tutorial lessons against fake stages that write the lessons' calls into a journal of
 * strings. A test starts a lesson with Run, carries it on with frames, milliseconds and raised
 * events, and compares what Take returns with the expected strings. Take also empties the journal,
 * so a comparison covers what was written since the one before. The lesson and the fixture share
 * the stage, which lets a test change its fields while the lesson waits on them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Tutorial/Lessons/TutorialGlobalMap.h"
#include "Game/Tutorial/Lessons/TutorialGoToLocationFromQuest.h"
#include "Game/Tutorial/LessonFakes.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

namespace TutorialTest {
namespace {

using Game::Tutorial::TutorialGlobalMap;
using Game::Tutorial::TutorialGoToLocationFromQuest;
using Strings = std::vector<std::string>;

class GlobalMapStage final : public FakeMapPoints<TutorialGlobalMap::Stage> {
public:
    void SetFloorLayerActive(bool active) override { Note(active ? "floor on" : "floor off"); }
    Engine::Transform* QuestTaskRow(int index) override
    {
        // The index is noted before the row is handed back, so a lookup that gives null leaves its
        // entry too.
        Note("row " + std::to_string(index));
        return row;
    }
    Engine::Subscription OnQuestTap(LessonHandler handler) override { return questTaps.Subscribe(std::move(handler)); }

    // Null plays the empty quest list; the fixture's SetUp puts a target here.
    Engine::Transform* row = nullptr;
    Engine::Event<> questTaps;
};

class GoToLocationStage final : public FakeMapPoints<TutorialGoToLocationFromQuest::Stage> {
public:
    std::string CurrentMap() override { return currentMap; }
    Engine::Transform* MainQuestHelpButton() override { return help; }
    Engine::Subscription OnMainQuestHelpClicked(LessonHandler handler) override
    {
        return helpClicks.Subscribe(std::move(handler));
    }
    // These two getters write nothing to the journal, so polling them while waiting does not
    // change the expected strings.
    bool IsGlobalMapLoaded() override { return globalMapLoaded; }
    bool IsRoomMapActive() override { return roomMapActive; }

    // The location on which the lesson does its work; with city1_loc1 it ends at once.
    std::string currentMap = "city1_loc2";
    Engine::Transform* help = nullptr;
    Engine::Event<> helpClicks;
    bool globalMapLoaded = false;
    bool roomMapActive = false;
};

class TutorialGlobalMapTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        stage->questButton = Target("QuestsButton");
        stage->row = Target("Row0");
        auto& point = stage->AddPoint("city1_loc2");
        point.label = Target("Label");
        point.elements["city1_loc2"] = Target("Element");
    }

    std::shared_ptr<GlobalMapStage> stage = std::make_shared<GlobalMapStage>();
    // Declared after stage, because members are initialised in the order of their declaration and
    // the lesson takes the pointer.
    TutorialGlobalMap lesson{stage};
};

TEST_F(TutorialGlobalMapTest, FromTheQuestsButtonToTheQuestRowToTheLocationLabel)
{
    // Holds the lesson at its first wait: four frames pass and "block" is still the only entry.
    stage->hudShowed = false;
    Engine::Task<bool> run = lesson.Run();
    Frames(4);
    EXPECT_EQ(stage->Take(), (Strings{"block"})) << "waits, all blocked, for the HUD's show animation";
    stage->hudShowed = true;
    Frames(1);
    EXPECT_EQ(stage->Take(),
              (Strings{"enable quests", "panel Selection QuestsButton Top 200 45 'T:tutorial_quest_bt'"}));

    // The handler runs inside Raise, so "stage 140" is in the journal before another frame; the
    // block and the floor follow with the next one.
    stage->questClicks.Raise();
    EXPECT_EQ(stage->Take(), (Strings{"stage 140"}));
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"block", "floor off"}));
    Milliseconds(300);
    Frames(3);
    EXPECT_EQ(stage->Take(), (Strings{"row 0", "panel Selection Row0 Top 200 45 'T:tutorial_select_task'"}));

    stage->questTaps.Raise();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"stage 150", "hide"}));
    Milliseconds(200);
    Frames(1);
    EXPECT_EQ(stage->Take(),
              (Strings{"panel SelectionInWorldCanvas Label Bottom 200 -135 'T:tutorial_touch_label_location'"}));
    // Tapping the point ends the lesson with true, and the floor layer switched off after the
    // first click comes back on.
    stage->points.at("city1_loc2")->select.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide", "floor on"}));
    stage->questClicks.Raise();
    stage->questTaps.Raise();
    EXPECT_TRUE(stage->Take().empty()) << "no handler outlives the lesson";
}

TEST_F(TutorialGlobalMapTest, AnEmptyQuestListGoesStraightToTheLabelOfTheMapButtonWithSeveralMaps)
{
    // With no row there is nothing to tap, so the lesson passes over that wait. It still reports
    // the second stage, as the check of stages below shows.
    stage->row = nullptr;
    // Two maps move the highlight from the point's label to its element.
    stage->points.at("city1_loc2")->countMaps = 2;
    Engine::Task<bool> run = lesson.Run();
    Frames(3);
    stage->questClicks.Raise();
    // The same two pauses as in the full walk: 300 before the row is looked up, 200 before the
    // label is shown.
    Milliseconds(300);
    Milliseconds(200);
    Frames(4);
    const Strings journal = stage->Take();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "panel SelectionInWorldCanvas Element Bottom 200 -135 'T:tutorial_touch_label_location'");
    EXPECT_EQ(stage->stages,
              (std::vector<PStage>{PStage_MapTutorialMissionsButtonClick, PStage_MapTutorialMissionsListClick}));
    EXPECT_FALSE(run.IsCompleted());
}

TEST_F(TutorialGlobalMapTest, AMissingPointFailsTheLessonAndDestroyGivesTheFloorBack)
{
    // The point is looked up only near the end, so the lesson gets past the quests button before
    // it fails.
    stage->points.clear();
    stage->row = nullptr;
    Engine::Task<bool> run = lesson.Run();
    Frames(3);
    stage->questClicks.Raise();
    Milliseconds(1000);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(TestSupport::ErrorText<Game::NullReferenceException>([&run] { run.GetResult(); }),
              "Not fount point for city1_loc2");
    EXPECT_FALSE(lesson.Run().GetResult()) << "a failed lesson stays flagged until it is destroyed";
    // Drops the entries of the failed run, so the next Take holds only what Destroy writes.
    stage->Take();
    lesson.Destroy();
    EXPECT_EQ(stage->Take(), (Strings{"hide", "floor on"}));
}

class TutorialGoToLocationTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        stage->questButton = Target("QuestsButton");
        stage->help = Target("Help");
        // The point and its element have different keys here, and the error text of the failing
        // case below names both.
        auto& point = stage->AddPoint("point1_loc3");
        point.label = Target("Label");
        point.elements["city1_loc3_1"] = Target("Element");
    }
    // Runs to the location label: the quests button, the help button and the global map's load.
    void ToTheLabel()
    {
        // Run must have been called before, with globalMapLoaded still false. Each click comes
        // after the frames that bring the lesson to its wait for it.
        Frames(3);
        stage->questClicks.Raise();
        Milliseconds(500);
        Frames(1);
        stage->helpClicks.Raise();
        Frames(2);
        stage->globalMapLoaded = true;
        Milliseconds(1000);
        Frames(2);
    }

    std::shared_ptr<GoToLocationStage> stage = std::make_shared<GoToLocationStage>();
    TutorialGoToLocationFromQuest lesson{stage};
};

TEST_F(TutorialGoToLocationTest, AnyOtherLocationFinishesAtOnceShowingNothing)
{
    stage->currentMap = "city1_loc1";
    Engine::Task<bool> run = lesson.Run();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
}

TEST_F(TutorialGoToLocationTest, FromTheQuestToTheNextLocation)
{
    Engine::Task<bool> run = lesson.Run();
    // A second Run during the first gives false at once and writes nothing: the next Take holds a
    // single set of entries.
    EXPECT_FALSE(lesson.Run().GetResult());
    Frames(3);
    EXPECT_EQ(stage->Take(), (Strings{"block", "enable quests", "panel Selection QuestsButton Top 500 45 ''"}));
    stage->questClicks.Raise();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"stage 200"}));
    Milliseconds(500);
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection Help Top 500 45 ''"}));
    stage->helpClicks.Raise();
    Frames(3);
    EXPECT_EQ(stage->Take(), (Strings{"stage 210", "block"})) << "waits for the global map";
    stage->globalMapLoaded = true;
    Milliseconds(1000);
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"hide", "panel SelectionInWorldCanvas Label Top 450 45 ''"}));
    stage->points.at("point1_loc3")->select.Raise();
    Frames(3);
    EXPECT_EQ(stage->Take(), (Strings{"stage 220", "block"})) << "waits for the location's rooms";
    stage->roomMapActive = true;
    Frames(2);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
}

// The count of maps picks the target: 1 gives the label, 3 gives the element. The element is
// required even when the label is shown, so the case with one map and no element fails.
TEST_F(TutorialGoToLocationTest, TheLabelsMapButtonMustBeThereWhateverTheCountOfMaps)
{
    struct Case {
        int countMaps;
        bool withElement;
        std::string expected;
    };
    for (const Case& c : {Case{1, true, "panel SelectionInWorldCanvas Label Top 450 45 ''"},
                          Case{3, true, "panel SelectionInWorldCanvas Element Top 450 45 ''"},
                          Case{1, false, "Not found element for point1_loc3 by name city1_loc3_1"}}) {
        SCOPED_TRACE(c.expected);
        // A new lesson for each case, on the fixture's one stage, so no flag of an earlier run can
        // make Run return false.
        TutorialGoToLocationFromQuest fresh{stage};
        auto& point = *stage->points.at("point1_loc3");
        point.countMaps = c.countMaps;
        if (!c.withElement) point.elements.clear();
        // ToTheLabel left it true in the case before; reset, it makes the lesson wait for the map
        // again.
        stage->globalMapLoaded = false;
        Engine::Task<bool> run = fresh.Run();
        ToTheLabel();
        if (c.withElement) {
            // Only the last entry counts, as the journal also holds the steps on the way to the
            // label.
            EXPECT_EQ(stage->Take().back(), c.expected);
            EXPECT_FALSE(run.IsCompleted());
        } else {
            ASSERT_TRUE(run.IsFaulted());
            EXPECT_EQ(TestSupport::ErrorText<Game::NullReferenceException>([&run] { run.GetResult(); }), c.expected);
        }
        // Ends the run that still waits at the label, or clears the failed one, before the next
        // case uses the stage.
        fresh.Destroy();
    }
}

} // namespace
} // namespace TutorialTest
