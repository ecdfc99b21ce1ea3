/*
 * Plays the whole arena lesson against a fake stage and compares the calls it makes, in order,
 * with expected journal lines. Each test starts Run, then acts as the player by raising events,
 * clicking tab labels or changing the team count, and steps frames so that the lesson reacts.
 * ToTheTeamTab and ToTheOpponent replay the common path, so a test can begin at the step it is
 * about. The stage is shared by the fixture and the lesson, and Take cuts its journal into the
 * part each check looks at.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Tutorial/LessonFakes.h"
#include "Game/Tutorial/Lessons/TutorialArena.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

namespace TutorialTest {
namespace {

using Game::Tutorial::TutorialArena;
using Part = TutorialArena::ArenaPart;
using Strings = std::vector<std::string>;

// The arena window's own targets and clicks on top of the shared fakes. FakeMapPoints sits
// innermost as it brings the journal that the layers around it write to.
class ArenaStage final
    : public FakeTap<
          FakeConversation<FakeTravel<FakeBattleClock<FakeFinishTutorial<FakeMapPoints<TutorialArena::Stage>>>>>> {
public:
    // A part the test has not set gives null.
    Engine::Transform* ArenaTarget(Part part) override
    {
        const auto found = targets.find(part);
        return found == targets.end() ? nullptr : found->second;
    }
    void ShowRatingTab() override { Note("rating tab"); }
    bool ListenTabLabel(Part tab, LessonHandler handler) override
    {
        // A tab without a target takes no listener, and the false tells the lesson so.
        if (!targets.contains(tab)) return false;
        // As the label keeps it: the lesson's subscription is not asked for.
        labelListeners[tab].push_back(std::move(handler));
        return true;
    }
    void ClickLabel(Part tab)
    {
        // Handlers are never dropped, so a click also reaches those of steps that are already
        // over, and the lesson has to ignore them.
        for (const auto& listener : labelListeners[tab]) listener();
    }
    int FilledTeamPlaces() override { return filled; }
    int OwnedPets() override { return ownedPets; }
    // One opponent only has a button; any other id gives null, as does this one once the test
    // clears the field.
    Engine::Transform* OpponentBattleButton(const std::string& userId) override
    {
        return userId == "arena_tutorial_user_id" ? opponent : nullptr;
    }
    Engine::Subscription OnOpponentBattleClicked(const std::string&, LessonHandler handler) override
    {
        return opponentClicks.Subscribe(std::move(handler));
    }
    Engine::Subscription OnToBattleClicked(LessonHandler handler) override
    {
        return toBattleClicks.Subscribe(std::move(handler));
    }
    Engine::Subscription OnToBattleRefused(LessonHandler handler) override
    {
        return refusals.Subscribe(std::move(handler));
    }
    bool IsBattleRunning() override { return battleRunning; }

    std::map<Part, Engine::Transform*> targets;
    std::map<Part, std::vector<LessonHandler>> labelListeners;
    int filled = 0;
    // More than the five fighters the team step asks for, so by default the number owned does not
    // shorten that step.
    int ownedPets = 8;
    bool battleRunning = false;
    Engine::Transform* opponent = nullptr;
    Engine::Event<> opponentClicks;
    Engine::Event<> toBattleClicks;
    Engine::Event<> refusals;
};

class TutorialArenaTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        stage->AddPoint("arena").label = Target("ArenaLabel");
        // Every part the lesson points at gets an object whose name is what the expected panel
        // lines show.
        for (const auto& [part, name] : std::map<Part, const char*>{{Part::AttackTab, "AttackTab"},
                                                                    {Part::TeamTab, "TeamTab"},
                                                                    {Part::InfoTab, "InfoTab"},
                                                                    {Part::DailyReward, "DailyReward"},
                                                                    {Part::LeagueRewards, "LeagueRewards"},
                                                                    {Part::TeamCandidates, "Candidates"},
                                                                    {Part::RingFrame, "RingFrame"},
                                                                    {Part::ToBattle, "ToBattle"}})
            stage->targets[part] = Target(name);
        stage->opponent = Target("OpponentBattle");
    }
    // The event reaches the handlers at once; the frame after it lets the waiting lesson go on to
    // its next step.
    void Tap()
    {
        stage->taps.Raise();
        Frames(1);
    }
    // From the start through the info tab's messages to the team tab's highlight.
    void ToTheTeamTab()
    {
        Frames(1);
        stage->conversationHidden.Raise();
        Frames(1);
        stage->points.at("arena")->select.Raise();
        Frames(2);
        // One tap for each of the two rating messages, after which the info tab is highlighted.
        Tap();
        Tap();
        stage->ClickLabel(Part::InfoTab);
        Frames(1);
        // One tap each for the daily reward and the league rewards; the second brings up the team
        // tab's panel.
        Tap();
        Tap();
    }
    // From the start to the opponent's battle button, checking each step's panel on the way.
    void ToTheOpponent(Strings& panels)
    {
        ToTheTeamTab();
        stage->ClickLabel(Part::TeamTab);
        Frames(1);
        // Five filled places meet the team step, which ends by itself on the next frame without a
        // click.
        stage->filled = 5;
        Frames(1);
        stage->ClickLabel(Part::AttackTab);
        Frames(1);
        Tap();
        // Taken from the stage's list of panels, which Take does not empty, so it holds every
        // panel since the stage was made, wherever the test cut the journal.
        for (const auto& model : stage->panels) panels.push_back(Describe(model));
    }

    std::shared_ptr<ArenaStage> stage = std::make_shared<ArenaStage>();
    // Declared after the stage because members are built in that order and the lesson is given the
    // stage.
    TutorialArena lesson{stage};
};

TEST_F(TutorialArenaTest, TheEighteenStepsInOrder)
{
    stage->globalMapLoaded = false;
    stage->curtainActive = true;
    Engine::Task<bool> run = lesson.Run();
    // A second Run while the first is under way gives false at once and leaves no line in the
    // journal, as the check below shows.
    EXPECT_FALSE(lesson.Run().GetResult());
    Frames(2);
    EXPECT_TRUE(stage->Take().empty()) << "nothing while the curtain is up";
    stage->curtainActive = false;
    Frames(1);
    EXPECT_EQ(stage->Take(),
              (Strings{"close dialogs", "load global map", "select arena", "talk QCity1_Q8arena/Tutorial"}));

    Strings panels;
    ToTheOpponent(panels);
    EXPECT_EQ(panels, (Strings{
                          "SelectionInWorldCanvas ArenaLabel Bottom 220 135 'T:tutorial_arena_show'",
                          "All - Top 700 45 'T:tutorial_arena_rating_msg1'",
                          "All - Top 700 45 'T:tutorial_arena_rating_msg2'",
                          "Selection InfoTab Top 200 45 'T:tutorial_arena_info_tab'",
                          "Selection DailyReward Bottom 200 -135 'T:tutorial_arena_info_msg1'",
                          "Selection LeagueRewards Bottom 200 135 'T:tutorial_arena_info_msg2'",
                          "Selection TeamTab Top 200 -45 'T:tutorial_arena_team_tab'",
                          "Selection Candidates Bottom 0 -135 'T:tutorial_arena_select_team'",
                          "Selection AttackTab Top 200 -45 'T:tutorial_arena_attack_tab'",
                          "Selection RingFrame Bottom 200 135 'T:tutorial_arena_attack_msg'",
                          "Selection OpponentBattle Bottom 200 135 'T:tutorial_arena_enemy_select'",
                      }));
    // Drops the lines already checked through the panels, so the next check starts at the
    // opponent's click.
    stage->Take();

    stage->opponentClicks.Raise();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"block"}));
    // The next panel comes only after a delay, during which touches stay blocked. 420 ms makes 22
    // frames, or 0.44 s.
    Milliseconds(420);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection ToBattle Top 200 45 'T:tutorial_arena_enemy_select2'"}));
    stage->toBattleClicks.Raise();
    Frames(2);
    // Both flags are set together: the lesson has left the arena window and now waits for the
    // battle itself.
    stage->roomMapActive = true;
    stage->battleRunning = true;
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"block"}));
    // Game time: 2.5 s after the battle is running.
    Frames(120);
    EXPECT_TRUE(stage->Take().empty());
    // The 120 frames above make 2.4 s, short of the delay, so the journal was empty; six more
    // bring it to 2.52 s and the last message appears.
    Frames(6);
    EXPECT_EQ(stage->Take(), (Strings{"panel All - Top 400 45 'T:tutorial_arena_last_msg'", "pause", "tap on"}));
    // Holds the request open, so the lines after the tap end with it. The clock has to be running
    // and the panel hidden before the request is sent, since the answer may take long.
    stage->answered = false;
    Tap();
    EXPECT_EQ(stage->Take(), (Strings{"tap off", "resume", "hide", "finish tutorial 4"}));
    EXPECT_FALSE(stage->paused) << "paused only until the tap";
    stage->answered = true;
    Frames(3);
    EXPECT_TRUE(Ended(run, true));
    // The second hide belongs to the end of the lesson, after the answer.
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
    // This lesson sets no tutorial stage; its end is reported by the finish request alone.
    EXPECT_TRUE(stage->stages.empty());
}

// The fake map counts as loaded from the start and the curtain is down, so Run gets as far as the
// conversation before it returns and no frame is needed.
TEST_F(TutorialArenaTest, AnAlreadyLoadedGlobalMapOnlyClosesTheDialogs)
{
    Engine::Task<bool> run = lesson.Run();
    EXPECT_EQ(stage->Take(), (Strings{"close dialogs", "select arena", "talk QCity1_Q8arena/Tutorial"}));
    // Destroy ends a waiting lesson with false, again without a frame.
    lesson.Destroy();
    EXPECT_TRUE(Ended(run, false));
}

TEST_F(TutorialArenaTest, APassedTabLabelEndsNoLaterStepAndAFullTeamEndsItsStepAtOnce)
{
    // More than five also counts as full.
    stage->filled = 6;
    Engine::Task<bool> run = lesson.Run();
    ToTheTeamTab();
    stage->Take();
    // The info tab's label again: the team step still waits for its own.
    stage->ClickLabel(Part::InfoTab);
    Frames(3);
    EXPECT_TRUE(stage->Take().empty());
    stage->ClickLabel(Part::TeamTab);
    Frames(1);
    // Both panels come in the same frame: the candidates are shown, the team is found full and the
    // lesson goes straight on to the attack tab.
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection Candidates Bottom 0 -135 'T:tutorial_arena_select_team'",
                                      "panel Selection AttackTab Top 200 -45 'T:tutorial_arena_attack_tab'"}));
    lesson.Destroy();
}

// The team step asks for five fighters; a player who owns fewer goes on once all of them are in the team.
TEST_F(TutorialArenaTest, AFewPetsFillTheTeamWhenAllAreInIt)
{
    // With two pets owned, two filled places are enough; waiting for five would hold this player
    // here for good.
    stage->ownedPets = 2;
    Engine::Task<bool> run = lesson.Run();
    ToTheTeamTab();
    stage->ClickLabel(Part::TeamTab);
    Frames(1);
    stage->Take();
    stage->filled = 1;
    Frames(2);
    EXPECT_TRUE(stage->Take().empty()) << "one of the two pets is not in the team yet";
    stage->filled = 2;
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection AttackTab Top 200 -45 'T:tutorial_arena_attack_tab'"}));
    lesson.Destroy();
}

// The refusal is raised before the click in the same frame and decides the outcome: no pause, no
// last message and no finish request follow.
TEST_F(TutorialArenaTest, ARefusedBattleHidesTheOverlayAndEndsFalse)
{
    Engine::Task<bool> run = lesson.Run();
    Strings panels;
    ToTheOpponent(panels);
    stage->opponentClicks.Raise();
    Milliseconds(420);
    stage->Take();
    stage->refusals.Raise();
    stage->toBattleClicks.Raise();
    Frames(2);
    EXPECT_TRUE(Ended(run, false));
    EXPECT_EQ(stage->Take(), (Strings{"block", "hide"}));
}

// The first case faults inside Run, before any frame. The second needs the whole path, because the
// opponent's row is looked up only at its own step.
TEST_F(TutorialArenaTest, MissingTargetsFailTheLessonNamingThem)
{
    struct Case {
        const char* name;
        bool point;
        bool opponent;
        const char* error;
    };
    for (const Case& c : {Case{"no arena point", false, true, "Not fount point for arena"},
                          Case{"no tutorial opponent", true, false, "Not found arena row arena_tutorial_user_id"}}) {
        SCOPED_TRACE(c.name);
        if (!c.point) stage->points.clear();
        if (!c.opponent) stage->opponent = nullptr;
        // A fresh lesson for each case over the shared stage; the fixture's own lesson is not run
        // here.
        TutorialArena arena{stage};
        Engine::Task<bool> run = arena.Run();
        // The path raises the arena point's event, so it can be walked only when that point
        // exists.
        if (c.point) {
            Strings panels;
            ToTheOpponent(panels);
        }
        ASSERT_TRUE(run.IsFaulted());
        EXPECT_EQ(TestSupport::ErrorText<Game::NullReferenceException>([&run] { run.GetResult(); }), c.error);
        // Puts back what the case took away, so that the next one lacks only its own target.
        stage->opponent = Target("OpponentBattle");
        stage->AddPoint("arena").label = Target("ArenaLabel");
    }
}

} // namespace
} // namespace TutorialTest
