/*
 * Checks the intro lesson from the entry cutscene through the room's touch objects to the final
 * cutscene, including the exchange of the avatar's view for the story character's view. The fake
 * stage records commands as text and keeps the callbacks for arrival and cutscene end, so the
 * tests decide when a walk or cutscene is over. The touch objects and character views are real
 * ones, which means that actions and barks take game time and the tests must let it pass. Other
 * cases cover a comic that triggers the exchange, a failing action, a missing story view and
 * destruction at different moments.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Game/Presentation/CharacterViewFixture.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Tutorial/LessonFakes.h"
#include "Game/Tutorial/Lessons/TutorialIntro.h"
#include "Support/LogCapture.h"

namespace TutorialTest {
namespace {

using Game::Position;
using Game::Rooms::QuestTouchObject;
using Game::Tutorial::TutorialIntro;
using CharacterView = Game::Presentation::Views::CharacterView;
using Strings = std::vector<std::string>;

class IntroStage final : public RecordingStage<TutorialIntro::Stage> {
public:
    // Worded differently from the "stage" lines so that a stage sent as a request can be told from
    // one that was simply set.
    void SendStageRequest(PStage stage) override { Note(fmt::format("request {0}", static_cast<int>(stage))); }
    void SetFloorBlocked(bool blocked) override { Note(blocked ? "floor blocked" : "floor free"); }
    void SetFloorMoveBlocked(bool blocked) override { Note(blocked ? "drags blocked" : "drags free"); }
    Engine::Task<std::shared_ptr<CharacterView>> CreatePlayerView(std::string kind) override
    {
        Note("make view " + kind);
        // The view is ready immediately. With storyView set to null, the same call plays a view
        // that could not be made.
        return Engine::Task<std::shared_ptr<CharacterView>>::FromResult(storyView);
    }
    void AddTutorialCharacter(std::shared_ptr<CharacterView> view) override { Note("add " + view->Kind()); }
    void KeepOnlyTutorialCharacter(std::shared_ptr<CharacterView> view) override { Note("keep " + view->Kind()); }
    void ClearTutorialCharacters() override { Note("clear characters"); }
    Engine::Subscription OnStartedComics(LessonHandler handler) override
    {
        return comics.Subscribe(std::move(handler));
    }
    std::vector<TutorialIntro::TouchObjectRef> TouchObjects() override { return objects; }
    std::shared_ptr<CharacterView> AvatarView() override { return avatar; }
    void InitAvatar(std::shared_ptr<CharacterView> view) override
    {
        Note("avatar " + view->Kind());
        // Later calls of AvatarView return the new view, so the lesson and the tests both see the
        // exchange.
        avatar = std::move(view);
    }
    void DeactivateAvatar() override { Note("avatar off"); }
    void SetAvatarCustomIdle(const std::string& idle) override { Note("idle " + idle); }
    Engine::Task<bool> MoveAvatar(Position hex, std::function<void()> onArrival) override
    {
        Note(fmt::format("walk {0},{1}", hex.X, hex.Y));
        // The returned task is already complete, but the arrival callback waits until a test calls
        // it. A new walk replaces the stored callback, so `arrival` belongs to the latest walk.
        arrival = std::move(onArrival);
        return Engine::Task<bool>::FromResult(true);
    }
    // A turn to a point is noted without its coordinates; the overload for a hex writes them.
    void AvatarLookTo(Engine::Vector3, bool force) override { Note(force ? "face point forced" : "face point"); }
    void AvatarLookTo(Position hex, bool force) override
    {
        Note(fmt::format("face {0},{1}{2}", hex.X, hex.Y, force ? " forced" : ""));
    }
    void PlayAvatarAnimation(const std::string& name, bool force) override
    {
        Note("play " + name + (force ? " forced" : ""));
    }
    Engine::Subscription OnCancelMove(LessonHandler handler) override
    {
        return cancelMove.Subscribe(std::move(handler));
    }
    Engine::Task<void> RunCutscene(const std::string& name, LessonHandler onStopped) override
    {
        Note("cutscene " + name);
        // The task says only that the cutscene was started. Its end comes when a test calls
        // stopCutscene, which belongs to the latest cutscene.
        stopCutscene = std::move(onStopped);
        return Engine::Task<void>::CompletedTask();
    }

    std::shared_ptr<CharacterView> storyView;
    std::shared_ptr<CharacterView> avatar;
    std::vector<TutorialIntro::TouchObjectRef> objects;
    Engine::Event<> comics;
    Engine::Event<> cancelMove;
    std::function<void()> arrival;
    LessonHandler stopCutscene;
};

// Combines the lesson helpers with the character view fixture, since real views are needed here.
class TutorialIntroTest : public LessonTestOf<PresentationTest::CharacterViewFixture> {
protected:
    void SetUp() override
    {
        LessonTestOf<PresentationTest::CharacterViewFixture>::SetUp();
        // The two views have different kinds, so "avatar ch_onyra" in the record proves that the
        // exchange took place.
        stage->storyView = AnimatedView("ch_onyra");
        stage->avatar = AnimatedView("ch_onyra_no_eclipse");
        // The table must be touched before the lesson can go on; the box is optional. Their
        // different hot points, 2,2 and 5,1, show in the walk lines which one was touched.
        table = AddObject("Table", true, {2, 2});
        box = AddObject("Box", false, {5, 1});
        Frames(1);
    }
    // A view whose model idles in both of the intro's idles.
    std::shared_ptr<CharacterView> AnimatedView(const char* kind)
    {
        Engine::GameObject* object = Engine::GameObject::Create(kind);
        object->AddComponent<Engine::BoxCollider>();
        object->AddComponent<Engine::Animator>();
        // The child carries the name that CharacterView defines for its shoot target point.
        Engine::GameObject::Create(CharacterView::ShootTargetPointName, object->GetTransform());
        auto& animations = *object->AddComponent<Game::Playables::ObjectAnimations>();
        // Both idles are supplied because the lesson switches from the intro's own idle back to
        // the ordinary "idle" at its end.
        for (const char* name : {"idle", TutorialIntro::OnyraIdle}) {
            auto clip = std::make_shared<Engine::AnimationClip>();
            clip->SetLength(0.5f);
            animations.simpleAnimations.emplace_back(name, Game::Playables::AnimationWrapMode::Loop, clip);
        }
        return CharacterView::Create(kind, animations, *container);
    }
    QuestTouchObject* AddObject(const char* kind, bool mustTouch, Position hotPoint)
    {
        auto* object = Engine::GameObject::Create(kind)->AddComponent<QuestTouchObject>();
        object->SetKind(kind);
        object->SetMustTouch(mustTouch);
        object->SetHotPoint(hotPoint);
        object->SetActionType(QuestTouchObject::TypeAction::ShowBark);
        object->SetActionKind(std::string(kind) + "_bark");
        Engine::Transform* speaker = Target("Speaker");
        // Only the first two functions are given, which is what a bark needs: who speaks and how
        // to show it. The other two stay empty, so a test that uses another action must set its
        // own stage.
        object->SetStage({[speaker] { return speaker; },
                          [this, kind](Engine::Transform&, float, const std::string&, float) {
                              // Notes the object's kind in place of the text, position and
                              // duration of the bark.
                              stage->Note(std::string("bark of ") + kind);
                          },
                          {},
                          {}});
        stage->objects.emplace_back(object);
        return object;
    }
    // The entry cutscene stopped, the room's objects waiting.
    void ToTheObjects()
    {
        // A cutscene must have been started before this, because the callback is set by
        // RunCutscene. The frames let the lesson move on to the objects.
        stage->stopCutscene();
        Frames(2);
    }
    // A touch of the object, the walk there, its bark to the end.
    void TouchAndFinish(QuestTouchObject& object)
    {
        object.TouchObject();
        // Valid only after the touch has begun a walk, which stores the callback. The 3000 ms then
        // outlast the object's action, and the two frames let the lesson react to its end.
        stage->arrival();
        Milliseconds(3000);
        Frames(2);
    }
    bool Active(const std::shared_ptr<CharacterView>& view) const
    {
        return view->Transform()->GetGameObject().ActiveSelf();
    }

    std::shared_ptr<IntroStage> stage = std::make_shared<IntroStage>();
    TutorialIntro lesson{stage};
    QuestTouchObject* table = nullptr;
    QuestTouchObject* box = nullptr;
};

// Walks through the whole lesson, touching the optional box before the required table.
TEST_F(TutorialIntroTest, FromTheEntryCutsceneThroughTheObjectsToTheFinalCutscene)
{
    Engine::Task<bool> run = lesson.Run();
    EXPECT_FALSE(lesson.Run().GetResult());
    EXPECT_EQ(stage->Take(), (Strings{"stage 60", "drags blocked", "make view ch_onyra", "add ch_onyra", "block",
                                      "cutscene IntroEnterInRoomCutscene"}));
    // The story view is made and registered at the start but stays switched off until the
    // exchange.
    EXPECT_FALSE(Active(stage->storyView));
    ToTheObjects();
    EXPECT_EQ(stage->Take(), (Strings{"hide", "stage 70", "idle idle_introRoom"}));
    EXPECT_TRUE(table->Blocked() && box->Blocked()) << "the room leaves the objects to the lesson";

    Milliseconds(3000);
    // The idle bark comes once in each 3000 ms while nothing has been touched.
    EXPECT_EQ(stage->Take(), (Strings{"say T:intro_loop_bark 2 2s"}));
    Milliseconds(3000);
    EXPECT_EQ(stage->Take(), (Strings{"say T:intro_loop_bark 2 2s"}));

    box->TouchObject();
    // The touch blocks input and the floor before the walk starts, so the player cannot redirect
    // the avatar on its way.
    EXPECT_EQ(stage->Take(), (Strings{"block", "floor blocked", "stage 80", "walk 5,1"}));
    stage->arrival();
    // All three follow directly from the arrival; no frame is needed.
    EXPECT_EQ(stage->Take(), (Strings{"bark of Box", "face point", "play look_about_introRoom forced"}));
    Milliseconds(3000);
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"hide", "floor free"}));
    EXPECT_FALSE(run.IsCompleted()) << "an object that need not be touched does not end the wait";
    // Twice the bark's interval, so a repeating bark that was still alive would show up here.
    Milliseconds(6000);
    EXPECT_TRUE(stage->Take().empty()) << "the first touch ends the repeating bark";

    TouchAndFinish(*table);
    // The end of the table's action brings the exchange: old avatar off, its character removed
    // from the tutorial set, story view installed. Only then is input given back and taken again
    // for the walk to 3,3. That walk continues on the completed task alone, since no arrival is
    // raised for it.
    EXPECT_EQ(stage->Take(), (Strings{"block", "floor blocked", "stage 80", "walk 2,2", "bark of Table", "face point",
                                      "play look_about_introRoom forced", "avatar off", "keep ch_onyra_no_eclipse",
                                      "avatar ch_onyra", "hide", "floor free", "block", "walk 3,3", "face 3,0 forced",
                                      "hide", "block", "cutscene IntroFinalCutscene"}));
    stage->stopCutscene();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"hide", "request 90", "drags free", "clear characters", "idle idle"}));
    EXPECT_FALSE(table->Blocked() || box->Blocked());
    Frames(2);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->avatar, stage->storyView) << "the avatar keeps the story character's view";
    EXPECT_TRUE(Active(stage->storyView)) << "a table that showed no comic still hands over a view that can play";
    // Stage 80 is listed twice because each of the two touches sets it. The final 90 is missing
    // here, since it goes out as a request.
    EXPECT_EQ(stage->stages,
              (std::vector<PStage>{PStage_IntroStart, PStage_IntroCutsceneEnd, PStage_IntroFirstInteractiveObjectClick,
                                   PStage_IntroFirstInteractiveObjectClick}));
}

// The first comic has a delayed effect: nothing for 14 frames, then the old avatar is switched off
// and the story view on. The avatar itself is not yet replaced, as no "avatar ch_onyra" line
// appears.
TEST_F(TutorialIntroTest, TheFirstComicSwapsInTheStoryCharacterFifteenFramesLater)
{
    Engine::Task<bool> run = lesson.Run();
    stage->Take();
    stage->comics.Raise();
    Frames(14);
    EXPECT_TRUE(stage->Take().empty());
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"avatar off"}));
    EXPECT_TRUE(Active(stage->storyView));
    // A second comic must not start another exchange; 20 frames are longer than the delay.
    stage->comics.Raise();
    Frames(20);
    EXPECT_TRUE(stage->Take().empty()) << "only the first comic";
}

// The table's comic starting a few frames before its action ends: the table swaps the views itself, and the
// swap that comes due afterwards leaves the avatar, now the story view, switched on.
TEST_F(TutorialIntroTest, AComicLateInTheTablesActionSwapsTheViewsOnce)
{
    Engine::Task<bool> run = lesson.Run();
    ToTheObjects();
    table->TouchObject();
    stage->arrival();
    // Brings the table's action close to its end, so that it finishes within the 14 frames after
    // the comic, before the comic's own exchange is due.
    Frames(139);
    stage->comics.Raise();
    Frames(14);
    Strings journal = stage->Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "avatar off"), 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "avatar ch_onyra"), journal.end());
    // The delayed exchange falls into these frames. Switching the avatar off again would now hide
    // the story view, because that has become the avatar.
    Frames(20);
    journal = stage->Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "avatar off"), 0);
    EXPECT_TRUE(Active(stage->storyView));
    EXPECT_EQ(stage->avatar, stage->storyView);
}

// A failing action must not leave the player stuck with blocked input. It is logged, input and
// floor are released, and the lesson goes on to the walk to 3,3.
TEST_F(TutorialIntroTest, AnObjectWhoseActionFailsCountsAsDoneAndGivesTheInputBack)
{
    TestSupport::LogCapture logs;
    table->SetActionType(QuestTouchObject::TypeAction::PlayCutscene);
    // The third function plays the cutscene for the object and reports false, so the action fails
    // without taking any time.
    table->SetStage(
        {{}, {}, [](std::string, std::function<void(bool)>) { return Engine::Task<bool>::FromResult(false); }, {}});
    Engine::Task<bool> run = lesson.Run();
    ToTheObjects();
    stage->Take();
    table->TouchObject();
    stage->arrival();
    Frames(2);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "The action of the quest object Table did not finish"));
    const Strings journal = stage->Take();
    const Strings expectedStart{"block", "floor blocked", "stage 80",   "walk 2,2",
                                "hide",  "floor free",    "face point", "play look_about_introRoom forced",
                                "block", "walk 3,3"};
    // The length is checked first so that the range below stays within the record. Only the first
    // ten entries are compared. Here "hide" and "floor free" come before "face point", since the
    // action is over as soon as it begins.
    ASSERT_GE(journal.size(), expectedStart.size());
    EXPECT_EQ(Strings(journal.begin(), journal.begin() + static_cast<long>(expectedStart.size())), expectedStart);
    EXPECT_FALSE(run.IsCompleted());
}

// The lesson still has to reach its end when the story view cannot be made. An error is logged,
// and neither the comic nor the table may take the avatar's own view away.
TEST_F(TutorialIntroTest, WithoutAStoryViewTheAvatarKeepsItsOwn)
{
    TestSupport::LogCapture logs;
    const auto ownView = stage->avatar;
    stage->storyView = nullptr;
    Engine::Task<bool> run = lesson.Run();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "No view of ch_onyra for the avatar"));
    ToTheObjects();
    stage->comics.Raise();
    TouchAndFinish(*table);
    Frames(20);
    EXPECT_EQ(stage->avatar, ownView);
    stage->stopCutscene();
    Frames(2);
    EXPECT_TRUE(Ended(run, true));
}

// Destroyed during the walk to the box, with drags, floor and input all blocked, the lesson must
// release all three and unblock the objects.
TEST_F(TutorialIntroTest, DestroyedAmongTheObjectsItGivesEverythingBack)
{
    Engine::Task<bool> run = lesson.Run();
    ToTheObjects();
    box->TouchObject();
    stage->Take();
    lesson.Destroy();
    EXPECT_TRUE(Ended(run, false));
    EXPECT_EQ(stage->Take(), (Strings{"drags free", "floor free", "hide"}));
    EXPECT_FALSE(table->Blocked() || box->Blocked());
    // The stage still holds the callback from the interrupted walk. Calling it now must start no
    // bark and leave the box inactive.
    stage->arrival();
    stage->comics.Raise();
    Milliseconds(4000);
    EXPECT_TRUE(stage->Take().empty()) << "no arrival, comic or bark reaches a destroyed lesson";
    EXPECT_FALSE(box->IsActivate());
}

TEST_F(TutorialIntroTest, DestroyedInTheEntryCutsceneItTakesItsBlockerAway)
{
    Engine::Task<bool> run = lesson.Run();
    stage->Take();
    lesson.Destroy();
    EXPECT_TRUE(Ended(run, false));
    // No "floor free" here, unlike in the test before: the floor is blocked only once an object is
    // touched, and the lesson releases just what it has taken.
    EXPECT_EQ(stage->Take(), (Strings{"drags free", "hide"}));
    stage->stopCutscene();
    Frames(2);
    EXPECT_TRUE(stage->Take().empty()) << "a cutscene that stops later reaches no destroyed lesson";
    // Destroy without a Run must record nothing, or an idle lesson could remove an overlay that
    // another one is showing.
    TutorialIntro unused{stage};
    unused.Destroy();
    EXPECT_TRUE(stage->Take().empty()) << "a lesson that never ran leaves the overlay alone";
}

} // namespace
} // namespace TutorialTest
