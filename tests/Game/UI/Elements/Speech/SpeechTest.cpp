/*
 * Drives speech bubbles over scene objects and the quest mark of a character. For speech, a
 * manager maps each target to one pooled bubble, and a bubble's lifetime runs on the UI tickable
 * group, so the tests advance frames and then compare the bubble, the pool counts and the
 * manager's entries. The quest mark shows either an icon or a countdown, and its time comes from a
 * device clock that the fixture replaces, so those tests move time by changing a number. Frame
 * counts fit a step of about 0.02 seconds.
 */
#include <gmock/gmock.h>

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/Cards/PointerRelay.h"
#include "Game/UI/Elements/Speech/CharacterQuestIconPanel.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::CharacterQuestIconPanel;
using Game::Elements::CharacterSpeechPanel;
using Game::Elements::ObjectSpeechManager;
using ::testing::Contains;
using ::testing::HasSubstr;

// A screen canvas with the manager, its pool and the bubble prototype kept apart from the pooled bubbles.
constexpr const char* canvasJson = R"({"name": "Canvas", "components": [{"type": "RectTransform"},
    {"type": "ObjectSpeechManager", "settings": {"characterSpeechPanelPool": {"ref": "Pool", "component": "CharacterSpeechPanelPool"}}}],
  "children": [
    {"name": "Pool", "components": [{"type": "CharacterSpeechPanelPool", "settings": {
        "prototype": {"ref": "../Prototypes/Bubble", "component": "CharacterSpeechPanel"}, "itemsContainer": {"ref": "../Bubbles"}}}]},
    {"name": "Bubbles", "components": [{"type": "RectTransform"}]},
    {"name": "Prototypes", "active": false, "components": [{"type": "RectTransform"}],
     "children": [{"name": "Bubble", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [200, 60]}},
         {"type": "CharacterSpeechPanel", "settings": {"text": {"ref": "Words", "component": "Text"}}}],
       "children": [{"name": "Words", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";

// Sets up the canvas and a main camera before each test. The canvas has to be built first, as
// Manager and Pool both reach it through the manager's singleton. The camera is kept so that a
// test can work out for itself where a target should appear on the screen.
class SpeechTest : public ElementsTest {
protected:
    void SetUp() override
    {
        ElementsTest::SetUp();
        Build(canvasJson);
        auto* eye = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        eye->SetMainCamera(true);
        camera = eye;
    }
    static ObjectSpeechManager& Manager() { return ObjectSpeechManager::Singleton(); }
    static Game::Elements::CharacterSpeechPanelPool& Pool() { return *Manager().characterSpeechPanelPool; }
    static Engine::Transform& Target(const char* name, Engine::Vector3 at = {0.0f, 0.0f, 5.0f})
    {
        Engine::Transform& target = Engine::GameObject::Create(name)->GetTransform();
        target.SetPosition(at);
        return target;
    }
    static Game::TickableManager::Group& UiGroup()
    {
        return Game::TickableManagerSingleton::Component().GetOrCreateGroup(Game::GlobalTickableGroupIds::UI);
    }
    // Takes null as not shown, because SpeechOf returns null for a target without a bubble.
    static bool Shown(CharacterSpeechPanel* panel) { return panel && panel->GetGameObject().ActiveSelf(); }
    static std::string Words(CharacterSpeechPanel& panel) { return panel.text->GetText(); }

    Engine::Camera* camera = nullptr;
};

TEST_F(SpeechTest, ASecondSpeechReplacesTheFirstWhoseLifetimeNoLongerFires)
{
    Engine::Transform& wolf = Target("Wolf");
    Manager().ShowSpeech(&wolf, 1.0f, "hello", 1.0f);
    Frame();
    Manager().ShowSpeech(&wolf, 1.0f, "again", 3.0f);
    CharacterSpeechPanel* bubble = Manager().SpeechOf(&wolf);
    ASSERT_TRUE(Shown(bubble));
    EXPECT_EQ(Words(*bubble), "Again");
    // One target holds one bubble, so the second speech must not leave the first one's bubble in
    // use.
    EXPECT_EQ(Pool().InUseCount(), 1);
    EXPECT_EQ(Manager().ActiveSpeechesCount(), 1u);
    // 75 frames are about 1.5 seconds: past the first lifetime of 1 second, but well short of the
    // second one of 3. The 90 frames below bring the total to about 3.3 seconds, when the second
    // has run out.
    Frames(75);
    EXPECT_TRUE(Shown(bubble)) << "the first lifetime hid the second bubble";
    Frames(90);
    EXPECT_FALSE(Shown(bubble));
    EXPECT_EQ(Manager().ActiveSpeechesCount(), 0u);
    EXPECT_EQ(Pool().InUseCount(), 0);
}

TEST_F(SpeechTest, WithoutADurationABubbleStaysUntilHidden)
{
    Engine::Transform& wolf = Target("Wolf");
    Engine::Transform& cat = Target("Cat");
    Manager().ShowSpeech(&wolf, 1.0f, "grr");
    // About 4 seconds pass here with no duration given, and the bubble must still be up.
    Frames(200);
    CharacterSpeechPanel* wolfBubble = Manager().SpeechOf(&wolf);
    ASSERT_TRUE(Shown(wolfBubble));
    Manager().HideSpeech(&wolf);
    // The pointer can still be read after hiding because the bubble goes back to the pool and is
    // not destroyed.
    EXPECT_FALSE(Shown(wolfBubble));
    EXPECT_EQ(Manager().SpeechOf(&wolf), nullptr);

    Manager().ShowSpeech(&wolf, 1.0f, "grr");
    // The cat's 5 second lifetime is still running when all speeches are hidden. Hiding has to
    // cancel it too, or it could fire later on a bubble that is already back in the pool.
    Manager().ShowSpeech(&cat, 1.0f, "meow", 5.0f);
    EXPECT_EQ(Pool().InUseCount(), 2);
    CharacterSpeechPanel* catBubble = Manager().SpeechOf(&cat);
    Manager().HideAllSpeeches();
    EXPECT_FALSE(Shown(catBubble));
    EXPECT_EQ(Pool().InUseCount(), 0);
    EXPECT_EQ(Manager().ActiveSpeechesCount(), 0u);
    EXPECT_FALSE(catBubble->HasPendingLifeTime());
}

TEST_F(SpeechTest, ALifetimeWaitsWhileTheUiGroupIsPaused)
{
    Engine::Transform& wolf = Target("Wolf");
    // The group is paused before the speech starts, so the lifetime is added to a group that is
    // already standing still.
    UiGroup().SetIsPaused(true);
    Manager().ShowSpeech(&wolf, 1.0f, "wait", 2.0f);
    CharacterSpeechPanel* bubble = Manager().SpeechOf(&wolf);
    // About 3 seconds pass, more than the 2 second lifetime, but none of it counts. After the
    // pause ends, 90 frames give about 1.8 seconds and the bubble stays; 20 more give about 2.2
    // and it goes.
    Frames(150);
    EXPECT_TRUE(Shown(bubble));
    UiGroup().SetIsPaused(false);
    Frames(90);
    EXPECT_TRUE(Shown(bubble));
    Frames(20);
    EXPECT_FALSE(Shown(bubble));
}

TEST_F(SpeechTest, TheBubbleFollowsItsTargetOnTheScreen)
{
    Engine::Transform& wolf = Target("Wolf", {1.0f, 0.0f, 6.0f});
    Manager().ShowSpeech(&wolf, 1.5f, "here");
    auto* rect = Manager().SpeechOf(&wolf)->GetGameObject().GetComponent<Engine::RectTransform>();
    // Both anchors sit on the target's viewport point and the horizontal offset is zero, so the
    // bubble keeps its place whatever the canvas size.
    const auto expectAt = [&](Engine::Vector3 world) {
        const Engine::Vector3 point = camera->WorldToViewportPoint(world);
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, point.x);
        EXPECT_FLOAT_EQ(rect->AnchorMin().y, point.y);
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, point.x);
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, point.y);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 0.0f);
    };
    // The height given to ShowSpeech is added to the target's y: 0 + 1.5 here, and 0.5 + 1.5 = 2
    // after the move. The first position holds without a frame, so ShowSpeech places the bubble
    // itself; later moves are picked up by the next frame.
    expectAt({1.0f, 1.5f, 6.0f});
    wolf.SetPosition({-2.0f, 0.5f, 8.0f});
    Frame();
    expectAt({-2.0f, 2.0f, 8.0f});
}

TEST_F(SpeechTest, ANullTargetIsToldAndShowsNothing)
{
    LogCapture log;
    Manager().ShowSpeech(nullptr, 1.0f, "lost", 1.0f);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), Contains(HasSubstr("stop because null target, text='lost'")));
    EXPECT_EQ(Pool().InUseCount(), 0);
}

TEST_F(SpeechTest, ALifetimeEndingAfterItsTargetIsGoneStillDropsTheEntry)
{
    LogCapture log;
    Engine::Transform& wolf = Target("Wolf");
    Manager().ShowSpeech(&wolf, 1.0f, "bye", 1.0f);
    // The target goes while its entry is still in the manager. When the lifetime ends, the key no
    // longer points to a living object, which is logged as an error, but the entry must still be
    // removed.
    Engine::Object::Destroy(&wolf.GetGameObject());
    Frames(60);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), Contains(HasSubstr("null key")));
    EXPECT_EQ(Manager().ActiveSpeechesCount(), 0u);

    // The pooled bubble goes to the next speaker, and hiding all releases it once.
    Engine::Transform& cat = Target("Cat");
    Manager().ShowSpeech(&cat, 1.0f, "meow");
    CharacterSpeechPanel* catBubble = Manager().SpeechOf(&cat);
    Manager().HideAllSpeeches();
    EXPECT_FALSE(Shown(catBubble));
    EXPECT_EQ(Pool().InUseCount(), 0);
    EXPECT_EQ(Pool().FreeCount(), 1);
}

TEST_F(SpeechTest, ABubblesTimerEndsWithTheBubble)
{
    // The bubble is taken straight from the pool, without the manager, so the callback count shows
    // only what the bubble's own timer does.
    CharacterSpeechPanel& bubble = *Pool().Get();
    int finished = 0;
    bubble.Display("short", 0.5f, [&finished] { ++finished; });
    // Switching the bubble off ends its timer, and switching it on again does not bring the timer
    // back: about 1 second passes against a lifetime of 0.5, and the callback never runs.
    bubble.GetGameObject().SetActive(false);
    bubble.GetGameObject().SetActive(true);
    Frames(50);
    EXPECT_EQ(finished, 0);
    bubble.Display("short", 0.5f, [&finished] { ++finished; });
    Engine::Object::Destroy(&bubble.GetGameObject());
    Frames(50);
    EXPECT_EQ(finished, 0);
    // Checks the group as well as the callback, since a timer left behind would stay in the group
    // after its bubble is destroyed.
    EXPECT_EQ(UiGroup().PendingTimersCount(), 0);
}

// The quest mark, on a clock the test sets.
constexpr const char* questIconJson = R"({"name": "Quest", "components": [{"type": "RectTransform"},
    {"type": "CharacterQuestIconPanel", "settings": {"icon": {"ref": "Icon", "component": "Image"},
        "textContainer": {"ref": "Countdown"}, "text": {"ref": "Countdown/Text", "component": "Text"}}}],
  "children": [
    {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Countdown", "components": [{"type": "RectTransform"}],
     "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

// Replaces the device clock with one that reads the now field at each call, so a test moves time
// by adding to it. The clock captures this fixture, so TearDown has to put the previous one back
// before the fixture is gone.
class QuestIconTest : public ElementsTest {
protected:
    void SetUp() override
    {
        ElementsTest::SetUp();
        previous = Game::ModelTime::SetDeviceClock([this] { return now; });
        panel = Build(questIconJson).GetComponent<CharacterQuestIconPanel>();
    }
    void TearDown() override
    {
        Game::ModelTime::SetDeviceClock(previous);
        ElementsTest::TearDown();
    }
    // The end time is fixed from the clock when the model is made; raising now afterwards shortens
    // what is left.
    std::shared_ptr<const CharacterQuestIconPanel::Model> Countdown(double seconds) const
    {
        return std::make_shared<CharacterQuestIconPanel::Model>("", Game::UnixTimeUtils::ToDateTime(now + seconds));
    }
    // A default DateTime stands for no end time, which makes the panel show the icon and not a
    // countdown.
    static std::shared_ptr<const CharacterQuestIconPanel::Model> Icon(const char* name)
    {
        return std::make_shared<CharacterQuestIconPanel::Model>(name, Game::DateTime{});
    }
    bool PanelShown() const { return panel->GetGameObject().ActiveSelf(); }
    void Press() const
    {
        Engine::PointerEventData data;
        // The scene JSON lists no PointerRelay on Icon, so one has to be added before the first
        // press, or this dereferences null.
        Part(*panel, "Icon").GetComponent<Game::Elements::PointerRelay>()->OnPointerDown(data);
    }

    double now = 1'700'000'000.0;
    Game::ModelTime::DeviceClock previous;
    CharacterQuestIconPanel* panel = nullptr;
};

TEST_F(QuestIconTest, TheCountdownShowsEveryHourLeft)
{
    struct Case {
        double seconds;
        const char* text;
    };
    // Hours are not rolled over into days and have no leading zero, while minutes and seconds take
    // two digits. Fractions are cut, not rounded: 2 h 5 min 9.7 s reads "2:05:09".
    const Case cases[] = {
        {26 * 3600 + 3 * 60 + 4, "26:03:04"},
        {2 * 3600 + 5 * 60 + 9.7, "2:05:09"},
        {59, "0:00:59"},
        {0, "0:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(CharacterQuestIconPanel::FormatRemaining(c.seconds), c.text) << c.seconds;
}

TEST_F(QuestIconTest, TheCountdownRunsOnTheDeviceClockAndHidesPastItsEnd)
{
    panel->Display(Countdown(59.5));
    EXPECT_FALSE(Part(*panel, "Icon").ActiveSelf());
    EXPECT_TRUE(Part(*panel, "Countdown").ActiveSelf());
    Frame();
    EXPECT_EQ(TextOf(*panel, "Countdown/Text"), "0:00:59");
    // 59.5 - 59 leaves half a second, which reads "0:00:00" but still counts as running. One more
    // second takes it to -0.5, and the next frame hides the panel.
    now += 59.0;
    Frame();
    EXPECT_EQ(TextOf(*panel, "Countdown/Text"), "0:00:00");
    EXPECT_TRUE(PanelShown());
    now += 1.0;
    Frame();
    EXPECT_FALSE(PanelShown());
}

TEST_F(QuestIconTest, ANewModelEndsTheEarlierCountdown)
{
    panel->Display(Countdown(10.0));
    Frame();
    panel->Display(Icon("first.icons.ui"));
    // This passes the end of the 10 second countdown by 10 seconds, so a countdown still running
    // would hide the panel now.
    now += 20.0;
    Frames(3);
    EXPECT_TRUE(PanelShown()) << "the earlier countdown hid the icon";
    EXPECT_EQ(Shown(*Part(*panel, "Icon").GetComponent<Engine::Image>()), "first.icons.ui");

    panel->Hide();
    // The new end is counted from the moved clock, so the full 30 seconds are left, and Display
    // brings back a panel that Hide had put away.
    panel->Display(Countdown(30.0));
    Frame();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(TextOf(*panel, "Countdown/Text"), "0:00:30");
}

TEST_F(QuestIconTest, PressesCountOnlyOnceTheStreamIsAskedFor)
{
    panel->Display(Icon("first.icons.ui"));
    Frames(3);
    int touches = 0;
    // Nobody has subscribed yet, so this press is lost and not replayed later; only the next two
    // are counted.
    Press();
    auto watch = panel->OnTouchIcon().Subscribe([&touches](const Engine::Unit&) { ++touches; });
    Press();
    Press();
    EXPECT_EQ(touches, 2);
    panel->Display(Countdown(5.0));
    Press();
    EXPECT_EQ(touches, 2) << "a press reached a panel that no longer shows its icon";
}

} // namespace
} // namespace TestSupport
