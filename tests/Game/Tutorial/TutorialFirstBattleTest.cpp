/*
 * Plays the first-battle lesson step by step against a stage that writes each call down as a
 * string, and compares the exact sequence. The stage also feeds the lesson: it hands over a
 * prepared enemy view and car, supplies the random delays, and keeps the cutscene's stop handler
 * and the car's touch event for the test to fire. Simulated time moves through Milliseconds and
 * Frames, so a delay elapses only when a test asks for it. The tests follow the full run, the
 * reminders while the car is untouched, and the release of what was held after Destroy or a
 * failure.
 */
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Game/Presentation/CharacterViewFixture.h"
#include "Game/Tutorial/LessonFakes.h"
#include "Game/Tutorial/Lessons/TutorialFirstBattle.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

namespace TutorialTest {
namespace {

using Game::Position;
using Game::Tutorial::TutorialFirstBattle;
using Presentation = PresentationTest::CharacterViewFixture;
using CharacterView = Game::Presentation::Views::CharacterView;
using Strings = std::vector<std::string>;

class FirstBattleStage final : public RecordingStage<TutorialFirstBattle::Stage> {
public:
    // Returns null because no character is needed: AddEnemyToRoom ignores its argument and answers
    // with the prepared enemyView.
    std::shared_ptr<Game::Character> CreateEnemy(const Game::BattleEnemyModel& entry, Position hex) override
    {
        Note(fmt::format("enemy {0}:{1} stars {2} health {3} at {4},{5}", entry.Kind, entry.Level, entry.Stars,
                         entry.Health ? "set" : "none", hex.X, hex.Y));
        return nullptr;
    }
    Engine::Task<std::shared_ptr<CharacterView>> AddEnemyToRoom(std::shared_ptr<Game::Character>) override
    {
        Note("add enemy");
        return Engine::Task<std::shared_ptr<CharacterView>>::FromResult(enemyView);
    }
    void SetCameraBlocked(bool blocked) override { Note(blocked ? "camera blocked" : "camera free"); }
    void SetFloorMoveBlocked(bool blocked) override { Note(blocked ? "drags blocked" : "drags free"); }
    void RefreshVisibleArrows() override { Note("arrows"); }
    Engine::Transform* Car() override { return car; }
    void SetCarSelection(bool selected) override { Note(selected ? "car selected" : "car plain"); }
    Engine::Subscription OnTouchCar(LessonHandler handler) override { return carTouches.Subscribe(std::move(handler)); }
    void AvatarLookTo(Engine::Vector3 point, bool force) override
    {
        Note(fmt::format("look {0},{1},{2}{3}", point.x, point.y, point.z, force ? " forced" : ""));
    }
    // Hands out the queued draws in order and falls back to the lower bound once they run out.
    // Draws are not checked against the range, so a test must queue values that fit it.
    int RandomRange(int minInclusive, int maxExclusive) override
    {
        Note(fmt::format("random {0}..{1}", minInclusive, maxExclusive));
        const int value = draws.empty() ? minInclusive : draws.front();
        if (!draws.empty()) draws.pop_front();
        return value;
    }
    // The returned task is already complete, but the lesson goes on only when the test calls the
    // stored handler. This lets a test look at the state while the cutscene is still playing.
    Engine::Task<void> RunCutscene(const std::string& name, LessonHandler onStopped) override
    {
        Note("cutscene " + name);
        stopCutscene = std::move(onStopped);
        return Engine::Task<void>::CompletedTask();
    }

    std::shared_ptr<CharacterView> enemyView;
    Engine::Transform* car = nullptr;
    Engine::Event<> carTouches;
    std::deque<int> draws;
    LessonHandler stopCutscene;
};

class TutorialFirstBattleTest : public LessonTestOf<Presentation> {
protected:
    void SetUp() override
    {
        LessonTestOf<Presentation>::SetUp();
        // Stands on the hex where the lesson places the bandit, 4,6, so its facing can be compared
        // with a probe on the same hex.
        stage->enemyView = View("en_bandit_melee", 7, Position{4, 6});
        stage->car = Target("Car");
    }
    // Runs to the car: the hidden enemy, the cutscene and its stop.
    void ToTheCar()
    {
        // Covers the time during which the enemy stays hidden. The frame after it lets the
        // cutscene start and store its stop handler, which must exist before it is called.
        Milliseconds(1000);
        Frames(1);
        stage->stopCutscene();
        Frames(1);
    }
    bool EnemyShown() const { return stage->enemyView->Transform()->GetGameObject().ActiveSelf(); }

    // Declared before the lesson because members are initialised in declaration order and the
    // lesson takes this pointer in its constructor.
    std::shared_ptr<FirstBattleStage> stage = std::make_shared<FirstBattleStage>();
    TutorialFirstBattle lesson{stage};
};

TEST_F(TutorialFirstBattleTest, TheBanditStepsInHiddenThenTheCutsceneThenTheCar)
{
    Engine::Task<bool> run = lesson.Run();
    // A second Run() during the first answers false at once and leaves no entries, so "block"
    // appears a single time below.
    EXPECT_FALSE(lesson.Run().GetResult());
    EXPECT_EQ(stage->Take(), (Strings{"block", "enemy en_bandit_melee:1 stars 0 health none at 4,6", "add enemy"}));
    EXPECT_FALSE(EnemyShown());
    // A probe turned towards hex (0, 2) supplies the expected rotation, which saves working out
    // the angle by hand.
    const auto facing = View("probe", 8, Position{4, 6});
    facing->LookTo(Position{0, 2}, false);
    EXPECT_EQ(stage->enemyView->Transform()->Rotation(), facing->Transform()->Rotation()) << "faces hex (0, 2)";

    // Brackets the hidden time: still hidden at 900 ms, shown by 1100 ms.
    Milliseconds(900);
    EXPECT_FALSE(EnemyShown());
    Milliseconds(200);
    EXPECT_TRUE(EnemyShown());
    EXPECT_EQ(stage->Take(),
              (Strings{"camera blocked", "drags blocked", "block", "cutscene MeetingWithBanditCutscene", "arrows"}));
    stage->stopCutscene();
    EXPECT_EQ(stage->Take(), (Strings{"stage 120", "hide", "arrows"}));

    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"camera blocked", "drags blocked", "car selected", "look 300,4,100",
                                      "say T:tut_my_car 2 3s", "random 4000..8000"}));
    // The touch sends the stage and removes the bubble at once; the camera and the drags are freed
    // on the next frame, when the lesson ends.
    stage->carTouches.Raise();
    EXPECT_EQ(stage->Take(), (Strings{"stage 130", "unsay"}));
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide", "camera free", "drags free", "unsay"}));
    // Longer than the pointer's 5 s and the longest bark delay, just under 8 s, so a timer left
    // running would show itself.
    Milliseconds(9000);
    EXPECT_TRUE(stage->Take().empty()) << "neither the bark nor the car's pointer comes after the end";
    stage->carTouches.Raise();
    EXPECT_TRUE(stage->Take().empty()) << "the car's handler ends with the lesson";
}

TEST_F(TutorialFirstBattleTest, UntilTheCarIsTouchedThePointerAndTheBarksCome)
{
    // Counted from the car's bubble, the first bark comes at 4500 ms, the pointer at 5000 ms and
    // the second bark at 4500 + 7000 = 11500 ms. The steps of 4500, 500 and 6500 below stop at
    // these moments.
    stage->draws = {4500, 7000};
    Engine::Task<bool> run = lesson.Run();
    ToTheCar();
    stage->Take();
    Milliseconds(4500);
    EXPECT_EQ(stage->Take(), (Strings{"say T:tut_faster_in_car 2 2s", "random 4000..8000"}));
    Milliseconds(500);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection3D Car Top 200 45 free ''"}))
        << "the pointer 5 s after the car's bubble, touches free";
    Milliseconds(6500);
    EXPECT_EQ(stage->Take(), (Strings{"say T:tut_faster_in_car 2 2s", "random 4000..8000"}));
    stage->carTouches.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
}

TEST_F(TutorialFirstBattleTest, DestroyedAtTheCarItGivesBackWhatItHeld)
{
    Engine::Task<bool> run = lesson.Run();
    ToTheCar();
    stage->Take();
    lesson.Destroy();
    EXPECT_TRUE(Ended(run, false));
    // Destroy undoes each thing held at the car: the camera, the drags, the selection, the bubble
    // and the pointer.
    EXPECT_EQ(stage->Take(), (Strings{"camera free", "drags free", "car plain", "unsay", "hide"}));
    Milliseconds(9000);
    stage->carTouches.Raise();
    EXPECT_TRUE(stage->Take().empty());
    // Only the cutscene's stage was recorded; the touch raised after Destroy must not complete the
    // lesson.
    EXPECT_EQ(stage->stages, (std::vector<PStage>{PStage_BanditCutsceneEnd}));
}

TEST_F(TutorialFirstBattleTest, ARoomWithoutACarFailsTheLesson)
{
    // Removes the car made in SetUp, so the lesson fails when it reaches that step, after the
    // cutscene.
    stage->car = nullptr;
    Engine::Task<bool> run = lesson.Run();
    ToTheCar();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(TestSupport::ErrorText<Game::NullReferenceException>([&run] { run.GetResult(); }),
              "Not found car of the room");
    stage->Take();
    lesson.Destroy();
    // The camera and the drags were already blocked when the lesson failed, so Destroy still frees
    // them. There is no "car plain" or "unsay", because no car was selected and no bubble shown.
    EXPECT_EQ(stage->Take(), (Strings{"camera free", "drags free", "hide"}));
}

} // namespace
} // namespace TutorialTest
