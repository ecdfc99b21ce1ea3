/*
 * Steps a flying message through its flight with a hand-driven clock and checks its scale, alpha
 * and anchor on the way. A flight lasts 0.8 seconds: 0.2 growing, 0.2 settling back and 0.4 rising
 * while it fades. It begins at the end of the first tick after Display, so most flight tests spend
 * a 0.05 tick before they count time. Further tests cover a lost target, a second display in
 * flight, hiding and the skin. The last two need no view: they check the shipped settings and the
 * errors for bad ones.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::FlyingMessageSkin;
using Game::FlyingMessageView;

// Part of the warning's text, used to count how often it was logged.
constexpr const char* lostTarget = "stop, isTargetAvailable=False";

class FlyingMessageViewTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::GameObject& object = *Engine::GameObject::Create("FlyingMessage");
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject& label = *Engine::GameObject::Create("Text", object.GetTransform());
        label.AddComponent<Engine::RectTransform>();
        view = object.AddComponent<FlyingMessageView>();
        view->Bind(Engine::Ref<Engine::Text>(label.AddComponent<Engine::Text>()));
        // The view starts inactive, as it would be before a first display; InFlight relies on
        // Display switching the object on.
        object.SetActive(false);
    }

    void Display(const std::string& text)
    {
        // Both lambdas read the fixture's fields at call time, so a test moves or loses the target
        // in flight by assigning to targetPosition or available. The offset of 0.1 puts a message
        // for a target at y 0.5 at 0.6.
        view->Display(
            group, &target, [this] { return targetPosition; }, [this] { return available; }, text, 0.5f, {0.0f, 0.1f},
            skin);
    }
    float Scale() const { return view->Label()->GetTransform().LocalScale().x; }
    float Alpha() const { return view->Group()->Alpha(); }
    Engine::Vector2 Anchor() const { return view->GetGameObject().GetComponent<Engine::RectTransform>()->AnchorMin(); }
    // The view switches its object off when a flight ends or is hidden, so the active flag tells
    // whether one is running.
    bool InFlight() const { return view->GetGameObject().ActiveSelf(); }

    Game::TickableManager::Group group{1};
    // Just its address is passed, to stand for the target; the position comes from the callback.
    int target = 0;
    Engine::Vector2 targetPosition{0.5f, 0.5f};
    bool available = true;
    FlyingMessageSkin skin;
    FlyingMessageView* view = nullptr;
};

TEST_F(FlyingMessageViewTest, GrowsSettlesThenRisesAndFadesOverItsTarget)
{
    Display("-25");
    Frame();
    EXPECT_EQ(view->Label()->GetText(), "-25");
    // The group starts the flight at the end of its next tick; its time runs from there.
    group.SimpleTick(0.05f);
    struct Point {
        const char* name;
        // Time since the previous point, whereas the name gives the time since the start.
        float step;
        float scale;
        float alpha;
        float y;
        bool inFlight;
    };
    // Halfway through growing, the scale has covered 0.75 of its 0.2, as 1 - 0.5 * 0.5. At 0.6 the
    // fade is half done: alpha is 0.5 squared, 0.25, while the rise has covered 0.5 to the fourth
    // power, 0.0625, of its full 0.5 * 0.4 = 0.2. The message thus leaves slowly and ends at y
    // 0.8.
    const Point points[] = {
        {"At0", 0.0f, 1.0f, 1.0f, 0.6f, true},
        {"At0.1", 0.1f, 1.0f + 0.2f * 0.75f, 1.0f, 0.6f, true},
        {"At0.2", 0.1f, 1.2f, 1.0f, 0.6f, true},
        {"At0.3", 0.1f, 1.2f - 0.2f * 0.75f, 1.0f, 0.6f, true},
        {"At0.4", 0.1f, 1.0f, 1.0f, 0.6f, true},
        {"At0.6", 0.2f, 1.0f, 0.25f, 0.6f + 0.5f * 0.4f * 0.0625f, true},
        {"At0.8", 0.2f, 1.0f, 0.0f, 0.6f + 0.5f * 0.4f, false},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.name);
        // The first point takes no step, so it reads the pose set by the starting tick itself.
        if (point.step > 0.0f) group.SimpleTick(point.step);
        EXPECT_NEAR(Scale(), point.scale, 1e-4f);
        EXPECT_NEAR(Alpha(), point.alpha, 1e-4f);
        EXPECT_NEAR(Anchor().x, 0.5f, 1e-5f);
        EXPECT_NEAR(Anchor().y, point.y, 1e-4f);
        EXPECT_EQ(InFlight(), point.inFlight);
    }
    // A flight that runs out drops its model just as Hide does.
    EXPECT_EQ(view->Model(), nullptr);
}

TEST_F(FlyingMessageViewTest, FollowsItsTargetAndFreezesWithItsGroup)
{
    Display("+10");
    Frame();
    group.SimpleTick(0.05f);
    // Stops at 0.45, just inside the rising part, before the target is moved.
    group.SimpleTick(0.45f);
    targetPosition = {0.2f, 0.3f};
    group.SimpleTick(0.1f);
    const Engine::Vector2 moved = Anchor();
    EXPECT_NEAR(moved.x, 0.2f, 1e-5f);
    // The new target and the offset make 0.3 + 0.1 = 0.4; anything above that is the rise, still
    // small at 0.55.
    EXPECT_GT(moved.y, 0.4f);
    const float alpha = Alpha();
    // A stopped clock holds the message where it is.
    group.SetTimeCoef(0.0f);
    // A full second of ticks, longer than the rest of the flight, so a clock that still ran would
    // end it.
    for (int i = 0; i < 10; ++i) group.SimpleTick(0.1f);
    EXPECT_FLOAT_EQ(Alpha(), alpha);
    EXPECT_TRUE(InFlight());
    group.SetTimeCoef(1.0f);
    // 0.45 + 0.1 + 0.25 reaches 0.8, which shows that the frozen second was not counted.
    group.SimpleTick(0.25f);
    EXPECT_FALSE(InFlight());
}

TEST_F(FlyingMessageViewTest, ALostTargetKeepsItsPlaceWarnsEachRefreshAndEndsOnTime)
{
    Display("miss");
    Frame();
    group.SimpleTick(0.05f);
    // At 0.5 the message is already rising, so a kept place means that the rise stops as well as
    // the following.
    group.SimpleTick(0.5f);
    const Engine::Vector2 before = Anchor();
    available = false;
    LogCapture log;
    group.SimpleTick(0.1f);
    group.SimpleTick(0.1f);
    EXPECT_EQ(Anchor(), before);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, lostTarget), 2) << "one per refresh";
    EXPECT_LT(Alpha(), 0.5f) << "it keeps fading";
    // The third tick brings the time to 0.8, and the flight ends although the target never came
    // back.
    group.SimpleTick(0.1f);
    EXPECT_FALSE(InFlight());
}

// A message displayed again in flight starts its whole flight over; the first flight's end must not hide it.
TEST_F(FlyingMessageViewTest, ADisplayInFlightStartsOverAndLivesItsWholeFlight)
{
    Display("first");
    Frame();
    group.SimpleTick(0.05f);
    // At 0.6 the first flight is partly faded, so full alpha below proves a fresh start.
    group.SimpleTick(0.6f);
    Display("second");
    group.SimpleTick(0.05f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The first flight would now be at 0.6 + 0.05 + 0.3 = 0.95, past its end at 0.8, while the
    // second is at 0.3. The next two ticks take the second to 0.7 and then to its own end.
    group.SimpleTick(0.3f);
    EXPECT_TRUE(InFlight()) << "past the first flight's end";
    EXPECT_EQ(view->Label()->GetText(), "second");
    group.SimpleTick(0.4f);
    EXPECT_TRUE(InFlight());
    group.SimpleTick(0.1f);
    EXPECT_FALSE(InFlight());
}

TEST_F(FlyingMessageViewTest, HidingRaisesDisabledAndForgetsTheModel)
{
    int disabled = 0;
    Engine::Subscription subscription = view->Disabled().Subscribe([&](FlyingMessageView&) { ++disabled; });
    Display("gone");
    EXPECT_NE(view->Model(), nullptr);
    view->Hide();
    // Raised once by Hide; the ticks below run for a whole second, longer than a flight, to show
    // that the stopped one does not raise it again.
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(view->Model(), nullptr);
    EXPECT_FALSE(InFlight());
    // The stopped flight does nothing later.
    for (int i = 0; i < 10; ++i) group.SimpleTick(0.1f);
    EXPECT_EQ(disabled, 1);
}

TEST_F(FlyingMessageViewTest, TheSkinSetsStyleSizeColourGradientAndMaterial)
{
    skin.fontStyle = Engine::FontStyle::Bold | Engine::FontStyle::Italic;
    skin.fontSize = 60;
    skin.color = *Engine::Color::FromHex("#FFD54F");
    skin.useColorGradient = true;
    skin.colorGradient.bottomLeft = *Engine::Color::FromHex("#FF8F00");
    skin.material = "Outline";
    Display("crit");
    Engine::Text& label = *view->Label();
    EXPECT_EQ(label.GetFontStyle(), Engine::FontStyle::Bold | Engine::FontStyle::Italic);
    EXPECT_FLOAT_EQ(label.FontSize(), 60.0f);
    EXPECT_TRUE(label.EnableVertexGradient());
    EXPECT_EQ(label.GetColor(), skin.color) << "the plain colour is set with the gradient too";
    EXPECT_EQ(label.Gradient(), skin.colorGradient);
    EXPECT_EQ(label.FontMaterial(), "Outline");

    skin.useColorGradient = false;
    // The skin's gradient is emptied as well, so the old corner colour found on the label shows
    // that an unused gradient is not written.
    skin.colorGradient = {};
    Display("plain");
    EXPECT_FALSE(label.EnableVertexGradient());
    EXPECT_EQ(label.Gradient().bottomLeft, *Engine::Color::FromHex("#FF8F00")) << "an unused gradient is left";
}

TEST(FlyingMessagesSettingsTest, TheShippedAssetHasSevenSkinsAndFivePresetsInTheirOrders)
{
    ScopedResourcesRoot shipped(ShippedResources());
    const auto& settings = Game::FlyingMessagesManagerSettings::Singleton();
    const Game::FlyingMessageSkinsBank& skins = settings.SkinsBank();
    // Compares addresses, so the list must hold the very skins that the named getters return, in
    // this order.
    EXPECT_THAT(skins.Skins(), testing::ElementsAre(&skins.DamageSkin(), &skins.EnemyDamageSkin(),
                                                    &skins.CriticalDamageSkin(), &skins.EnemyCriticalDamageSkin(),
                                                    &skins.HealingSkin(), &skins.StateSkin(), &skins.InfoSkin()));
    EXPECT_TRUE(skins.CriticalDamageSkin().UseColorGradient());
    const Game::FlyingMessageEmitterSettingsBank& presets = settings.EmitterSettingsBank();
    EXPECT_THAT(presets.Settings(), testing::ElementsAre(&presets.Damage(), &presets.State(), &presets.Mana(),
                                                         &presets.Debug(), &presets.Info()));
    EXPECT_EQ(settings.ReferenceScreenResolution().x, 1920);
    EXPECT_EQ(settings.ReferenceScreenResolution().y, 1080);
    EXPECT_FALSE(presets.Damage().PositionOffsets().empty());
}

TEST(FlyingMessagesSettingsTest, AMissingAssetOrABadColourIsNamed)
{
    TempFolder folder;
    // The root points at a new empty folder, so the lookup finds no asset and the error has to
    // name the path it tried.
    ScopedResourcesRoot empty(folder.Path());
    Game::FlyingMessagesManagerSettings probe;
    try {
        (void)probe.GetSuitableObjects();
        ADD_FAILURE() << "no asset, no settings";
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("FlyingMessagesManagerSettings/FlyingMessagesManagerSettings"));
    }
    FlyingMessageSkin skin;
    try {
        // The second argument is the place of the skin in the settings; the error adds the field's
        // name, giving "skinsBank.damageSkin.color".
        skin.Read(nlohmann::json{{"color", "red"}}, "skinsBank.damageSkin");
        ADD_FAILURE() << "a colour that does not read";
    } catch (const Game::ArgumentException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("skinsBank.damageSkin.color"));
    }
    // One unknown word spoils the whole style, even next to a valid one.
    EXPECT_THROW(skin.Read(nlohmann::json{{"fontStyle", "Bold|Wavy"}}, "skin"), Game::ArgumentException);
}

} // namespace
} // namespace TestSupport
