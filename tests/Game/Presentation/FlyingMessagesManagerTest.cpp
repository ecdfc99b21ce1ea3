/*
 * Tests the manager that shows short texts flying over a target, from the settings it accepts to
 * the pool its views return to. A text joins the group for its target and emitter, takes the next
 * offset of that group, flies on the clock of a tickable group and goes back to the pool when it
 * ends. The fixture needs the canvas singleton in place before it gives the manager its settings,
 * and settings can be replaced only while no view exists. Time is stepped by hand through
 * SimpleTick. Colour keys and the hook used by UI code are covered as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Presentation/Messages/ColoredMessageText.h"
#include "Game/Presentation/Messages/FlyingMessagesHook.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Messages/MessagesTypes.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::FlyingMessageEmitterSettings;
using Game::FlyingMessagesManagerSettings;
using Game::FlyingMessageView;
using Game::Presentation::Messages::FlyingMessagesManager;
using TestSupport::LogCapture;

// The shipped settings with another reference resolution.
std::shared_ptr<FlyingMessagesManagerSettings> SettingsWithReference(int width, int height)
{
    std::ifstream file(
        TestSupport::ShippedResources() /
        "FlyingMessagesManagerSettings/FlyingMessagesManagerSettings/FlyingMessagesManagerSettings.asset");
    nlohmann::json json = nlohmann::json::parse(file);
    // Only the reference resolution is replaced; skins, emitters and the rest stay as shipped, so
    // tests can compare against the manager's own banks.
    json["referenceScreenResolution"] = {{"x", width}, {"y", height}};
    auto settings = std::make_shared<FlyingMessagesManagerSettings>();
    settings->Deserialize(json);
    return settings;
}

// Offsets and speed are given in reference pixels. With the fixture's 1080 x 1920, an offset of
// {108, 192} becomes {0.1, 0.1} of the screen.
FlyingMessageEmitterSettings Emitter(std::vector<Engine::Vector2> offsets, float speed = 100.0f)
{
    FlyingMessageEmitterSettings emitter;
    emitter.positionOffsets = std::move(offsets);
    emitter.speed = speed;
    return emitter;
}

// A floating-messages canvas and the manager over it, with a reference resolution of 1080 x 1920; texts fly on the
// World group, stepped by hand.
class FlyingMessagesManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Presentation::MessagesTypes::Register(Engine::Runtime::Current().Types());
        Engine::GameObject& root = *Engine::GameObject::Create("FlyingMessages");
        // A layer other than the default, so that the container test can tell that the layer was
        // taken over from the canvas.
        root.SetLayer(5);
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Game::FlyingMessagesCanvas>()->Bind(
            Engine::Ref<Engine::Canvas>(root.AddComponent<Engine::Canvas>()));
        root.AddComponent<Game::FlyingMessagesCanvasSingleton>();
        // The canvas singleton is added before this point because the manager's container hangs
        // under that canvas.
        manager = &FlyingMessagesManager::Singleton();
        manager->UseSettings(SettingsWithReference(1080, 1920));
    }

    // Shows a text on the World group and returns the last view of the first group found for the
    // target. The group must exist once DisplayMessage returns, as the search result is
    // dereferenced directly; tests that expect nothing to be shown call DisplayMessage themselves.
    FlyingMessageView& Show(const void* target, const FlyingMessageEmitterSettings& emitter, std::string text = "-5")
    {
        manager->DisplayMessage(
            World(), target, [this] { return point; }, [] { return true; }, std::move(text),
            manager->SkinsBank().DamageSkin(), emitter);
        const auto& group = *std::find_if(manager->InUseMessagesGroups().begin(), manager->InUseMessagesGroups().end(),
                                          [&](const auto& g) { return g.Key.Target == target; });
        return *group.Messages.back().Get();
    }
    static Engine::Vector2 Offset(const FlyingMessageView& view) { return view.Model()->Offset; }
    static Game::TickableManager::Group& World()
    {
        return Game::TickableManagerSingleton::Component().GetOrCreateGroup(Game::GlobalTickableGroupIds::World);
    }
    // Past the whole flight of every text shown so far.
    void EndFlights()
    {
        // A frame runs first, then ten ticks of 0.1 add up to one second of the group's time,
        // which outlasts a flight.
        Frame();
        for (int i = 0; i < 10; ++i) World().SimpleTick(0.1f);
    }

    // As a member it is in place before SetUp runs and lasts until the fixture is destroyed, after
    // TearDown.
    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
    FlyingMessagesManager* manager = nullptr;
    Engine::Vector2 point{0.5f, 0.4f};
    // Only the address is used, as the identity of a target; the value is never read.
    int fighter = 0;
};

// One row of the offsets test: offsets are in reference pixels, expected values in parts of the
// screen.
struct OffsetsCase {
    const char* name;
    std::vector<Engine::Vector2> offsets;
    // The offsets of four texts shown one after the other while all are up, in screen parts.
    std::vector<Engine::Vector2> expected;
};

class FlyingMessagesOffsetsTest : public FlyingMessagesManagerTest, public testing::WithParamInterface<OffsetsCase> {};

// The target's own point counts as the first place in the cycle, so n offsets give n + 1 places
// and text i takes place i modulo n + 1. No clock is ticked between the texts, so all four are
// still up when they are counted.
TEST_P(FlyingMessagesOffsetsTest, TextsOfOneGroupTakeTheTargetsPointThenEachOffsetInTurn)
{
    // One emitter object serves all four texts, since a second one would open a second group and
    // start the cycle again.
    const FlyingMessageEmitterSettings emitter = Emitter(GetParam().offsets);
    std::vector<Engine::Vector2> offsets;
    for (int i = 0; i < 4; ++i) offsets.push_back(Offset(Show(&fighter, emitter)));
    ASSERT_EQ(offsets.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(offsets[i].x, GetParam().expected[i].x, 1e-6f);
        EXPECT_NEAR(offsets[i].y, GetParam().expected[i].y, 1e-6f);
    }
    EXPECT_EQ(manager->InUseMessagesGroupsCount(), 1);
    EXPECT_EQ(manager->InUseMessagesGroups().front().Messages.size(), 4u);
}

// With one offset the cycle has two places, so the third text is back at {0, 0}. With two it has
// three: {-216, 96} becomes -216/1080 = -0.2 and 96/1920 = 0.05, and the fourth text starts over.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlyingMessagesOffsetsTest,
    testing::Values(OffsetsCase{"no offsets", {}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
                    OffsetsCase{"one offset", {{108, 192}}, {{0, 0}, {0.1f, 0.1f}, {0, 0}, {0.1f, 0.1f}}},
                    OffsetsCase{
                        "two offsets", {{108, 192}, {-216, 96}}, {{0, 0}, {0.1f, 0.1f}, {-0.2f, 0.05f}, {0, 0}}}),
    TestSupport::NamedCase{});

// A group is keyed by the addresses of its target and its emitter settings, not by their contents.
TEST_F(FlyingMessagesManagerTest, EachTargetAndEachEmitterIsAGroupOfItsOwn)
{
    const FlyingMessageEmitterSettings damage = Emitter({{108, 192}});
    const FlyingMessageEmitterSettings state = Emitter({{108, 192}});
    int other = 0;
    EXPECT_EQ(Offset(Show(&fighter, damage)), Engine::Vector2(0, 0));
    EXPECT_EQ(Offset(Show(&fighter, state)), Engine::Vector2(0, 0)) << "an equal preset is still another emitter";
    EXPECT_EQ(Offset(Show(&other, damage)), Engine::Vector2(0, 0));
    // The second text of the first group takes that group's next offset, 108/1080 = 0.1; the texts
    // shown in between for other keys did not move its cycle.
    EXPECT_NEAR(Offset(Show(&fighter, damage)).x, 0.1f, 1e-6f);
    // Four texts make three groups: fighter with damage, fighter with state, and other with
    // damage.
    ASSERT_EQ(manager->InUseMessagesGroupsCount(), 3);
    EXPECT_EQ(manager->InUseMessagesGroups()[0].Key, (FlyingMessagesManager::MessagesGroupKey{&fighter, &damage}));
    EXPECT_EQ(manager->InUseMessagesGroups()[0].Messages.size(), 2u);
}

TEST_F(FlyingMessagesManagerTest, EndedTextsGoBackToThePoolAndAnEmptiedGroupStartsAfresh)
{
    // A speed of 192 over the reference height of 1920 gives the 0.1 checked below.
    const FlyingMessageEmitterSettings emitter = Emitter({{108, 192}}, 192.0f);
    FlyingMessageView& first = Show(&fighter, emitter);
    EXPECT_FLOAT_EQ(first.Model()->Speed, 0.1f) << "speed in reference pixels over the reference height";
    Show(&fighter, emitter);
    EXPECT_EQ(manager->InUseCount(), 2);
    // Both flights end here. Their views become free and the group, now empty, is dropped from the
    // list.
    EndFlights();
    EXPECT_EQ(manager->InUseMessagesGroupsCount(), 0);
    EXPECT_EQ(manager->InUseCount(), 0);
    EXPECT_EQ(manager->FreeCount(), 2);
    // The reference to the first view is still good because the pool keeps ended views instead of
    // destroying them, so the addresses can be compared.
    FlyingMessageView& again = Show(&fighter, emitter);
    EXPECT_EQ(&again, &first) << "the view returned longest ago";
    EXPECT_EQ(Offset(again), Engine::Vector2(0, 0));
    // Still two views in total: the third text reused one and made none.
    EXPECT_EQ(manager->TotalCount(), 2);
    EXPECT_EQ(again.Label()->GetText(), "-5");
}

TEST_F(FlyingMessagesManagerTest, ViewsAreCopiesOfTheTemplateInTheContainerStretchedOverTheCanvas)
{
    const Engine::RectTransform& container = *manager->Container();
    EXPECT_EQ(container.GetGameObject().Name(), FlyingMessagesManager::ContainerName);
    EXPECT_EQ(container.GetTransform().Parent(), &Game::FlyingMessagesCanvasSingleton::Component().GetTransform());
    EXPECT_EQ(container.GetGameObject().Layer(), 5);
    // Anchors at opposite corners with a size delta of zero make the container exactly as large as
    // its parent, whatever size that has.
    EXPECT_EQ(container.AnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(container.AnchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(container.SizeDelta(), Engine::Vector2(0, 0));
    FlyingMessageView& view = Show(&fighter, Emitter({}));
    EXPECT_EQ(view.GetTransform().Parent(), &container.GetTransform());
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    ASSERT_NE(view.Label(), nullptr);
}

TEST_F(FlyingMessagesManagerTest, PrewarmMakesFreeViewsAndRefusesANegativeCount)
{
    manager->Prewarm(0);
    EXPECT_EQ(manager->TotalCount(), 0);
    manager->Prewarm(15);
    EXPECT_EQ(manager->FreeCount(), 15);
    EXPECT_EQ(manager->InUseCount(), 0);
    // Fifteen views are free, so a request for three is met from them and the total does not grow.
    // Prewarm therefore does not add its count on top of what is already free.
    manager->Prewarm(3);
    EXPECT_EQ(manager->TotalCount(), 15) << "free views are taken first";
    try {
        // The exception text must name the parameter, so it is caught and read here. The total
        // afterwards shows that the refused call changed nothing.
        manager->Prewarm(-1);
        ADD_FAILURE() << "a negative count was taken";
    } catch (const Game::ArgumentOutOfRangeException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("count"));
    }
    EXPECT_EQ(manager->TotalCount(), 15);
}

// Switching the container's canvas off affects drawing only; the flight clock keeps running. The
// ticks add up to 0.05, 0.55 and 0.95 seconds: at 0.55 the text is still up, and at 0.95 it has
// ended and its view is free again.
TEST_F(FlyingMessagesManagerTest, TheContainerCanvasHidesAndShowsTextsThatFlyOn)
{
    FlyingMessageView& view = Show(&fighter, Emitter({}));
    Frame();
    World().SimpleTick(0.05f);
    manager->SetEnabledForContainerCanvas(false);
    EXPECT_FALSE(manager->ContainerCanvas()->Enabled());
    World().SimpleTick(0.5f);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf()) << "still flying";
    manager->SetEnabledForContainerCanvas(true);
    EXPECT_TRUE(manager->ContainerCanvas()->Enabled());
    World().SimpleTick(0.4f);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(manager->InUseCount(), 0);
}

// The simple form takes only a text and a target; the group, the position {0.5, 0.5}, the emitter
// and the skin are filled in by the manager.
TEST_F(FlyingMessagesManagerTest, ASimpleMessageFliesInTheUiGroupAtTheCentreWithTheDamageLooks)
{
    int chest = 0;
    manager->DisplaySimpleFlyingMessage("+3", &chest);
    ASSERT_EQ(manager->InUseMessagesGroupsCount(), 1);
    const auto& group = manager->InUseMessagesGroups().front();
    EXPECT_EQ(group.Key.Target, &chest);
    EXPECT_EQ(group.Key.EmitterSettings, &manager->EmitterSettingsBank().Damage());
    const FlyingMessageView& view = *group.Messages.front().Get();
    EXPECT_EQ(view.Model()->TargetPosition(), Engine::Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(view.Label()->FontSize(), static_cast<float>(manager->SkinsBank().DamageSkin().FontSize()));
    Frame();
    Game::TickableManager::Group& ui =
        Game::TickableManagerSingleton::Component().GetOrCreateGroup(Game::GlobalTickableGroupIds::UI);
    // Only the UI group is ticked by hand, for one second in all, so the text ends on that clock
    // and not on the World group's.
    for (int i = 0; i < 10; ++i) ui.SimpleTick(0.1f);
    EXPECT_EQ(manager->InUseMessagesGroupsCount(), 0) << "ended on the UI group's clock";
}

// One row of the refused settings test: a reference resolution with a side of zero or less.
struct ReferenceCase {
    const char* name;
    int width;
    int height;
};

class FlyingMessagesRefusedSettingsTest : public FlyingMessagesManagerTest,
                                          public testing::WithParamInterface<ReferenceCase> {};

// Offsets and speed are divided by the reference sides, so a side must be above zero. The fixture
// has already given valid settings; the refused ones do not leave those in force, and Settings()
// is null afterwards.
TEST_P(FlyingMessagesRefusedSettingsTest, AReferenceSideOfNothingRefusesTheSettingsAndNothingIsShown)
{
    LogCapture log;
    manager->UseSettings(SettingsWithReference(GetParam().width, GetParam().height));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "referenceScreenResolution"));
    EXPECT_EQ(manager->Settings(), nullptr);
    const FlyingMessageEmitterSettings emitter = Emitter({{108, 192}});
    // A default skin is passed because SkinsBank throws while there are no settings.
    manager->DisplayMessage(
        World(), &fighter, [] { return Engine::Vector2{}; }, [] { return true; }, "-1", Game::FlyingMessageSkin{},
        emitter);
    manager->Prewarm(2);
    // One warning comes from DisplayMessage and one from Prewarm; both return without throwing and
    // without making a view.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "the settings were refused"), 2);
    EXPECT_EQ(manager->TotalCount(), 0);
    EXPECT_EQ(manager->InUseMessagesGroupsCount(), 0);
    EXPECT_THROW(manager->SkinsBank(), Game::InvalidOperationException);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlyingMessagesRefusedSettingsTest,
                         testing::Values(ReferenceCase{"no width", 0, 1920}, ReferenceCase{"no height", 1080, 0},
                                         ReferenceCase{"negative width", -1080, 1920}),
                         TestSupport::NamedCase{});

// One free view is enough to lock the settings, even with no text shown. The refused call leaves
// the old ones in place, so the reference width still reads 1080.
TEST_F(FlyingMessagesManagerTest, SettingsCannotChangeOnceViewsAreMade)
{
    manager->Prewarm(1);
    EXPECT_THROW(manager->UseSettings(SettingsWithReference(1920, 1080)), Game::InvalidOperationException);
    EXPECT_EQ(manager->Settings()->ReferenceScreenResolution().x, 1080);
}

// The optional fields keep a missing text or key apart from an empty one, and a missing result
// apart from an empty message.
struct ColoredCase {
    const char* name;
    std::optional<std::string> text;
    std::optional<std::string> colorKey;
    std::optional<std::string> expected;
    bool warns;
};

// Needs the shipped resources for the colour bank, but no canvas or manager, so it builds on the
// plain runtime fixture.
class ColoredMessageTextTest : public TestSupport::RuntimeTest, public testing::WithParamInterface<ColoredCase> {
protected:
    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
};

// A key with a missing or empty text gives no message and a warning. Without a key the text passes
// through as it is, even when missing, and no warning is logged.
TEST_P(ColoredMessageTextTest, AColourKeyWithoutATextGivesNoMessageAndAWarning)
{
    LogCapture log;
    EXPECT_EQ(Game::Presentation::Messages::ColoredMessageText(GetParam().text, GetParam().colorKey),
              GetParam().expected);
    EXPECT_EQ(log.Contains(Engine::LogType::Warning, "has no text"), GetParam().warns);
}

// The last row shows that an unknown key is not treated as a missing text: "dodge" comes back
// uncoloured and no "has no text" warning appears.
INSTANTIATE_TEST_SUITE_P(Cases, ColoredMessageTextTest,
                         testing::Values(ColoredCase{"no text", std::nullopt, "state_positive", std::nullopt, true},
                                         ColoredCase{"empty text", "", "state_negative", std::nullopt, true},
                                         ColoredCase{"no key", "dodge", std::nullopt, "dodge", false},
                                         ColoredCase{"no key nor text", std::nullopt, std::nullopt, std::nullopt,
                                                     false},
                                         ColoredCase{"key the bank lacks", "dodge", "no_such_colour", "dodge", false}),
                         TestSupport::NamedCase{});

} // namespace

namespace {

TEST_F(FlyingMessagesManagerTest, TextsGoneWithTheirCanvasLeaveTheManagerShowingNothing)
{
    Show(&fighter, Emitter({}));
    TestSupport::LogCapture log;
    // DestroyImmediate takes the canvas, the container and the flying view away at once, with no
    // frame in between. The capture is opened beforehand so that an exception raised during the
    // destruction would be seen.
    Engine::Object::DestroyImmediate(&Game::FlyingMessagesCanvasSingleton::Component().GetGameObject());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
    EXPECT_EQ(manager->InUseMessagesGroupsCount(), 0);
    // The settings outlive the canvas, so both banks can still be read here. This call and Prewarm
    // then give one warning each and open no group.
    manager->DisplayMessage(
        World(), &fighter, [] { return Engine::Vector2{}; }, [] { return true; }, "-1",
        manager->SkinsBank().DamageSkin(), manager->EmitterSettingsBank().Damage());
    manager->Prewarm(1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "the container is gone"), 2);
    EXPECT_EQ(manager->InUseMessagesGroupsCount(), 0);
}

} // namespace

namespace {

// The hook passes a message on to the same manager and fills in what is null: a missing skin
// becomes the info skin, and missing emitter settings become the bank's debug emitter.
TEST_F(FlyingMessagesManagerTest, TheUiModesTextsReachTheManagerWithTheInfoLooksWhenTheyBringNone)
{
    Game::Presentation::Messages::FlyingMessagesHook hook;
    auto emitter = std::make_shared<const FlyingMessageEmitterSettings>(Emitter({{108, 192}}));
    int button = 0;
    const auto send = [&](std::string text, std::shared_ptr<const FlyingMessageEmitterSettings> settings) {
        hook.DisplayMessage({.tickableGroupId = static_cast<int>(Game::GlobalTickableGroupIds::UI),
                             .target = &button,
                             .targetPosition =
                                 [] {
                                     return Engine::Vector2{0.3f, 0.6f};
                                 },
                             .isTargetAvailable = [] { return true; },
                             .text = std::move(text),
                             .skin = nullptr,
                             .emitterSettings = std::move(settings)});
    };
    send("+1", emitter);
    send("+2", nullptr);
    ASSERT_EQ(manager->InUseMessagesGroupsCount(), 2);
    const auto& given = manager->InUseMessagesGroups()[0];
    // The key holds the very address of the shared settings, so the hook must hand them on without
    // copying; a copy would put each text in a group of its own.
    EXPECT_EQ(given.Key, (FlyingMessagesManager::MessagesGroupKey{&button, emitter.get()}));
    const FlyingMessageView& first = *given.Messages.front().Get();
    EXPECT_EQ(first.Model()->TargetPosition(), Engine::Vector2(0.3f, 0.6f));
    EXPECT_FLOAT_EQ(first.Label()->FontSize(), static_cast<float>(manager->SkinsBank().InfoSkin().FontSize()));
    // The second text named the same target but brought no emitter, so it landed in a second group
    // under the debug emitter's address.
    EXPECT_EQ(manager->InUseMessagesGroups()[1].Key.EmitterSettings, &manager->EmitterSettingsBank().Debug());
}

} // namespace
