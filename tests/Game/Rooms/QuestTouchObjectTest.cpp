/*
 * Checks an object in a room that carries a touch icon and performs one action, either a spoken
 * line or a cutscene. The fixture gives the object a stage of recorders in place of the real
 * speech, cutscene and overlay, so a test sees each request and decides itself when a cutscene
 * stops. Make sets up the object, ActivateAction starts its action, and Seconds moves time in
 * small frames. An object finishes at most once; a failed start or its destruction must not count
 * as finishing.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/Global/Translator.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "RoomSceneFixture.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Rooms::QuestTouchObject;

constexpr int UiGroup = static_cast<int>(Game::GlobalTickableGroupIds::UI);

// A quest object in the room's scene whose actions speak, run cutscenes and hide the overlay through recorders.
class QuestTouchObjectTest : public RoomSceneTest {
protected:
    // The arguments of one request to speak, kept for comparison.
    struct Speech {
        Engine::Transform* target;
        float height;
        std::string text;
        float seconds;
    };

    void SetUp() override
    {
        RoomSceneTest::SetUp();
        // The language is fixed because the tests compare translated text: rs_gold reads "Монеты"
        // in it.
        Game::Translator::Singleton().Init("RU");
        avatar = &Engine::GameObject::Create("Avatar")->GetTransform();
    }

    void TearDown() override
    {
        // What the cutscene was handed holds the object: it goes before the scene does.
        stopCutscene = nullptr;
        // Ends the listening while the object it belongs to still exists.
        finished.Dispose();
        RoomSceneTest::TearDown();
    }

    // Builds the object, hands it the stage before its first frame and starts counting its
    // finishes. Calling it again points object, finishes and finished at the new one, so a test
    // must be done with the earlier object's counter by then.
    QuestTouchObject& Make(QuestTouchObject::TypeAction type, const std::string& actionKind)
    {
        object = Engine::GameObject::Create("Table");
        auto* quest = object->AddComponent<QuestTouchObject>();
        quest->SetActionType(type);
        quest->SetActionKind(actionKind);
        QuestTouchObject::Stage stage;
        // Reads the member when asked, not when the stage is made, so a test can take the avatar
        // away after Make.
        stage.avatar = [this] { return avatar; };
        stage.speak = [this](Engine::Transform& target, float height, const std::string& text, float seconds) {
            speeches.push_back({&target, height, text, seconds});
        };
        stage.runCutscene = [this](std::string name, std::function<void(bool)> onStopped) {
            cutscenes.push_back(name);
            // Keeps the callback instead of calling it: the cutscene lasts until the test calls
            // stopCutscene. A later run replaces the callback of an earlier one.
            stopCutscene = std::move(onStopped);
            return Started(cutsceneStarts);
        };
        stage.hideOverlay = [this] { ++overlayHides; };
        quest->SetStage(std::move(stage));
        // The icon is made during this frame, which is why tests can ask for it straight after
        // Make.
        Frame();
        // A fresh counter for each object. The handler holds its own pointer to it, so an event
        // from an earlier object could not be counted for a later one.
        finishes = std::make_shared<int>(0);
        finished = quest->OnFinishAction().Subscribe([count = finishes](QuestTouchObject&) { ++*count; });
        return *quest;
    }

    // Has nothing to wait for, so the answer is there at once. The value is a parameter, which the
    // coroutine copies into its own state.
    static Engine::Task<bool> Started(bool value) { co_return value; }

    void Seconds(float seconds)
    {
        // Steps of 0.02 s, so 0.1 s is five frames. The small margin keeps rounding in the sum
        // from adding a sixth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) Frame(0.02f);
    }

    // The icon grows and shrinks by its height: 0 is flat, 1 is full size.
    static float IconY(const QuestTouchObject& quest) { return quest.Icon()->GetTransform().LocalScale().y; }

    Engine::GameObject* object = nullptr;
    Engine::Transform* avatar = nullptr;
    std::vector<Speech> speeches;
    std::vector<std::string> cutscenes;
    std::function<void(bool)> stopCutscene;
    bool cutsceneStarts = true;
    int overlayHides = 0;
    std::shared_ptr<int> finishes;
    Engine::Subscription finished;
};

TEST_F(QuestTouchObjectTest, TheIconHangsAboveHiddenAndGrowsInAndShrinksOutOnTheUiClock)
{
    QuestTouchObject& quest = Make(QuestTouchObject::TypeAction::ShowBark, "rs_gold");
    Engine::GameObject* icon = quest.Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetTransform().Parent(), &object->GetTransform());
    EXPECT_EQ(icon->GetTransform().LocalPosition(), (Engine::Vector3{0.0f, 1.0f, 0.0f}));
    EXPECT_NEAR(icon->GetTransform().EulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(icon->GetTransform().EulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FALSE(icon->ActiveSelf());

    auto& ticks = Game::TickableManagerSingleton::Component();
    // Pausing only this group shows which clock the icon follows, because the frames themselves go
    // on.
    ticks.SetGroupPaused(UiGroup, true);
    quest.ShowIcon();
    EXPECT_TRUE(icon->ActiveSelf());
    // Twice the quarter second that growing takes, so any growth would show here.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(IconY(quest), 0.0f) << "a paused UI group holds the icon flat";
    ticks.SetGroupPaused(UiGroup, false);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(IconY(quest), 1.0f) << "4 a second: grown in a quarter second";

    quest.HideIcon(true);
    // The animated hide has not changed anything yet; the shrinking begins with the next frames.
    EXPECT_FLOAT_EQ(IconY(quest), 1.0f);
    // At 5 a second about half the height is left after 0.1 s. The checks only ask for a value
    // between the ends.
    Seconds(0.1f);
    EXPECT_GT(IconY(quest), 0.0f);
    EXPECT_LT(IconY(quest), 1.0f);
    EXPECT_TRUE(icon->ActiveSelf());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(IconY(quest), 0.0f) << "5 a second: gone in a fifth of a second";
    // Once flat, an icon hidden with animation is switched off, unlike one hidden at once further
    // below.
    EXPECT_FALSE(icon->ActiveSelf());

    quest.ShowIcon();
    // Interrupts the growth at about 0.4, so the hide meets an animation still under way.
    Seconds(0.1f);
    quest.HideIcon(false);
    // Time enough to grow fully if the earlier animation had not been stopped.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(IconY(quest), 0.0f) << "the growing stopped";
    EXPECT_TRUE(icon->ActiveSelf()) << "hidden at once, the icon stays active";
}

TEST_F(QuestTouchObjectTest, WithoutItsTemplateOrACameraTheObjectHasNoIconAndSaysSo)
{
    // The order matters: the second pass destroys the main camera, which nothing brings back,
    // while the first pass needs only another resources root.
    for (const bool noTemplate : {true, false}) {
        SCOPED_TRACE(noTemplate ? "no template" : "no camera");
        const std::filesystem::path empty = std::filesystem::temp_directory_path() / "hm_no_icon_resources";
        std::filesystem::create_directories(empty);
        std::optional<ScopedResourcesRoot> nothing;
        // The empty root lasts for this pass alone, as the optional ends with the loop's body. The
        // second pass finds the template again and lacks just the camera.
        if (noTemplate) nothing.emplace(empty);
        if (!noTemplate) Engine::Object::DestroyImmediate(&Engine::Camera::Main()->GetGameObject());
        LogCapture log;
        QuestTouchObject& quest = Make(QuestTouchObject::TypeAction::ShowBark, "rs_gold");
        EXPECT_EQ(quest.Icon(), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, noTemplate ? "IconQuestTouch" : "no main camera"));
        // Both calls must do nothing when there is no icon; the child count below shows that none
        // was made belatedly.
        quest.ShowIcon();
        quest.HideIcon(true);
        EXPECT_EQ(object->GetTransform().ChildCount(), 0u);
    }
}

TEST_F(QuestTouchObjectTest, ABarkSpeaksOverTheAvatarAndFinishesTheObjectThreeSecondsLater)
{
    QuestTouchObject& quest = Make(QuestTouchObject::TypeAction::ShowBark, "rs_gold");
    int touches = 0;
    auto touched = quest.OnTouchQuestObject().Subscribe([&](QuestTouchObject&) { ++touches; });
    quest.ShowIcon();
    Seconds(0.3f);

    // The line is spoken within this call, before any frame passes, so the recorder can be checked
    // at once.
    Engine::Task<void> action = quest.ActivateAction();
    ASSERT_EQ(speeches.size(), 1u);
    EXPECT_EQ(speeches[0].target, avatar);
    EXPECT_FLOAT_EQ(speeches[0].height, 2.0f);
    EXPECT_EQ(speeches[0].text, "Монеты");
    EXPECT_FLOAT_EQ(speeches[0].seconds, 3.0f);

    // Just short of the three seconds for which the line is shown; the icon's shrinking takes only
    // 0.2 s of them.
    Seconds(2.9f);
    EXPECT_FALSE(action.IsCompleted());
    EXPECT_FALSE(quest.IsActivate());
    EXPECT_FALSE(quest.Icon()->ActiveSelf()) << "the icon went when the action began";
    Engine::PointerEventData click;
    quest.OnPointerClick(click);
    EXPECT_EQ(touches, 1) << "still touchable while it speaks";
    // Its task is complete at once while the first one is still waiting, so the caller of a
    // repeated start is not held up.
    Engine::Task<void> second = quest.ActivateAction();
    EXPECT_TRUE(second.IsCompleted()) << "a second start while it runs does nothing";

    // 2.9 + 0.2 = 3.1 s, now past the end of the bark.
    Seconds(0.2f);
    EXPECT_TRUE(action.IsCompleted());
    EXPECT_TRUE(quest.IsActivate());
    EXPECT_EQ(*finishes, 1);
    EXPECT_EQ(speeches.size(), 1u);

    quest.OnPointerClick(click);
    EXPECT_EQ(touches, 1) << "done for good";
    EXPECT_TRUE(quest.ActivateAction().IsCompleted());
    // Longer than a whole bark, so a second one started by mistake would have been spoken and
    // finished by now.
    Seconds(3.2f);
    EXPECT_EQ(speeches.size(), 1u);
    EXPECT_EQ(*finishes, 1);
}

TEST_F(QuestTouchObjectTest, ACutsceneFinishesTheObjectAtItsStopWithTheOverlayAlreadyHidden)
{
    QuestTouchObject& quest = Make(QuestTouchObject::TypeAction::PlayCutscene, "cs_table");
    // Starts at -1 to tell an event that never came from one that came before the overlay was
    // hidden, which would leave 0.
    int hidesAtFinish = -1;
    auto order = quest.OnFinishAction().Subscribe([&](QuestTouchObject&) { hidesAtFinish = overlayHides; });
    Engine::Task<void> action = quest.ActivateAction();
    EXPECT_EQ(cutscenes, (std::vector<std::string>{"cs_table"}));
    // Unlike a bark, a cutscene has no time limit: only its stop ends the action.
    Seconds(5.0f);
    EXPECT_FALSE(action.IsCompleted());
    EXPECT_FALSE(quest.IsActivate());

    stopCutscene(true);
    // The overlay was hidden once by the time the finish was announced, so listeners find it gone.
    EXPECT_EQ(hidesAtFinish, 1);
    EXPECT_TRUE(quest.IsActivate());
    // The object finishes inside the stop callback, but the waiting action needs one more frame to
    // notice.
    Frame();
    EXPECT_TRUE(action.IsCompleted());
    EXPECT_EQ(*finishes, 1);
}

TEST_F(QuestTouchObjectTest, AnActionThatCannotRunLeavesTheObjectToTryAgain)
{
    QuestTouchObject& quest = Make(QuestTouchObject::TypeAction::PlayCutscene, "cs_missing");
    cutsceneStarts = false;
    {
        LogCapture log;
        Engine::Task<void> action = quest.ActivateAction();
        // A refused start ends the action at once without marking the object as activated, which
        // is what allows another attempt.
        EXPECT_TRUE(action.IsCompleted());
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "The cutscene 'cs_missing' of the quest object Table"));
        EXPECT_FALSE(quest.IsActivate());
    }
    cutsceneStarts = true;
    quest.ActivateAction().Forget();
    // The recorder notes the name before it answers, so the refused attempt counts too.
    EXPECT_EQ(cutscenes.size(), 2u) << "tried again";
    stopCutscene(true);
    EXPECT_TRUE(quest.IsActivate());

    // The cast gives a value that the object has no action for.
    QuestTouchObject& unknown = Make(static_cast<QuestTouchObject::TypeAction>(7), "rs_gold");
    unknown.ShowIcon();
    Seconds(0.3f);
    // The call itself does not throw. The error is kept in the task and comes out of GetResult.
    Engine::Task<void> failed = unknown.ActivateAction();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(
        {
            try {
                failed.GetResult();
            } catch (const Game::ArgumentException& error) {
                EXPECT_STREQ(error.what(), "Unknown actionType 7");
                // Thrown on after its text is checked, so that the surrounding expectation still
                // sees the exception's type.
                throw;
            }
        },
        Game::ArgumentException);
    EXPECT_FALSE(unknown.IsActivate());
    // Shrinking takes 0.2 s, so the icon is switched off by then if the hide came before the
    // error.
    Seconds(0.3f);
    EXPECT_FALSE(unknown.Icon()->ActiveSelf()) << "the icon was hidden before the failure";
}

TEST_F(QuestTouchObjectTest, AnObjectDestroyedDuringItsActionEndsTheWaitAndIsNotFinished)
{
    for (const auto type : {QuestTouchObject::TypeAction::ShowBark, QuestTouchObject::TypeAction::PlayCutscene}) {
        SCOPED_TRACE(static_cast<int>(type));
        QuestTouchObject& quest = Make(type, "rs_gold");
        Engine::Task<void> action = quest.ActivateAction();
        // Lets the action settle into its wait before the object is destroyed.
        Frame();
        Engine::Object::DestroyImmediate(object);
        // The wait ends in the frame after the destruction. From the destruction on, quest refers
        // to a dead object and only the task and the counter may be used.
        Frame();
        EXPECT_TRUE(action.IsCompleted());
        // Destruction ends the action quietly and is not reported as an error.
        EXPECT_NO_THROW(action.GetResult());
        EXPECT_EQ(*finishes, 0);
        if (type == QuestTouchObject::TypeAction::PlayCutscene) {
            // The cutscene outlives its object, and its stop arrives when the object is already
            // gone. The callback must still work then, since otherwise the overlay would stay.
            stopCutscene(true);
            EXPECT_EQ(overlayHides, 1) << "the overlay still goes at the cutscene's stop";
        }
    }
}

TEST_F(QuestTouchObjectTest, WithoutAnAvatarTheBarkIsSkippedWithAWarningAndTheObjectStillFinishes)
{
    QuestTouchObject& quest = Make(QuestTouchObject::TypeAction::ShowBark, "rs_gold");
    // Cleared after Make; the stage gives out the null only when the action asks for the avatar.
    avatar = nullptr;
    LogCapture log;
    Engine::Task<void> action = quest.ActivateAction();
    EXPECT_TRUE(speeches.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no avatar to say 'Монеты'"));
    // The three seconds pass although nothing was said, and the object finishes as after a spoken
    // bark.
    Seconds(3.1f);
    EXPECT_TRUE(action.IsCompleted());
    EXPECT_TRUE(quest.IsActivate());
}

} // namespace
} // namespace TestSupport
