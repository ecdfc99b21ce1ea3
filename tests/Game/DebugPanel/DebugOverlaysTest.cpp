/*
 * Checks the two debug overlays, the frame-rate meter and the stage display, on objects assembled
 * by hand in the headless runtime. The meter is driven by frames of chosen length and read back
 * through its text. The stage display is driven by changing the current player and that player's
 * stage, with the labels and the stored stages read after each change. Both rest on the panel
 * fixture for the runtime and the debug settings, though no panel is built here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Debug/DebugInfo.h"
#include "Game/UI/Debug/FPSMeter.h"
#include "DebugPanelTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::DebugOverlays::DebugInfo;
using Game::DebugOverlays::FPSMeter;

// Adds builders for the two overlays, each with the components and labels it needs. The meter's
// option and interval must be settled before its object becomes active, so its builder follows a
// fixed order.
class DebugOverlaysTest : public DebugPanelTest {
protected:
    // A meter on a debug device whose frame-rate option is as asked.
    FPSMeter& Meter(float interval, bool showFps = true)
    {
        Game::DebugConfig::Singleton().CData()->SetShowOption(Game::DebugConfig::ShowOptionKind::IsShowFps, showFps);
        Engine::GameObject& object = *Engine::GameObject::Create("FPSMeter");
        // The object stays inactive while it is put together, so the meter does not load until
        // updateInterval holds the requested value. Activating it earlier would let it start with
        // its default.
        object.SetActive(false);
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::Text>();
        object.AddComponent<Engine::Canvas>();
        auto* meter = object.AddComponent<FPSMeter>();
        meter->updateInterval = interval;
        object.SetActive(true);
        return *meter;
    }
    static std::string Shown(const FPSMeter& meter) { return meter.GetComponent<Engine::Text>()->GetText(); }

    DebugInfo& Info()
    {
        Engine::GameObject& object = *Engine::GameObject::Create("DebugInfo");
        object.AddComponent<Engine::RectTransform>();
        auto* info = object.AddComponent<DebugInfo>();
        // Each pair joins a child's name to the label field it fills, so the three labels get
        // their own child object and text.
        for (auto [name, ref] : {std::pair{"Stage", &info->stageLabel}, std::pair{"Location", &info->locationNameLabel},
                                 std::pair{"Baked", &info->bakedLabel}}) {
            Engine::GameObject& child = *Engine::GameObject::Create(name, object.GetTransform());
            child.AddComponent<Engine::RectTransform>();
            *ref = Engine::Ref<Engine::Text>(child.AddComponent<Engine::Text>());
        }
        return *info;
    }
};

// The shown rate is frames divided by the interval: 90 frames in 2 seconds give 45, and 30 frames
// in half a second give 60. Among these cases 29 is red, 45 yellow, and 50 and above green.
TEST_F(DebugOverlaysTest, TheMeterShowsTheRateOfEachIntervalColouredByThresholds)
{
    struct Case {
        float interval;
        int frames;
        const char* shown;
    };
    const Case cases[] = {
        {1.0f, 45, "fps: <color=yellow>45</color>"},
        {1.0f, 29, "fps: <color=red>29</color>"},
        {1.0f, 50, "fps: <color=green>50</color>"},
        // Frames over two seconds are shown as a rate, not as a count.
        {2.0f, 90, "fps: <color=yellow>45</color>"},
        {0.5f, 30, "fps: <color=green>60</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        FPSMeter& meter = Meter(c.interval);
        EXPECT_EQ(Shown(meter), "fps: ?");
        const float delta = c.interval / static_cast<float>(c.frames);
        // One frame short of the interval, the text must still be the placeholder. The next frame
        // completes the interval, which writes the rate and sets the frame counter back to zero.
        for (int i = 0; i < c.frames - 1; ++i) Frame(delta);
        EXPECT_EQ(Shown(meter), "fps: ?");
        // A touch over, so that float sums of the frame times reach the interval.
        Frame(delta * 1.01f);
        EXPECT_EQ(Shown(meter), c.shown);
        EXPECT_EQ(meter.Frames(), 0);
        // The finished meter is destroyed and a frame stepped before the next case builds its own.
        Engine::Object::Destroy(&meter.GetGameObject());
        Frame(delta);
    }
}

TEST_F(DebugOverlaysTest, AnIntervalThatIsNoPositiveNumberIsRefusedAtLoad)
{
    // NaN fails every ordered comparison, so a plain test for zero or less would let it through,
    // and no sum of frame times would reach infinity. Each bad value is replaced by 1 second with
    // a warning.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        LogCapture log;
        FPSMeter& meter = Meter(bad);
        EXPECT_FLOAT_EQ(meter.updateInterval, 1.0f);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "updateInterval"));
    }
}

TEST_F(DebugOverlaysTest, TheMeterShowsExactlyWhenTheOptionIsOn)
{
    FPSMeter& meter = Meter(1.0f, false);
    Frame();
    EXPECT_FALSE(meter.GetGameObject().ActiveSelf()) << "hidden at its start";
    // Changing the option does not touch the meter by itself here; the refresh call applies it.
    Game::DebugConfig::Singleton().CData()->SetShowOption(Game::DebugConfig::ShowOptionKind::IsShowFps, true);
    meter.RefreshActive();
    EXPECT_TRUE(meter.GetGameObject().ActiveSelf());
    // Without settings it hides; settings being made decide by their option.
    Game::ObjectSingletonsContainer::ClearAll();
    meter.RefreshActive();
    EXPECT_FALSE(meter.GetGameObject().ActiveSelf());
    Game::DebugConfig::Data made(false);
    made.SetShowOption(Game::DebugConfig::ShowOptionKind::IsShowFps, true);
    // The settings are passed in directly because the singleton has been cleared. They describe a
    // device that is not a debug one, yet the meter shows, since only the option decides.
    meter.RefreshActive(made);
    EXPECT_TRUE(meter.GetGameObject().ActiveSelf());
}

// After the subscription a stage change updates the label without another call, and the old
// current stage becomes the previous one. Subscribing to a replaced player starts again with an
// empty previous stage.
TEST_F(DebugOverlaysTest, TheStageOverlayFollowsThePlayersStage)
{
    auto user = MakeUser();
    user->SetStage(PStage_ShopTutorial);
    Game::UserHolder::ReplaceUser(user);
    DebugInfo& info = Info();
    info.SubscribesUser();
    // The first value shows an empty previous stage.
    EXPECT_EQ(info.stageLabel.Get()->GetText(), "<color=green>currentStage : ShopTutorial</color>; prevStage : ");
    user->SetStage(PStage_Level4Get);
    EXPECT_EQ(info.stageLabel.Get()->GetText(),
              "<color=green>currentStage : Level4Get</color>; prevStage : ShopTutorial");
    // A second call for the same player subscribes nothing more.
    info.SubscribesUser();
    // Had the second call subscribed afresh, the current stage would have been delivered again and
    // the previous one would no longer be ShopTutorial.
    EXPECT_EQ(info.PrevStage(), PStage_ShopTutorial);

    // A replaced player is followed, its history its own.
    auto next = MakeUser();
    next->SetStage(PStage_StartArena);
    Game::UserHolder::ReplaceUser(next);
    info.SubscribesUser();
    EXPECT_EQ(info.stageLabel.Get()->GetText(), "<color=green>currentStage : StartArena</color>; prevStage : ");
    // The old player changes stage after being replaced, and the overlay must not react, so its
    // subscription to that player has ended.
    user->SetStage(PStage_FinishArena);
    EXPECT_EQ(info.CurrentStage(), PStage_StartArena);

    info.SetBaked(DebugInfo::BakedMode::NotBaked);
    EXPECT_EQ(info.bakedLabel.Get()->GetText(), "<color=red>NotBaked</color>");
    info.SetBaked(DebugInfo::BakedMode::BakedFullMap);
    EXPECT_EQ(info.bakedLabel.Get()->GetText(), "<color=green>BakedFullMap</color>");
    info.SetRoom("city1_loc1", "room_2");
    EXPECT_EQ(info.locationNameLabel.Get()->GetText(), "city1_loc1: room_2");
}

TEST_F(DebugOverlaysTest, TheToggleSubscribesBeforeStartUpAndWarnsWithoutAPlayer)
{
    DebugInfo& info = Info();
    Engine::GameObject& toggleObject = *Engine::GameObject::Create("Toggle");
    auto* toggle = toggleObject.AddComponent<Engine::Toggle>();
    // The toggle is set without notifying, so the direct DisplayFromToggle call is what acts on
    // the overlay.
    toggle->SetIsOnWithoutNotify(true);
    LogCapture log;
    info.DisplayFromToggle(*toggle);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no user for the stage"));

    auto user = MakeUser();
    user->SetStage(PStage_ShopTutorial);
    Game::UserHolder::ReplaceUser(user);
    // The same call that only warned now succeeds, so a failed attempt without a player does not
    // block a later subscription.
    info.DisplayFromToggle(*toggle);
    EXPECT_TRUE(info.IsInitUser());
    EXPECT_TRUE(info.GetGameObject().ActiveSelf());
    EXPECT_EQ(info.CurrentStage(), PStage_ShopTutorial);
    toggle->SetIsOnWithoutNotify(false);
    info.DisplayFromToggle(*toggle);
    EXPECT_FALSE(info.GetGameObject().ActiveSelf());
    // Hidden, it still follows the stage.
    user->SetStage(PStage_Level5Get);
    EXPECT_EQ(info.CurrentStage(), PStage_Level5Get);
}

} // namespace
} // namespace TestSupport
