/*
 * Runs a BattlePerformer on battles of fixture fighters and checks what a player would see: views,
 * camera, overlay, messages, speeches and close-ups. A fixture builds the battle, gives its
 * fighters views in the shared container and puts the performer on top; tests then call the
 * performer directly. Time passes on the World tick group, which is switched to manual, so a test
 * steps it by hand and can tell what happens at once from what needs ticks. Derived fixtures add a
 * camera rig, the floating messages' canvas or a close-up. The last test lets a whole battle drive
 * the performer to its result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Events.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Battle/BattleLogic/StateConfig.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/Global/GameConfig.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Battle/BattleMessages.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Battle/BattlePerformerWithLogs.h"
#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"
#include "Game/Presentation/Battle/SimpleTickableItem.h"
#include "Game/Presentation/CloseUp/BattleUltimateSceneEffect.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/Projectiles/Muzzle.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Messages/MessagesTypes.h"
#include "Game/Presentation/Looks/ShaderEffects.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewNotFound.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/Global/Translator.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Elements/Speech/CharacterSpeechPanel.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/MathMatchers.h"
#include "Support/ResourcesSupport.h"
#include "CharacterViewFixture.h"
#include "StateIconsTestSupport.h"

namespace {

using Game::BattleLogic::BattleResult;
using Game::BattleLogic::CFighter;
using Game::Playables::AnimationWrapMode;
using Game::Playables::ObjectAnimations;
using Game::Presentation::BattlePerformer;
using Game::Presentation::Views::CharacterView;

// The tick group the performer's waits and animations run on. The fixtures switch it to manual, so
// it moves when a test ticks it and not with the frames.
constexpr int World = 1;
// The group an ultimate's animation moves to while World is paused for the close-up.
constexpr int WorldUltima = 2;

// The overlay as the battle's UI mode would give it: it tells which boss panel calls it heard.
class FakeUIMode final : public Game::Presentation::IBattleUIModeController {
public:
    // Logs the call before anything else, then makes the panel on the first request and reuses it
    // later. The health properties are ignored, as the tests look at the kind, the level and the
    // icons.
    Game::Presentation::BossPanel* InitAndDisplayBossPanel(const std::string& kind, int level,
                                                           const Engine::ReactiveProperty<int>&, int,
                                                           const Engine::ReactiveProperty<int>&, int) override
    {
        calls.push_back("boss " + kind + " " + std::to_string(level));
        if (!bossPanel) {
            bossPanel = Engine::GameObject::Create("Boss panel")->AddComponent<Game::Presentation::BossPanel>();
            // The icons panel is attached when the boss panel is made, so states added after the
            // activation have somewhere to put their icons.
            bossPanel->stateIconsPanel = TestSupport::MakeStateIconsPanel(bossPanel->GetTransform());
        }
        bossPanel->InitAndDisplay({kind, level, {}, {}});
        return bossPanel;
    }
    // Notes the call and leaves the panel as it is, so Icons() still reports what the performer
    // itself added or removed.
    void ClearAndHideBossPanel() override { calls.push_back("clear boss"); }
    // The kinds of the state icons the boss panel shows.
    std::vector<std::string> Icons() const
    {
        // Stays empty when no boss panel was ever asked for, which is how the case without an
        // overlay passes the same check as the others.
        std::vector<std::string> kinds;
        if (bossPanel)
            for (const auto& icon : bossPanel->StateIcons()) kinds.push_back(icon.StateKind);
        return kinds;
    }
    std::vector<std::string> calls;
    // Null until the first InitAndDisplayBossPanel call.
    Game::Presentation::BossPanel* bossPanel = nullptr;
};

using Game::BattleLogic::StateKind;
using Game::BattleLogic::StateType;

// What the states of the tests ask for; any other kind asks for nothing.
std::shared_ptr<const Game::BattleLogic::IStateConfig> StateConfigOf(StateKind kind)
{
    using Game::BattleCommon::Tag;
    using Game::BattleCommon::Tags;
    using Game::BattleCommon::VariadicArgs;
    // Builds a config for the asked kind that does not merge. The params are plain key and value
    // pairs: "animation" adds an extra animation, "idle" replaces the idle and "shader" names a
    // look.
    const auto config = [kind](StateType type, Tags tags, VariadicArgs params) {
        return std::make_shared<Game::BattleLogic::StateConfig>(kind, type, Game::BattleLogic::StateMerge::None,
                                                                std::move(tags), std::move(params));
    };
    switch (kind) {
    // Bleeding and fire name the same "aura", so a fighter with both holds it twice and must keep
    // it when one of them goes.
    case StateKind::bleeding:
        return config(StateType::Negative, {}, {{"animation", std::string("aura")}});
    // Fire brings the look "stone" as well, which the later "ghost" of electrified has to cover
    // and then uncover again.
    case StateKind::fire:
        return config(StateType::Negative, {}, {{"animation", std::string("aura")}, {"shader", std::string("stone")}});
    // Dullness and electrified ask for different idles, so a test can tell which of two idle
    // requests wins.
    case StateKind::dullness:
        return config(StateType::Negative, {}, {{"idle", std::string("idle_stun")}});
    case StateKind::electrified:
        return config(StateType::Positive, {}, {{"idle", std::string("idle_sleep")}, {"shader", std::string("ghost")}});
    // The same look as electrified but tagged hidden: the look must appear on the model while the
    // icon and the flying name must not.
    case StateKind::fascinated:
        return config(StateType::Negative, Tags::Create({Tag::hidden}),
                      {{"idle", std::string("idle_stun")}, {"shader", std::string("ghost")}});
    // A battle may ask for the config of a kind not listed above. It gets a negative state with no
    // params, so nothing extra is shown for it.
    default:
        return config(StateType::Negative, {}, {});
    }
}

// What the status panels over the characters are built from: their types, the health bars' rows of the design
// (50 a bar) and a main camera. The panels' template comes with the shipped resources.
void PrepareStatusPanels(Engine::Runtime& runtime)
{
    // The types are registered before a view is created, because the panels' template is built
    // from components that are looked up by type name.
    Game::Elements::ElementTypes::Register(runtime.Types());
    Game::Presentation::StatusTypes::Register(runtime.Types());
    PGameDictionary design;
    auto* row = design.add_fightersstatuspanelinfoitems();
    row->set_level(1);
    row->set_divcapacity(50);
    // The dictionary is a global holder, so it must be filled before the first status panel reads
    // its row.
    Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(design));
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->SetMainCamera(true);
}

// A state of a kind, doing nothing of its own.
class ShownState final : public Game::BattleLogic::SimpleState {
public:
    // The owner fills both fighter parameters of the base, so a state can be made without a second
    // fighter.
    ShownState(StateKind kind, CFighter& owner) : SimpleState(kind, owner, owner, std::nullopt) {}
    // Read from the config, so StateConfigOf alone decides whether the state is positive or
    // negative.
    Game::BattleLogic::StateType StateType() const override { return Config()->Type(); }

protected:
    // Start and Stop do nothing, so whatever changes on screen comes from the performer's AddState
    // and RemoveState and not from the battle's rules.
    void Start() override {}
    void Stop() override {}
};

// A 7x7 board, a battle of the fixtures' fighters (1 and 2 pets on the left, 11 a bandit and 12 the toxic boss on
// the right) and a view for each: a character with the looks "stone" and "ghost", looping idles ("idle",
// "idle_stun", "idle_sleep"), one-second clips ("hit", "death", "move")
// and one-second timelines: "atk" (nothing but its length), "ult" (its close-up's end at 0.5 s) and "death_marked" (its
// battle moment at 0.2 s, its body's end at 0.55 s).
class BattlePerformerTest : public PresentationTest::CharacterViewFixture {
protected:
    // The order matters: the base brings the runtime, the container and the grid, the type
    // registrations come before the characters that use them, the battle comes before the
    // performer, and the views exist before the performer is asked to show anything.
    void SetUp() override
    {
        CharacterViewFixture::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
        PrepareStatusPanels(*runtime);
        // From here on World no longer follows the frames. Without this a Frame() call could move
        // animations between two checks.
        Game::TickableManagerSingleton::Component().MoveGroupToManual(World);
        const TestSupport::BattleFixtures fixtures;
        // The random source has a fixed seed, so the battle draws the same numbers on each run.
        // StateConfigOf supplies the state configs, and no deck is passed here, which is why the
        // test of special cards builds a battle of its own.
        battle = std::make_unique<Game::BattleLogic::Battle>(Game::BattleLogic::BattleConfig::FromTeams(
            {fixtures.Fighter("melee", 1, {1, 2}), fixtures.Fighter("range", 2, {1, 4})},
            {fixtures.Fighter("bandit_melee", 11, {5, 2}), fixtures.Fighter("boss_toxic", 12, {5, 4})},
            fixtures.MonsterLookup(), StateConfigOf, {}, nullptr, false,
            std::make_shared<Game::BattleLogic::BRandom>(7, Game::BattleLogic::DrawLog::Full)));
        // The order fixes the indices the tests use: views[0] is fighter 1, views[1] is 2,
        // views[2] is 11 and views[3] is 12. Each view gets a new character object, so stopping or
        // destroying one leaves the others alone.
        for (int id : {1, 2, 11, 12}) views.push_back(CharacterView::Create("kind", Character(), *container, id));
        performer = std::make_unique<BattlePerformer>(*container, PBattleType_Quest);
    }
    // The performer goes first because it refers to the battle and to the views; its waits and
    // tick subscriptions end with it. The battle is disposed before it is released, and the
    // runtime comes down last.
    void TearDown() override
    {
        performer.reset();
        battle->Dispose();
        battle.reset();
        RuntimeTest::TearDown();
    }

    // Builds one model from scratch and returns its animations component, which
    // CharacterView::Create takes. Calling it again makes a separate object.
    ObjectAnimations& Character()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Character");
        object->AddComponent<Engine::BoxCollider>();
        object->AddComponent<Engine::Animator>();
        // The shot point is found by its name. It sits one unit above the root, so
        // ShotTargetPosition and Position differ and a test notices if a projectile's target and
        // death positions are swapped.
        Engine::GameObject* bounds = Engine::GameObject::Create(CharacterView::ShootTargetPointName);
        bounds->GetTransform().SetParent(&object->GetTransform());
        bounds->GetTransform().SetLocalPosition({0, 1, 0});
        Engine::GameObject* timelines = Engine::GameObject::Create("Timelines", object->GetTransform());
        // One untagged clip from 0 to 1 s: it triggers nothing and just gives the timeline its
        // length.
        Timeline(*timelines, "atk", R"([{"start": 0, "duration": 1}])");
        // The first clip keeps the timeline one second long, while the tagged one ends the
        // close-up halfway. The shot therefore goes on for another half second after the world has
        // come back.
        Timeline(*timelines, "ult", R"([{"start": 0, "duration": 1},
            {"start": 0.5, "duration": 0.1, "asset": {"tag": "UltimateEnd"}}])");
        // The two moments are set apart on purpose: the battle may go on at 0.2 s while the body
        // stays until 0.55 s, and both come before the timeline's end at 1 s.
        Timeline(*timelines, "death_marked", R"([{"start": 0, "duration": 1},
            {"start": 0.2, "duration": 0.1, "asset": {"tag": "AnimComplete"}},
            {"start": 0.55, "duration": 0.1, "asset": {"tag": "AnimFinish"}}])");
        auto* looks = object->AddComponent<Game::Subsystems::ShaderEffects>();
        looks->defaultMaterial = std::make_shared<Engine::Material>();
        // The keys are the names that the "shader" params in StateConfigOf refer to.
        looks->materials = {{"stone", std::make_shared<Engine::Material>()},
                            {"ghost", std::make_shared<Engine::Material>()}};
        auto* animations = object->AddComponent<ObjectAnimations>();
        // Timelines are looked up under this container by their object's name, while simple
        // animations are looked up in the list filled below.
        animations->complexAnimationsContainer = Engine::Ref<Engine::Transform>(&timelines->GetTransform());
        for (const char* name : {"idle", "idle_stun", "idle_sleep", "hit", "death", "move"}) {
            auto clip = std::make_shared<Engine::AnimationClip>();
            clip->SetLength(1.0f);
            // Names that start with "idle" loop and so never end by themselves. The others play
            // once, which is what lets an awaited "hit" or "death" complete after its one second.
            animations->simpleAnimations.emplace_back(
                name, std::string(name).starts_with("idle") ? AnimationWrapMode::Loop : AnimationWrapMode::None, clip);
        }
        return *animations;
    }
    // Adds a child named after the animation, with a director whose single CallAction track holds
    // the given clips. callClips must be a complete JSON array, because it is pasted between an
    // opening and a closing part that are not valid JSON without it.
    void Timeline(Engine::GameObject& parent, const char* name, const char* callClips)
    {
        auto* director = Engine::GameObject::Create(name, parent.GetTransform())->AddComponent<Engine::Director>();
        // Otherwise the timeline could start with its object instead of when the performer plays
        // it by name.
        director->SetPlayOnAwake(false);
        director->SetTimeline(Engine::TimelineAsset::Read(
            nlohmann::json::parse(std::string(R"({"kind": "timeline", "tracks": [{"type": "CallAction", "clips": )") +
                                  callClips + "}]}"),
            name, runtime->Animation().Tracks()));
    }

    // Dereferences the lookup unchecked, so the id must be one of the battle's: 1, 2, 11 or 12.
    CFighter& Fighter(int id) const { return *battle->GetFighter(id); }
    // The performer's asynchronous calls take shared ownership of the fighter, unlike the
    // immediate ones, which take a reference.
    std::shared_ptr<CFighter> Shared(int id) const { return Fighter(id).shared_from_this(); }
    // Valid while the fighter still has its view. Tests that destroy a view go through the
    // performer or the views list afterwards.
    CharacterView& ViewOf(int id) const { return *container->GetCharacterView(id); }
    ObjectAnimations& AnimationsOf(int id) const { return *ViewOf(id).Animations(); }
    static Game::TickableManager::Group& Group()
    {
        return Game::TickableManagerSingleton::Component().GetOrCreateGroup(World);
    }
    // Steps World directly, so the other groups stand still. Several small steps are not the same
    // as one large one: moments inside a timeline are noticed at the end of the step that crosses
    // them.
    static void Tick(float seconds, int times = 1)
    {
        for (int i = 0; i < times; ++i) Group().SimpleTick(seconds);
    }

    // Being a member, it is set up before SetUp runs, so the shipped resources can already be
    // found when the first view asks for its status panel.
    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    std::unique_ptr<Game::BattleLogic::Battle> battle;
    // Keeps the views reachable even after the container has let go of them, so a test can still
    // ask a destroyed one whether it HasView.
    std::vector<std::shared_ptr<CharacterView>> views;
    std::unique_ptr<BattlePerformer> performer;
};

// ---- start and end ----

// A camera rig with three states: default, battle and global.
class BattleStartTest : public BattlePerformerTest {
protected:
    // Builds the rig on an inactive object, so that its components wake up with the settings, the
    // pivot and the camera already in place. The performer is told how to get its overlay last; it
    // asks for it when a battle starts.
    void SetUp() override
    {
        BattlePerformerTest::SetUp();
        Engine::GameObject* rigObject = Engine::GameObject::Create("Rig");
        rigObject->SetActive(false);
        pivot = &Engine::GameObject::Create("Pivot", rigObject->GetTransform())->GetTransform();
        camera = Engine::GameObject::Create("Main Camera", *pivot)->AddComponent<Engine::Camera>();
        auto* rig = rigObject->AddComponent<Game::Camera::CameraController>();
        Game::Camera::CameraController::Settings settings;
        // The three states differ in height: 10 by default, 6 in battle and 20 for the global one.
        // The tests read the camera's y to tell where it is, with 6.5 as the line between "arrived
        // in battle" and "still on its way".
        settings.stateDataBank = std::make_shared<Game::Camera::CameraStateDataBank>(
            State(60, {0, 10, -10}), State(40, {0, 6, -6}), State(50, {0, 20, -5}));
        settings.cameraPivot = Engine::Ref<Engine::Transform>(pivot);
        settings.cameraMain = Engine::Ref<Engine::Camera>(camera);
        rig->Configure(settings);
        rigObject->AddComponent<Game::Camera::CameraControllerSingleton>();
        // Activation comes after Configure and after the singleton component is added, so the rig
        // never wakes half set up.
        rigObject->SetActive(true);
        Frame();
        // Records which performer asked and hands out the fake overlay. The lambda holds this
        // fixture, so the performer must not start a battle after the fixture is gone.
        performer->SetUIModeActivator([this](BattlePerformer& shown) {
            activatedFor = &shown;
            return &ui;
        });
    }
    // A state with the camera at the given place, tilted by 30 degrees around x, and the pivot
    // resting at the origin. Only the field of view and the camera's place vary between the
    // states.
    static std::shared_ptr<Game::Camera::CameraStateData> State(float fieldOfView, Engine::Vector3 cameraAt)
    {
        return std::make_shared<Game::Camera::CameraStateData>(
            fieldOfView, Game::Camera::TransformBaseData(cameraAt, {30, 0, 0}, {1, 1, 1}),
            Game::Camera::TransformBaseData({}, {0, 0, 0}, {1, 1, 1}));
    }
    // Relative to the pivot, the same space the states' positions are given in.
    Engine::Vector3 CameraAt() const { return camera->GetTransform().LocalPosition(); }

    Engine::Transform* pivot = nullptr;
    Engine::Camera* camera = nullptr;
    FakeUIMode ui;
    BattlePerformer* activatedFor = nullptr;
};

TEST_F(BattleStartTest, TheStartSetsTheBattleSpeedMovesTheCameraInOverASecondAndBringsUpTheBattlesMode)
{
    // An odd speed is set first, so that the check below shows the start really writing the
    // battle's speed and not just finding it there.
    Group().SetTimeCoef(5.0f);
    performer->StartBattle(*battle, false);
    EXPECT_EQ(performer->Battle(), battle.get());
    EXPECT_FLOAT_EQ(Group().TimeCoef(), Game::GameConfig::BattleNormalSpeedScale());
    EXPECT_EQ(activatedFor, performer.get());
    EXPECT_EQ(performer->UIController(), &ui);
    // Put back to 1 so that the two half-second ticks below add up to the one second the camera
    // takes.
    Group().SetTimeCoef(1.0f);
    Tick(0.0f); // the transition starts
    Tick(0.5f);
    // Halfway in time the camera must still be clearly above its goal of 6. The bound is loose, so
    // the test does not depend on the curve of the movement.
    EXPECT_GT(CameraAt().y, 6.5f);
    Tick(0.5f);
    // An empty step after the full second lets the finished transition settle before the exact
    // position is compared.
    Tick(0.0f);
    EXPECT_THAT(CameraAt(), TestSupport::NearVector(Engine::Vector3{0, 6, -6}));
    EXPECT_EQ(Game::Camera::CameraControllerSingleton::Component().StatesController().States().size(), 2u);
}

struct EndCase {
    BattleResult result;
    // True when the camera must take a second to go back, false when it must already be back at
    // the first step.
    bool overTime;
};

std::string ResultName(BattleResult result)
{
    // Indexed by the enum's number, so the names must stay in the order of BattleResult. They
    // become the test names' suffixes.
    static const char* const names[] = {"None", "Win", "Loose", "Draw"};
    return names[static_cast<int>(result)];
}

class BattleEndTest : public BattleStartTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BattleEndTest, TheEndResetsTheSpeedForgetsTheModeAndReturnsTheCameraOverASecondOnlyAfterAWin)
{
    // The camera is first brought all the way into the battle state; otherwise a return over time
    // could not be told from an immediate one.
    performer->StartBattle(*battle, false);
    Tick(0.0f);
    Tick(1.0f);
    Tick(0.0f);
    // A speed other than 1, so that the reset to 1 is visible.
    Group().SetTimeCoef(3.0f);
    performer->EndBattle(GetParam().result);
    EXPECT_FLOAT_EQ(Group().TimeCoef(), 1.0f);
    EXPECT_EQ(performer->UIController(), nullptr);
    // The performer still knows its battle after the end, although it has let go of the overlay.
    EXPECT_EQ(performer->Battle(), battle.get());
    Tick(0.0f);
    // After an empty step the camera is at y = 10 if it jumped and still near 6 if it travels. For
    // Win, overTime is true and "y > 6.5" must be false; for the others it is the other way round.
    EXPECT_EQ(CameraAt().y > 6.5f, !GetParam().overTime);
    Tick(1.0f);
    Tick(0.0f);
    // Whatever the result, a second later the camera stands in the default state.
    EXPECT_THAT(CameraAt(), TestSupport::NearVector(Engine::Vector3{0, 10, -10}));
}

INSTANTIATE_TEST_SUITE_P(Results, BattleEndTest,
                         ::testing::Values(EndCase{BattleResult::Win, true}, EndCase{BattleResult::Loose, false},
                                           EndCase{BattleResult::Draw, false}, EndCase{BattleResult::None, false}),
                         [](const auto& info) { return ResultName(info.param.result); });

TEST_F(BattlePerformerTest, WaitsEndWithThePerformerButOutliveTheEndOfTheBattle)
{
    performer->StartBattle(*battle, false);
    // Longer than the half second ticked below, so it can be finished at that point only by
    // something other than its time running out.
    auto kept = performer->DelayAsync(1000, {}, "kept");
    performer->EndBattle(BattleResult::Win);
    Tick(0.5f);
    EXPECT_FALSE(kept.IsCompleted());
    int calls = 0;
    auto tick = performer->OnTick([&](float) { ++calls; }, 0, "");
    // Destroying the performer completes the pending wait with false instead of leaving its
    // awaiter hanging, and drops the tick subscription, so the counter stays at 0 when World ticks
    // again.
    performer.reset();
    ASSERT_TRUE(kept.IsCompleted());
    EXPECT_FALSE(kept.GetResult());
    Tick(0.1f);
    EXPECT_EQ(calls, 0);
}

// ---- fighter views ----

struct ActivationCase {
    const char* name;
    int fighter;
    bool withUIMode;
    // The calls the overlay must have heard, in order; empty means that the fighter must not use
    // the boss panel.
    std::vector<std::string> uiCalls;
    // Whether the view shows its own status panel, which a boss gives up when the overlay has one
    // for it.
    bool ownPanel;
};

class ActivationTest : public BattlePerformerTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTest, ActivationPlacesAndShowsTheViewAndGivesABossTheOverlaysPanelWhenThereIsOne)
{
    FakeUIMode ui;
    if (GetParam().withUIMode) performer->SetUIModeActivator([&](BattlePerformer&) { return &ui; });
    performer->StartBattle(*battle, false);
    const int id = GetParam().fighter;
    // The view is hidden and moved off its hex first, so being visible and in place afterwards can
    // only come from the activation.
    ViewOf(id).Deactivate();
    ViewOf(id).SetLocalPosition({9, 0, 9});
    auto activation = performer->ActivateFighterAsync(Shared(id), {}, true, "", "");
    ASSERT_TRUE(activation.IsCompleted());
    // GetResult rethrows whatever the task caught, so a failed activation shows up here and not as
    // a puzzling mismatch below.
    activation.GetResult();
    EXPECT_TRUE(ViewOf(id).IsVisible());
    EXPECT_EQ(ViewOf(id).CurrentHex(), Fighter(id).HexPosition());
    EXPECT_EQ(AnimationsOf(id).CurrentAnimationName(), "idle");
    EXPECT_EQ(ui.calls, GetParam().uiCalls);
    EXPECT_EQ(ViewOf(id).InFightMode(), GetParam().ownPanel);
    // The view must count as using the boss panel exactly when the overlay was asked for one.
    EXPECT_EQ(ViewOf(id).IsUseBossPanel(), !GetParam().uiCalls.empty());
}

// The last two cases use the same boss: with the overlay it gets "boss boss_toxic 1" and no panel
// of its own, without the overlay it falls back to its own panel as any other fighter.
INSTANTIATE_TEST_SUITE_P(Fighters, ActivationTest,
                         ::testing::Values(ActivationCase{"Pet", 1, true, {}, true},
                                           ActivationCase{"Bandit", 11, true, {}, true},
                                           ActivationCase{"Boss", 12, true, {"boss boss_toxic 1"}, false},
                                           ActivationCase{"BossWithoutTheBattlesMode", 12, false, {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattlePerformerTest, AnActivationStartsTheGivenAnimationAndFailsThroughItsTaskForAFighterWithoutAView)
{
    // The fourth argument names the animation to start with; left empty, as in the other tests,
    // the fighter goes into its idle.
    auto activation = performer->ActivateFighterAsync(Shared(2), {}, false, "hit", "");
    ASSERT_TRUE(activation.IsCompleted());
    EXPECT_EQ(AnimationsOf(2).CurrentAnimationName(), "hit");
    // This is fighter 1's view. The call itself must not throw for it: the error is stored in the
    // task and comes out of GetResult, so the awaiter is the one who deals with it.
    views[0]->Destroy();
    Engine::Task<> failing;
    EXPECT_NO_THROW(failing = performer->ActivateFighterAsync(Shared(1), {}, true, "", ""));
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(failing.GetResult(), std::exception);
}

TEST_F(BattlePerformerTest, OnlyADeactivationThatDestroysTakesTheViewAway)
{
    // With false the fighter is deactivated but the view stays visible, so a body can remain on
    // the board.
    performer->DeactivateFighter(Fighter(11), false);
    EXPECT_TRUE(ViewOf(11).IsVisible());
    performer->DeactivateFighter(Fighter(11), true);
    EXPECT_FALSE(views[2]->HasView());
    EXPECT_THROW(performer->GetCharacterView(11), Game::Presentation::Views::CharacterViewNotFound);
    // A second removal of the same fighter is accepted silently, while asking for the view or
    // playing something on it throws.
    EXPECT_NO_THROW(performer->DeactivateFighter(Fighter(11), true));
    EXPECT_THROW(performer->PlayIdle(Fighter(11)), Game::Presentation::Views::CharacterViewNotFound);
}

TEST_F(BattlePerformerTest, AnIdleGoesOnWhereAnAnimationRestartsAndAMissingOneHasNoDuration)
{
    performer->PlayIdle(Fighter(1));
    EXPECT_EQ(AnimationsOf(1).CurrentAnimationName(), "idle");
    // Some time must pass first, since at time zero a restarted idle and a continued one look
    // alike.
    Tick(0.2f);
    const double idleTime = AnimationsOf(1).CurrentAnimationTickableObject()->Time();
    performer->PlayIdle(Fighter(1));
    EXPECT_DOUBLE_EQ(AnimationsOf(1).CurrentAnimationTickableObject()->Time(), idleTime);

    performer->PlayAnimation(Fighter(1), "hit");
    Tick(0.3f);
    performer->PlayAnimation(Fighter(1), "hit");
    // After 0.3 s the same animation is asked for again and its time is back at 0, unlike the idle
    // above, which kept its time.
    EXPECT_DOUBLE_EQ(AnimationsOf(1).CurrentAnimationTickableObject()->Time(), 0.0);

    // "atk" is a timeline and "hit" a simple clip, so both sources of animations are covered;
    // "victory" is in neither.
    EXPECT_TRUE(performer->HasAnimation(Fighter(1), "atk"));
    EXPECT_FALSE(performer->HasAnimation(Fighter(1), "victory"));
    EXPECT_EQ(performer->AnimationDuration(Fighter(1), "victory"), std::nullopt);
    ASSERT_TRUE(performer->AnimationDuration(Fighter(1), "hit").has_value());
    EXPECT_DOUBLE_EQ(*performer->AnimationDuration(Fighter(1), "hit"), 1.0);
}

TEST_F(BattlePerformerTest, AnAwaitedAnimationAnswersTrueAtItsEndAndFalseWhenItsTokenIsCancelled)
{
    auto played = performer->PlayAnimationAsync(Fighter(1), "hit", {}, true);
    // Five steps of 0.25 s make 1.25 s, enough to pass the end of the one-second clip.
    Tick(0.25f, 5);
    ASSERT_TRUE(played.IsCompleted());
    EXPECT_TRUE(played.GetResult());
    Engine::CancellationTokenSource source;
    auto cancelled = performer->PlayAnimationAsync(Fighter(1), "hit", source.Token(), true);
    Tick(0.25f);
    // Cancelling completes the wait within the call, with no further tick, and the answer is false
    // instead of an exception.
    source.Cancel();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(cancelled.GetResult());
}

TEST_F(BattlePerformerTest, PlacingMovingTurningPausingAndSpeedGoToTheView)
{
    performer->PlaceFighter(Fighter(1), {2, 3});
    EXPECT_EQ(ViewOf(1).CurrentHex(), (Game::Position{2, 3}));
    std::vector<Game::Position> reached;
    auto move = performer->MoveAsync(
        Shared(1), {3, 3}, {}, false, true, [&](Game::Position hex) { reached.push_back(hex); }, 10);
    // Two seconds in small steps, which leaves ample time for the move to the neighbouring hex.
    Tick(0.05f, 40);
    ASSERT_TRUE(move.IsCompleted());
    EXPECT_TRUE(move.GetResult());
    EXPECT_EQ(ViewOf(1).CurrentHex(), (Game::Position{3, 3}));
    ASSERT_FALSE(reached.empty());
    // The callback reports the hexes on the way. How many times it is called is left open, but the
    // last one must be the goal.
    EXPECT_EQ(reached.back(), (Game::Position{3, 3}));

    performer->LookTo(Fighter(11), Fighter(1));
    // The height is dropped from the direction: a fighter turns around the vertical axis and does
    // not lean towards a target that stands higher or lower.
    const Engine::Vector3 toPet = ViewOf(1).LocalPosition() - ViewOf(11).LocalPosition();
    EXPECT_THAT(ViewOf(11).Transform()->Rotation(),
                TestSupport::SameRotation(Engine::Quaternion::LookRotation({toPet.x, 0, toPet.z})));

    performer->SwitchIsPaused(Fighter(2), true);
    EXPECT_TRUE(performer->IsPaused(Fighter(2)));
    performer->SwitchIsPaused(Fighter(2), false);
    EXPECT_FALSE(performer->IsPaused(Fighter(2)));
    performer->UpdateFighterSpeed(Fighter(2));
    EXPECT_FLOAT_EQ(ViewOf(2).AnimationSpeed(), Fighter(2).Speed());
}

// ---- shots and death ----

// A projectile aimed at a point in the world, which no fighter's shot carries.
class PointProjectile final : public Game::BattleLogic::Projectile {
public:
    // The id shows up in the text of the exception that the test below compares.
    PointProjectile() : Projectile(77) {}
    void OnHit() override {}
    // A place in the world instead of a fighter or a hex: a kind of target that the resolvers have
    // no answer for.
    Game::BattleLogic::ProjectileTarget PTarget() const override { return Engine::Vector3{1, 2, 3}; }
};

// The target position is where a shot flies to and the death position is where it ends. For a
// fighter these are its raised shot point and its root; for a hex both are the hex's centre; a
// projectile with no target of its own falls back to the shooter's view.
TEST_F(BattlePerformerTest, ShotsLandOnTheirTargetsShotPointOrHexAndWithoutATargetOnTheShooter)
{
    // The fighters are placed on hexes apart from each other, so that a position taken from the
    // wrong view would not match.
    performer->PlaceFighter(Fighter(1), {1, 2});
    performer->PlaceFighter(Fighter(11), {5, 2});
    const CFighter& shooter = Fighter(1);
    auto atFighter = battle->CreateTargetingToFighterProjectile(Fighter(11));
    auto atHex = battle->CreateHexProjectile({3, 3}, [](Game::BattleLogic::HexProjectile&) {});
    auto atSelf = battle->CreateSelfProjectile([] {});
    EXPECT_THAT(performer->ResolveProjectileTargetPosition(shooter, *atFighter),
                TestSupport::NearVector(ViewOf(11).ShotTargetPosition()));
    EXPECT_THAT(performer->ResolveProjectileDeathPosition(shooter, *atFighter),
                TestSupport::NearVector(ViewOf(11).Position()));
    EXPECT_THAT(performer->ResolveProjectileTargetPosition(shooter, *atHex),
                TestSupport::NearVector(grid->HexToPoint({3, 3})));
    EXPECT_THAT(performer->ResolveProjectileDeathPosition(shooter, *atHex),
                TestSupport::NearVector(grid->HexToPoint({3, 3})));
    EXPECT_THAT(performer->ResolveProjectileTargetPosition(shooter, *atSelf),
                TestSupport::NearVector(ViewOf(1).ShotTargetPosition()));
    EXPECT_THAT(performer->ResolveProjectileDeathPosition(shooter, *atSelf),
                TestSupport::NearVector(ViewOf(1).Position()));
    const PointProjectile atPoint;
    // Both resolvers share one signature, so the same check runs over pointers to the two members.
    for (auto resolve :
         {&BattlePerformer::ResolveProjectileTargetPosition, &BattlePerformer::ResolveProjectileDeathPosition}) {
        // Caught by hand instead of with EXPECT_THROW because the message matters too: it has to
        // name the projectile that could not be resolved. If nothing is thrown, the ADD_FAILURE
        // reports it.
        try {
            ((*performer).*resolve)(shooter, atPoint);
            ADD_FAILURE() << "a point target resolved";
        } catch (const Game::NotImplementedException& e) {
            EXPECT_STREQ(e.what(), "Not implemented resolver for : [Projectile: Id=77]");
        }
    }
}

TEST_F(BattlePerformerTest, AShotPlaysItsAnimationWithTheShootersArgumentsAndAnswersAtItsEnd)
{
    performer->PlaceFighter(Fighter(11), {5, 2});
    auto projectiles = Game::BattleLogic::Projectiles::OneShot(battle->CreateTargetingToFighterProjectile(Fighter(11)));
    auto shot = performer->ShootAsync(Fighter(1), "atk", projectiles, {});
    // The shot's arguments travel on the object of the director that plays the animation, where
    // the timeline's clips can find them. They must be there as soon as the call returns, before
    // any tick.
    Engine::Director* director = AnimationsOf(1).CurrentAnimationTickableObject();
    ASSERT_NE(director, nullptr);
    const auto* args = Game::Playables::AnimationPlayerArgsComponent::Of(director->GetGameObject());
    ASSERT_NE(args, nullptr);
    ASSERT_TRUE(args->HasShootArgs());
    // The cast succeeds only for this exact template argument, so it also checks that the shooter
    // is stored as a const CFighter pointer.
    auto* battleArgs =
        dynamic_cast<Game::Playables::BattleArgs<const CFighter*>*>(args->ShootArgsValue->battleArgs.get());
    ASSERT_NE(battleArgs, nullptr);
    EXPECT_EQ(battleArgs->From(), &Fighter(1));
    // Index 0 is the first shot's set. OneShot puts its single projectile there, already resolved
    // to the position on fighter 11's view.
    auto set = battleArgs->GetProjectiles(0);
    ASSERT_TRUE(set.has_value());
    ASSERT_EQ(set->size(), 1u);
    EXPECT_THAT((*set)[0]->TargetPosition(), TestSupport::NearVector(ViewOf(11).ShotTargetPosition()));
    Tick(0.25f, 5);
    ASSERT_TRUE(shot.IsCompleted());
    EXPECT_TRUE(shot.GetResult());
}

struct DeathCase {
    const char* name;
    // Without a value the plain "death" clip is played; with one, the named animation is played
    // instead.
    std::optional<Game::BattleLogic::CustomDeathArgs> custom;
    // Steps of 0.125 s.
    int completesAfter;
    // The first step after which the view is no longer visible.
    int hidesAfter;
};

class DeathTest : public BattlePerformerTest, public ::testing::WithParamInterface<DeathCase> {};

// The task's completion tells the battle it may go on, and the view's disappearance is a separate
// moment. The loop notes the first step at which each is seen, so the order and the timing are
// both checked.
TEST_P(DeathTest, TheBattleGoesOnAtTheDeathsMomentAndTheBodyGoesAtItsEnd)
{
    auto death = performer->DeathAsync(Shared(11), GetParam().custom);
    Tick(0.0f); // the animation starts
    // The step after which each was first seen.
    int completedAt = -1, hiddenAt = -1;
    // Ten steps of 0.125 s make 1.25 s, longer than either animation. The step is a power of two,
    // so the sums carry no rounding error and 8 steps are exactly one second.
    for (int step = 1; step <= 10; ++step) {
        Tick(0.125f);
        if (completedAt < 0 && death.IsCompleted()) completedAt = step;
        if (hiddenAt < 0 && !ViewOf(11).IsVisible()) hiddenAt = step;
    }
    EXPECT_EQ(completedAt, GetParam().completesAfter);
    EXPECT_EQ(hiddenAt, GetParam().hidesAfter);
}

// The plain death has no marks, so both moments fall at the clip's end: 1 s is step 8. In
// "death_marked" the mark at 0.2 s is crossed by step 2 (0.125 to 0.25 s) and the one at 0.55 s by
// step 5 (0.5 to 0.625 s).
INSTANTIATE_TEST_SUITE_P(Deaths, DeathTest,
                         ::testing::Values(DeathCase{"Plain", std::nullopt, 8, 8},
                                           DeathCase{"Marked", Game::BattleLogic::CustomDeathArgs("death_marked"), 2,
                                                     5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattlePerformerTest, AStoppedDeathLeavesTheBodyStandingAndStillLetsTheBattleGoOn)
{
    auto death = performer->DeathAsync(Shared(11), std::nullopt);
    Tick(0.3f);
    // Stopped at 0.3 s of 1 s. The battle waits for this task, so it must complete even though the
    // animation never reached its end, yet the body is not hidden.
    AnimationsOf(11).Stop();
    ASSERT_TRUE(death.IsCompleted());
    EXPECT_TRUE(ViewOf(11).IsVisible());
}

TEST_F(BattlePerformerTest, ADeathThatCannotBeShownStillLetsTheBattleGoOnAndIsReported)
{
    // Must exist before the call, as it collects the messages logged from then on.
    TestSupport::LogCapture log;
    auto death = performer->DeathAsync(Shared(11), Game::BattleLogic::CustomDeathArgs("no_such_death"));
    ASSERT_TRUE(death.IsCompleted());
    // The failure goes to the log and not into the task, so a missing animation cannot break the
    // battle that awaits the death.
    EXPECT_NO_THROW(death.GetResult());
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ::testing::Contains(::testing::HasSubstr("Battle error Death of <11:")));
}

TEST_F(BattlePerformerTest, ABossDeathClearsTheOverlaysBossPanel)
{
    FakeUIMode ui;
    performer->SetUIModeActivator([&](BattlePerformer&) { return &ui; });
    performer->StartBattle(*battle, false);
    // A death of an ordinary fighter must leave the overlay alone.
    auto bandit = performer->DeathAsync(Shared(11), std::nullopt);
    EXPECT_TRUE(ui.calls.empty());
    auto boss = performer->DeathAsync(Shared(12), std::nullopt);
    // The panel is cleared as soon as the boss starts dying, before any tick.
    EXPECT_EQ(ui.calls, std::vector<std::string>{"clear boss"});
    // After the end the performer no longer has an overlay, so another boss death adds no call to
    // the list.
    performer->EndBattle(BattleResult::Win);
    auto again = performer->DeathAsync(Shared(12), std::nullopt);
    EXPECT_EQ(ui.calls.size(), 1u);
}

// ---- states ----

class StatesTest : public BattlePerformerTest {
protected:
    // Makes a state and tells just the performer about it; the battle's fighter does not hold it.
    // The state is returned because RemoveState has to get the same object back.
    std::shared_ptr<ShownState> Add(StateKind kind, int owner)
    {
        auto state = std::make_shared<ShownState>(kind, Fighter(owner));
        performer->AddState(Fighter(owner), *state);
        return state;
    }
    // The name of the look currently on the model, or an empty string when there is none.
    std::string Look(int id) const { return ViewOf(id).ShaderEffects->CurrentEffect(); }
    std::string Idle(int id) const { return AnimationsOf(id).CurrentAnimationName(); }
};

// Three rules side by side. Extra animations are counted, so "aura" stays until both of its states
// are gone. Of several idles the one asked for first is played, and the next takes over when it
// leaves. Of several looks the latest is shown, and the earlier one returns afterwards.
TEST_F(StatesTest, StatesOfOneAnimationAreCountedAndTheFirstIdleAndTheLatestLookWin)
{
    // An idle must already be playing, so that there is something for the states to replace and to
    // return to.
    performer->PlayIdle(Fighter(1));
    auto bleeding = Add(StateKind::bleeding, 1);
    auto fire = Add(StateKind::fire, 1);
    EXPECT_EQ(performer->StateAdditionalAnimations(1), (std::vector<std::string>{"aura", "aura"}));
    performer->RemoveState(Fighter(1), *bleeding);
    EXPECT_EQ(performer->StateAdditionalAnimations(1), std::vector<std::string>{"aura"});

    auto dullness = Add(StateKind::dullness, 1);
    auto electrified = Add(StateKind::electrified, 1);
    // Dullness came first, so its "idle_stun" stays although electrified asks for "idle_sleep";
    // the look, on the other hand, is already electrified's "ghost" over fire's "stone".
    EXPECT_EQ(Idle(1), "idle_stun");
    EXPECT_EQ(Look(1), "ghost");
    performer->RemoveState(Fighter(1), *dullness);
    EXPECT_EQ(Idle(1), "idle_sleep");
    performer->RemoveState(Fighter(1), *electrified);
    EXPECT_EQ(Idle(1), "idle");
    EXPECT_EQ(Look(1), "stone");
    performer->RemoveState(Fighter(1), *fire);
    EXPECT_EQ(Look(1), "");
    EXPECT_TRUE(performer->StateAdditionalAnimations(1).empty());
    EXPECT_TRUE(performer->CustomIdles(1).empty());
}

struct IconCase {
    const char* name;
    StateKind kind;
    bool withBossPanel;
    // The icons expected on the overlay's boss panel while the state is on.
    std::vector<std::string> icons;
};

class StateIconTest : public StatesTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(StateIconTest, OnlyAStateNotHiddenOnAFighterWithAPanelGetsAnIconYetEveryStateShowsItsLook)
{
    FakeUIMode ui;
    if (GetParam().withBossPanel) performer->SetUIModeActivator([&](BattlePerformer&) { return &ui; });
    performer->StartBattle(*battle, false);
    // The boss has to be activated first, since that is what connects its view with the overlay's
    // panel.
    auto activation = performer->ActivateFighterAsync(Shared(12), {}, true, "", "");
    auto state = Add(GetParam().kind, 12);
    // Both kinds used by the cases carry "ghost", so the look is checked the same way for the
    // shown, the hidden and the panel-less state.
    EXPECT_EQ(Look(12), "ghost");
    EXPECT_EQ(ui.Icons(), GetParam().icons);
    performer->RemoveState(Fighter(12), *state);
    EXPECT_TRUE(ui.Icons().empty());
    EXPECT_EQ(Look(12), "");
}

// The hidden tag suppresses the icon even with a panel present, and without a panel there is
// nowhere to put one.
INSTANTIATE_TEST_SUITE_P(States, StateIconTest,
                         ::testing::Values(IconCase{"Shown", StateKind::electrified, true, {"electrified"}},
                                           IconCase{"Hidden", StateKind::fascinated, true, {}},
                                           IconCase{"WithoutAPanel", StateKind::electrified, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatesTest, AStateAddedTwiceKeepsItsFirstLookAndRemovingALookNeverShownIsANote)
{
    TestSupport::LogCapture log;
    auto fire = Add(StateKind::fire, 1);
    // The same state object again: the look must not be subscribed twice, or the single removal
    // below would leave one behind.
    performer->AddState(Fighter(1), *fire);
    EXPECT_EQ(ViewOf(1).ShaderEffects->LiveSubscriptions(), 1u);
    performer->RemoveState(Fighter(1), *fire);
    EXPECT_EQ(Look(1), "");
    // Removing what is already gone is tolerated and noted as a warning, so the order in which
    // states are dropped cannot stop the battle.
    EXPECT_NO_THROW(performer->RemoveState(Fighter(1), *fire));
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ::testing::Contains(::testing::HasSubstr("shows its look already")));
    EXPECT_THAT(log.Messages(Engine::LogType::Warning), ::testing::Contains(::testing::HasSubstr("shows no look")));
}

TEST_F(StatesTest, AModelWithoutLooksStillTakesTheStatesIdle)
{
    // Destroyed at once and not at the end of the frame, so the performer already finds no looks
    // component. The idle part of the state must still be applied and taken back.
    Engine::Object::DestroyImmediate(ViewOf(2).ShaderEffects.Get());
    auto electrified = Add(StateKind::electrified, 2);
    EXPECT_EQ(Idle(2), "idle_sleep");
    EXPECT_NO_THROW(performer->RemoveState(Fighter(2), *electrified));
}

// ---- messages ----

using Game::BattleLogic::Message::Kind;
using Game::BattleLogic::Message::Skin;

TEST(BattleMessageLooksTest, EachSkinAndKindHasItsOwnPresetAndAnyOtherTakesTheInfoSkinAndTheDebugEmitter)
{
    // Compared by address below: two presets with equal contents would still be told apart.
    const Game::FlyingMessageSkinsBank skins;
    const std::vector<std::pair<Skin, const Game::FlyingMessageSkin*>> skinCases{
        {Skin::Damage, &skins.damageSkin},
        {Skin::EnemyDamage, &skins.enemyDamageSkin},
        {Skin::CriticalDamage, &skins.criticalDamageSkin},
        {Skin::EnemyCriticalDamage, &skins.enemyCriticalDamageSkin},
        {Skin::Heal, &skins.healingSkin},
        {Skin::State, &skins.stateSkin},
        {Skin::Info, &skins.infoSkin},
        {Skin::PositiveInfo, &skins.positiveInfoSkin},
        {Skin::NegativeInfo, &skins.negativeInfoSkin},
        {static_cast<Skin>(42), &skins.infoSkin}};
    for (const auto& [skin, expected] : skinCases) {
        // Names the skin's number in a failure, since the loop would otherwise not tell which pair
        // went wrong.
        SCOPED_TRACE(static_cast<int>(skin));
        EXPECT_EQ(&Game::Presentation::SkinOf(skins, skin), expected);
    }
    // The same for the kinds, where an unnamed value falls back to the debug emitter and not to
    // the info one.
    const Game::FlyingMessageEmitterSettingsBank emitters;
    const std::vector<std::pair<Kind, const Game::FlyingMessageEmitterSettings*>> kindCases{
        {Kind::Health, &emitters.damage},
        {Kind::State, &emitters.state},
        {Kind::Info, &emitters.info},
        {Kind::Debug, &emitters.debug},
        {static_cast<Kind>(42), &emitters.debug}};
    for (const auto& [kind, expected] : kindCases) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(&Game::Presentation::EmitterOf(emitters, kind), expected);
    }
}

struct TextCase {
    const char* name;
    Game::BattleLogic::Message::Value message;
    // Tells whether the message is still to be turned into text; without it only a ready string
    // can be shown.
    bool needConvert;
    // No value means that nothing is shown at all, which is different from an empty text.
    std::optional<std::string> text;
};

class BattleMessageTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(BattleMessageTextTest, AMessageShowsItsNumberItsRawTextOrNothing)
{
    EXPECT_EQ(Game::Presentation::BattleMessageText(GetParam().message, GetParam().needConvert), GetParam().text);
}

// 15 is converted to "15". The raw string begins with a backslash, which is dropped, so "-15 hp"
// is shown as written. Without conversion "dodge" passes unchanged but a bare 15 has no text,
// hence nullopt. An empty array still gives a text, an empty one.
INSTANTIATE_TEST_SUITE_P(Messages, BattleMessageTextTest,
                         ::testing::Values(TextCase{"Number", 15, true, "15"},
                                           TextCase{"Raw", std::string("\\-15 hp"), true, "-15 hp"},
                                           TextCase{"Unconverted", std::string("dodge"), false, "dodge"},
                                           TextCase{"UnconvertedNumber", 15, false, std::nullopt},
                                           TextCase{"Array", Game::BattleLogic::Message::ObjectArray{}, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The floating messages' canvas and manager over the shipped settings.
class BattleMessagesTest : public BattlePerformerTest {
protected:
    // The canvas object is put together before the manager's singleton is asked for, so the
    // manager finds a place for its messages.
    void SetUp() override
    {
        BattlePerformerTest::SetUp();
        Game::Presentation::MessagesTypes::Register(Engine::Runtime::Current().Types());
        Engine::GameObject& root = *Engine::GameObject::Create("FlyingMessages");
        root.SetLayer(5);
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Game::FlyingMessagesCanvas>()->Bind(
            Engine::Ref<Engine::Canvas>(root.AddComponent<Engine::Canvas>()));
        root.AddComponent<Game::FlyingMessagesCanvasSingleton>();
        manager = &Game::Presentation::Messages::FlyingMessagesManager::Singleton();
    }
    // The texts over the target with the preset, oldest first.
    std::vector<std::string> Texts(const void* target, const Game::FlyingMessageEmitterSettings& emitter) const
    {
        // Groups are matched by the addresses of the target view and of the emitter preset, so a
        // message over another fighter or of another kind is not counted.
        std::vector<std::string> texts;
        for (const auto& group : manager->InUseMessagesGroups())
            if (group.Key.Target == target && group.Key.EmitterSettings == &emitter)
                for (const auto& view : group.Messages) texts.push_back(view->Model()->Text->Value());
        return texts;
    }

    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
    Game::Presentation::Messages::FlyingMessagesManager* manager = nullptr;
};

TEST_F(BattleMessagesTest, AMessageFliesOverItsFighterWithTheEmitterOfItsKind)
{
    const auto& emitters = manager->EmitterSettingsBank();
    // The kind and the skin point to different presets on purpose: the message must be found under
    // the emitter for its kind, Health, whatever its skin is.
    Game::BattleLogic::Message::Data damage;
    damage.Message = std::string("\\-15");
    damage.Kind = Kind::Health;
    damage.Skin = Skin::State;
    performer->ShowMessage(Fighter(11), damage);
    // The kind is left at its default, and the message is looked for under the info emitter.
    Game::BattleLogic::Message::Data info;
    info.Message = std::string("dodge");
    info.NeedConvert = false;
    performer->ShowMessage(Fighter(11), info);
    EXPECT_EQ(Texts(views[2].get(), emitters.Damage()), std::vector<std::string>{"-15"});
    EXPECT_EQ(Texts(views[2].get(), emitters.Info()), std::vector<std::string>{"dodge"});
}

TEST_F(BattleMessagesTest, AColourKeyWithoutATextShowsNothing)
{
    TestSupport::LogCapture log;
    Game::BattleLogic::Message::Data data;
    // An unconverted number has no text, as in the "UnconvertedNumber" case above. A colour key
    // alone must not bring up an empty message; a warning is logged instead.
    data.Message = 15;
    data.NeedConvert = false;
    data.ColorKey = "state_positive";
    EXPECT_NO_THROW(performer->ShowMessage(Fighter(11), data));
    EXPECT_EQ(manager->InUseMessagesGroupsCount(), 0);
    EXPECT_FALSE(log.Messages(Engine::LogType::Warning).empty());
}

TEST_F(BattleMessagesTest, AStateShownOnAPanelAlsoFliesItsNameAndAHiddenOneDoesNot)
{
    FakeUIMode ui;
    performer->SetUIModeActivator([&](BattlePerformer&) { return &ui; });
    performer->StartBattle(*battle, false);
    auto activation = performer->ActivateFighterAsync(Shared(12), {}, true, "", "");
    // Added first, while no message is flying, so the count of 0 shows that the hidden state
    // brought none.
    auto hidden = std::make_shared<ShownState>(StateKind::fascinated, Fighter(12));
    performer->AddState(Fighter(12), *hidden);
    EXPECT_EQ(manager->InUseMessagesGroupsCount(), 0);
    auto shown = std::make_shared<ShownState>(StateKind::electrified, Fighter(12));
    performer->AddState(Fighter(12), *shown);
    // Counts the texts and leaves their wording open, as that comes from the translations.
    EXPECT_EQ(Texts(views[3].get(), manager->EmitterSettingsBank().State()).size(), 1u);
}

// A speech comes as a bubble of the scene's pool over the fighter's anchor, for as long as asked.
TEST_F(BattlePerformerTest, ASpeechIsABubbleOverTheFightersAnchorForItsDuration)
{
    // A small scene with the speech manager at its root. The manager refers to the pool, and the
    // pool refers to an inactive bubble as its prototype and to the root as the container for the
    // bubbles it hands out.
    const auto bubbles = std::make_shared<Engine::ObjectTemplate>(
        "speech", Engine::ObjectDescription::Parse(nlohmann::json::parse(R"({"name": "Speech",
        "components": [{"type": "RectTransform"}, {"type": "ObjectSpeechManager", "settings": {
            "characterSpeechPanelPool": {"ref": "Pool", "component": "CharacterSpeechPanelPool"}}}],
        "children": [
            {"name": "Pool", "components": [{"type": "CharacterSpeechPanelPool", "settings": {
                "prototype": {"ref": "../Bubble", "component": "CharacterSpeechPanel"}, "itemsContainer": {"ref": ".."}}}]},
            {"name": "Bubble", "active": false, "components": [{"type": "RectTransform"},
                {"type": "CharacterSpeechPanel", "settings": {"text": {"ref": "Words", "component": "Text"}}}],
             "children": [{"name": "Words", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})")));
    // Must come before Singleton() below, because the manager is a component of this scene.
    bubbles->Instantiate();
    auto& speeches = Game::Elements::ObjectSpeechManager::Singleton();
    performer->ShowSpeech(Fighter(11), "Halt!", 2.5f);
    const CharacterView& view = ViewOf(11);
    // The bubble hangs on the status anchor if the model has one and otherwise on the view's root.
    // The lookup below has to use the same transform, as it is the key of the speech.
    const Engine::Transform* anchor = view.StatusTarget() ? view.StatusTarget() : view.Transform();
    ASSERT_EQ(speeches.ActiveSpeechesCount(), 1u);
    Game::Elements::CharacterSpeechPanel* bubble = speeches.SpeechOf(anchor);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->text->GetText(), "Halt!");
    // Both checks are needed: the duration has an effect only if the bubble uses its lifetime.
    EXPECT_TRUE(bubble->UseLifeTime());
    EXPECT_FLOAT_EQ(bubble->LifeTime(), 2.5f);
}

// ---- ultimates and special cards ----

// A performer whose ultimates take a stand-in for the item that ticks the attacker's animation.
class CloseUpPerformer final : public BattlePerformer {
public:
    using BattlePerformer::BattlePerformer;
    // Set by the fixture before the first ultimate; null until then.
    Game::TickableManager::Tickables::Item* animationItem = nullptr;

protected:
    // Gives the close-up an item the test owns, so its move between the groups does not depend on
    // a real animation being ticked.
    Game::TickableManager::Tickables::Item* UltimateAnimationItem(ObjectAnimations&) override { return animationItem; }
};

class UltimateTest : public BattleStartTest {
protected:
    void SetUp() override
    {
        BattleStartTest::SetUp();
        // Replaces the performer of the base fixture. The overlay activator was set on the old
        // one, so this performer starts its battle without an overlay.
        performer = std::make_unique<CloseUpPerformer>(*container, PBattleType_Quest);
        static_cast<CloseUpPerformer&>(*performer).animationItem = &animationItem;
        // The item starts out on World, where an attacker's animation item would be, so the
        // close-up can take it from there.
        Group().Add(animationItem);
        performer->StartBattle(*battle, false);
    }
    // The close-up is a singleton and may still hold the shrunken views and the paused group, so
    // it is stopped while the performer and the views exist.
    void TearDown() override
    {
        Game::Presentation::CloseUp::BattleUltimateSceneEffect::Singleton().Stop();
        BattleStartTest::TearDown();
    }
    static float Scale(const CharacterView& view) { return view.Transform()->LocalScale().x; }

    // Does nothing when ticked; it matters only as something that belongs to a group.
    Game::Presentation::SimpleTickableItem animationItem{[](float) {}, "ult"};
};

TEST_F(UltimateTest, EveryoneElseShrinksAwayWhileTheCloseUpLastsAndAnUltimateThatEndsWithoutEndingItStopsIt)
{
    // Fighter 11 loses its view first, so shrinking and restoring the others has to cope with a
    // fighter that has none.
    views[2]->Destroy();
    auto& closeUp = Game::Presentation::CloseUp::BattleUltimateSceneEffect::Singleton();
    Engine::CancellationTokenSource source;
    auto shot = performer->ShootUltimateAsync(Shared(1), "ult", nullptr, source.Token());
    ASSERT_TRUE(closeUp.IsRunned());
    EXPECT_TRUE(Group().IsPaused());
    // The attacker keeps its size, while the other pet and the boss are scaled to nothing. All of
    // it is in place as soon as the call returns.
    EXPECT_FLOAT_EQ(Scale(ViewOf(1)), 1.0f);
    EXPECT_FLOAT_EQ(Scale(ViewOf(2)), 0.0f);
    EXPECT_FLOAT_EQ(Scale(ViewOf(12)), 0.0f);
    // The cancel comes before the timeline has reached its "UltimateEnd" mark, so it is the
    // performer that has to stop the close-up, restore the scales and resume World.
    source.Cancel();
    ASSERT_TRUE(shot.IsCompleted());
    EXPECT_FALSE(shot.GetResult());
    EXPECT_FALSE(closeUp.IsRunned());
    EXPECT_FALSE(Group().IsPaused());
    EXPECT_FLOAT_EQ(Scale(ViewOf(2)), 1.0f);
    EXPECT_FLOAT_EQ(Scale(ViewOf(12)), 1.0f);
}

TEST_F(BattleStartTest, AnUltimatePlaysOnInItsOwnGroupWhileTheWorldWaitsAndItsEndGivesTheWorldBack)
{
    auto& scheduler = Game::TickableManagerSingleton::Component();
    // Both groups are now manual, and ManualUpdate on the scheduler moves them together. The pause
    // on World is then the one reason for its time to stand still.
    scheduler.MoveGroupToManual(WorldUltima);
    Game::TickableManager::Group& ultima = scheduler.GetOrCreateGroup(WorldUltima);
    // Looks an item up in the list of its own priority; a group without such a list gives null,
    // which counts as not holding it.
    const auto holds = [](Game::TickableManager::Group& group, Game::TickableManager::Tickables::Item& item) {
        const auto* items = group.ItemsOf(item.Priority());
        return items && items->Contains(item);
    };
    performer->StartBattle(*battle, false);
    auto& closeUp = Game::Presentation::CloseUp::BattleUltimateSceneEffect::Singleton();
    auto shot = performer->ShootUltimateAsync(Shared(1), "ult", nullptr, {});
    ASSERT_TRUE(closeUp.IsRunned());
    Game::TickableManager::Tickables::Item* item = AnimationsOf(1).CurrentAnimationTickableItem();
    ASSERT_NE(item, nullptr);
    // Checked in both groups, so an item that was added to one without being taken from the other
    // would be noticed.
    EXPECT_TRUE(holds(ultima, *item));
    EXPECT_FALSE(holds(Group(), *item));
    EXPECT_TRUE(Group().IsPaused());
    EXPECT_FLOAT_EQ(ViewOf(11).Transform()->LocalScale().x, 0.0f);
    // The performer's clock follows World, so comparing it before and after shows whether the
    // battle's time was frozen.
    const std::int64_t worldTime = performer->Time();
    scheduler.ManualUpdate(0.0f);
    // At 0.3 s the ultimate has not reached its mark at 0.5 s; the next update takes it to 0.6 s
    // and past it.
    scheduler.ManualUpdate(0.3f);
    EXPECT_EQ(performer->Time(), worldTime);
    EXPECT_TRUE(closeUp.IsRunned());
    // The ultimate's own end of its close-up.
    scheduler.ManualUpdate(0.3f);
    EXPECT_FALSE(closeUp.IsRunned());
    EXPECT_FALSE(Group().IsPaused());
    // The item is back on World, so the rest of the ultimate goes on there along with everything
    // else.
    EXPECT_TRUE(holds(Group(), *item));
    EXPECT_FALSE(holds(ultima, *item));
    EXPECT_FLOAT_EQ(ViewOf(11).Transform()->LocalScale().x, 1.0f);
    // Runs the remaining part of the timeline. The limit on the steps makes a shot that does not
    // finish fail at the assertion below instead of looping forever.
    for (int i = 0; i < 4 && !shot.IsCompleted(); ++i) scheduler.ManualUpdate(0.25f);
    ASSERT_TRUE(shot.IsCompleted());
    EXPECT_TRUE(shot.GetResult());
    EXPECT_GT(performer->Time(), worldTime);
}

TEST_F(BattlePerformerTest, WithoutItsCloseUpAnUltimatePlaysLikeAnyShot)
{
    TestSupport::LogCapture log;
    // There is no camera rig here and no battle was started, so the close-up is not available. The
    // ultimate then plays on World like an ordinary shot, and a warning tells why.
    auto shot = performer->ShootUltimateAsync(Shared(1), "ult", nullptr, {});
    Tick(0.0f);
    Tick(0.25f, 5);
    ASSERT_TRUE(shot.IsCompleted());
    EXPECT_TRUE(shot.GetResult());
    EXPECT_FALSE(Game::Presentation::CloseUp::BattleUltimateSceneEffect::Singleton().IsRunned());
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ::testing::Contains(::testing::HasSubstr("cannot be shown close up")));
}

// A card has no shooter whose view could serve as a fallback, so a projectile without a target,
// which lands on the shooter for ordinary shots, is refused here just like one aimed at a point.
TEST_F(BattlePerformerTest, ASpecialCardsShotLandsOnAFighterOrAHexAndNeverWithoutATarget)
{
    auto* effect = Engine::GameObject::Create("oc_test")->AddComponent<Game::Playables::OnyraCardEffect>();
    performer->PlaceFighter(Fighter(11), {5, 2});
    auto atFighter = battle->CreateTargetingToFighterProjectile(Fighter(11));
    auto atHex = battle->CreateHexProjectile({3, 3}, [](Game::BattleLogic::HexProjectile&) {});
    auto atSelf = battle->CreateSelfProjectile([] {});
    EXPECT_THAT(performer->ResolveOnyraEffectProjectileTargetPosition(*effect, *atFighter),
                TestSupport::NearVector(ViewOf(11).ShotTargetPosition()));
    EXPECT_THAT(performer->ResolveOnyraEffectProjectileDeathPosition(*effect, *atFighter),
                TestSupport::NearVector(ViewOf(11).Position()));
    EXPECT_THAT(performer->ResolveOnyraEffectProjectileTargetPosition(*effect, *atHex),
                TestSupport::NearVector(grid->HexToPoint({3, 3})));
    const PointProjectile atPoint;
    // Both projectiles go through the same two checks: the target and the death position each have
    // to throw.
    for (const Game::BattleLogic::IProjectile* projectile :
         std::vector<const Game::BattleLogic::IProjectile*>{atSelf.get(), &atPoint}) {
        EXPECT_THROW(performer->ResolveOnyraEffectProjectileTargetPosition(*effect, *projectile),
                     Game::NotImplementedException);
        EXPECT_THROW(performer->ResolveOnyraEffectProjectileDeathPosition(*effect, *projectile),
                     Game::NotImplementedException);
    }
}

TEST_F(BattlePerformerTest, ASpecialCardTheDeckCannotPayForIsRefusedAndAnUnknownOneFails)
{
    const TestSupport::BattleFixtures fixtures;
    // The fixture's battle has no deck, so this test builds one that has. It is a local object,
    // which is why the battle is ended on the performer before it is disposed.
    Game::BattleLogic::Battle withDeck(Game::BattleLogic::BattleConfig::FromTeams(
        {fixtures.Fighter("melee", 1, {1, 2})}, {fixtures.Fighter("bandit_melee", 11, {5, 2})},
        fixtures.MonsterLookup(), StateConfigOf, {}, fixtures.Deck("every_card"), false,
        std::make_shared<Game::BattleLogic::BRandom>(7, Game::BattleLogic::DrawLog::Full)));
    auto* effect = Engine::GameObject::Create("oc_armagedon")->AddComponent<Game::Playables::OnyraCardEffect>();
    // No battle has been started on the performer yet, so there is no deck to play the card from.
    EXPECT_THROW(performer->ApplyOnyraCard(*effect, "oc_armagedon"), Game::InvalidOperationException);
    performer->StartBattle(withDeck, false);
    // With no mana left the card exists but cannot be paid for: that is an ordinary refusal,
    // answered with false.
    withDeck.GetOnyra()->SetMana(0);
    // A card is addressed by its index in the deck together with its name, not by the name alone.
    const std::string key = Game::BattleLogic::Onyra::CreateObjectKey(0, "oc_armagedon");
    EXPECT_FALSE(performer->ApplyOnyraCard(*effect, key));
    // A key that matches no card is an error and throws, unlike the refusal above.
    EXPECT_THROW(performer->ApplyOnyraCard(*effect, "oc_nothing"), Game::KeyNotFoundException);
    performer->EndBattle(BattleResult::None);
    withDeck.Dispose();
}

// ---- the recorded battle ----

TEST_F(BattlePerformerTest, ARecordedBattleLogsItsCallsFromItsStartAndKeepsItsFrameStepsAfterItsEnd)
{
    // The plain performer is removed, so the recording one is alone on the container and the
    // group.
    performer.reset();
    Game::BattlePerformerWithLogs recorded(*container, PBattleType_Quest);
    auto& scheduler = Game::TickableManagerSingleton::Component();
    // A step before the start must not be recorded; there is no list of steps at all until the
    // battle starts.
    scheduler.ManualUpdate(0.5f);
    EXPECT_EQ(recorded.TicksLog(), nullptr);
    recorded.StartBattle(*battle, false);
    scheduler.ManualUpdate(0.25f);
    recorded.PlayIdle(Fighter(1));
    scheduler.ManualUpdate(0.125f);
    ASSERT_NE(recorded.TicksLog(), nullptr);
    // Both steps are exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(*recorded.TicksLog(), (std::vector<float>{0.25f, 0.125f}));
    recorded.EndBattle(BattleResult::Win);
    // A step after the end: the list must keep its two entries, and the group must have stopped
    // logging.
    scheduler.ManualUpdate(1.0f);
    ASSERT_NE(recorded.TicksLog(), nullptr);
    EXPECT_EQ(*recorded.TicksLog(), (std::vector<float>{0.25f, 0.125f}));
    EXPECT_FALSE(Group().IsLoggingEnabled());
    const auto& logs = *recorded.Logs();
    // Three calls were made on the performer: the start, the idle and the end.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_NE(dynamic_cast<const Game::BattleLogic::Debug::BattleLogs::StartBattleLog*>(logs[0].get()), nullptr);
    EXPECT_EQ(logs[0]->LogIndex, 0);
    EXPECT_EQ(logs[0]->Ticks, 0);
    // The idle was asked for after one recorded step, so it carries tick 1, while the start
    // carries 0. Together with the list of steps this places each call in time.
    EXPECT_EQ(logs[1]->Ticks, 1);
    // Recording does not replace showing: the idle really plays on the view.
    EXPECT_EQ(AnimationsOf(1).CurrentAnimationName(), "idle");
}

// ---- a whole battle ----

// Three pets against three bandits, each a character whose attacks fire their projectiles from a muzzle that
// lands them at once, played on the World group at four times the speed to the battle's result.
class RosterBattleTest : public PresentationTest::CharacterViewFixture {
protected:
    // Prepares the same services as the fixture above, but the battle, its views and the performer
    // are left to the test, because they must be gone before the leftovers are counted.
    void SetUp() override
    {
        CharacterViewFixture::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
        PrepareStatusPanels(*runtime);
        Game::TickableManagerSingleton::Component().MoveGroupToManual(World);
    }

    ObjectAnimations& Character()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Character");
        object->AddComponent<Engine::BoxCollider>();
        object->AddComponent<Engine::Animator>();
        Engine::GameObject::Create(CharacterView::ShootTargetPointName, object->GetTransform());
        // The muzzle turns the projectiles of an attack into hits. Without it the shots would fire
        // nothing and the fight could not go on.
        auto* muzzle =
            Engine::GameObject::Create("Gun", object->GetTransform())->AddComponent<Game::Playables::Muzzle>();
        muzzle->SetInvisibleProjectile(true);
        muzzle->SetUseMaxVelocity(true);
        muzzle->SetVelocity(10.0f);
        Engine::GameObject* timelines = Engine::GameObject::Create("Timelines", object->GetTransform());
        // Each attack name gets an identical timeline, so it does not matter which of them a
        // fighter chooses.
        for (const std::string& name : attacks) {
            auto* director =
                Engine::GameObject::Create(name, timelines->GetTransform())->AddComponent<Engine::Director>();
            director->SetPlayOnAwake(false);
            // The Shoot clip runs from 0.2 to 0.5 s with four shots, and the CallAction clip
            // stretches the whole to 0.6 s, so the attack ends after its last shot.
            director->SetTimeline(Engine::TimelineAsset::Read(
                nlohmann::json::parse(R"({"kind": "timeline", "tracks": [{"type": "Shoot", "clips": [
                    {"start": 0.2, "duration": 0.3, "asset": {"muzzle": {"exposed": "gun"}, "shotsNumber": 4}}]},
                    {"type": "CallAction", "clips": [{"start": 0, "duration": 0.6}]}]})"),
                name, runtime->Animation().Tracks()));
            // Fills in the name "gun" that the Shoot clip exposes. It is done per director, so
            // each character fires from its own muzzle.
            director->SetReferenceValue("gun", muzzle);
        }
        auto* animations = object->AddComponent<ObjectAnimations>();
        animations->complexAnimationsContainer = Engine::Ref<Engine::Transform>(&timelines->GetTransform());
        for (const std::string& name : clips) {
            auto clip = std::make_shared<Engine::AnimationClip>();
            // Half a second, to keep the whole battle short.
            clip->SetLength(0.5f);
            animations->simpleAnimations.emplace_back(
                name, name.starts_with("idle") ? AnimationWrapMode::Loop : AnimationWrapMode::None, clip);
        }
        return *animations;
    }

    // What ticks on the World group, of every priority.
    static int Items()
    {
        // Adds up both priorities; a priority nothing was added to has no list and counts as zero.
        int count = 0;
        for (auto priority :
             {Game::TickableManager::Group::Priority::Normal, Game::TickableManager::Group::Priority::High})
            if (const auto* items = Group().ItemsOf(priority)) count += items->Size();
        return count;
    }
    static Game::TickableManager::Group& Group()
    {
        return Game::TickableManagerSingleton::Component().GetOrCreateGroup(World);
    }

    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
    // The names a fighter's actions may ask for as timelines, the ultimate and the ability among
    // them.
    std::vector<std::string> attacks{"atk",    "atk1",   "atk2",   "atk_m1",  "atk_m2", "atk_m3", "atk_r1",
                                     "atk_r2", "atk_r3", "atk_r4", "atk_aoe", "ult",    "ability"};
    // The simple clips; "idle" is the one that loops.
    std::vector<std::string> clips{"idle", "move", "hit", "death", "victory", "resurrect", "tired", "fall", "stand"};
};

TEST_F(RosterBattleTest, ThreePetsAgainstThreeBanditsPlayToTheResultAtFourTimesTheSpeedLeavingNothingOnTheWorld)
{
    const TestSupport::BattleFixtures fixtures;
    auto config =
        fixtures.Config({fixtures.Fighter("melee", 1, {1, 2}), fixtures.Fighter("range", 2, {1, 3}),
                         fixtures.Fighter("tank", 3, {1, 4})},
                        {fixtures.Fighter("bandit_melee", 11, {5, 2}), fixtures.Fighter("bandit_range", 12, {5, 3}),
                         fixtures.Fighter("enemy_melee", 13, {5, 4})},
                        7);
    // Unlike in the other tests this battle is really started and calls the performer by itself,
    // with the fixed seed given to its config.
    Game::BattleLogic::Battle battle(config);
    for (const auto& fighter : battle.Fighters())
        CharacterView::Create(fighter->Kind(), Character(), *container, fighter->Id(), fighter->HexPosition());
    Game::Translator::Singleton().Init("RU");
    TestSupport::LogCapture log;
    // Taken with the views in place but before the performer exists, so it is the state to which
    // World has to return.
    const int before = Items();
    {
        BattlePerformer performer(*container, PBattleType_Quest);
        auto run = battle.Start(performer);
        // Set after the start, because starting a battle writes its own speed to the group.
        Group().SetTimeCoef(4.0f);
        // At most 30000 updates of 0.02 s, which is 600 s, or 2400 s on World at four times the
        // speed. A battle that gets stuck fails at the assertion below instead of hanging the run.
        for (int i = 0; i < 30000 && !run.IsCompleted(); ++i)
            Game::TickableManagerSingleton::Component().ManualUpdate(0.02f);
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_NE(run.GetResult(), BattleResult::None);
        // The end of the battle puts the speed back to 1, although it was changed in the middle.
        EXPECT_FLOAT_EQ(Group().TimeCoef(), 1.0f);
        // Failures while showing something are logged and do not stop the battle, so finishing is
        // not enough: the log must be free of errors as well.
        EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::IsEmpty());
        // The battle is disposed while the performer it used is still alive; the performer goes at
        // the end of this block.
        battle.Dispose();
    }
    // The views are cleared, then a frame and one more update pass, so that removals put off until
    // then are carried out before the items are counted.
    container->Clear();
    Frame();
    Game::TickableManagerSingleton::Component().ManualUpdate(0.02f);
    EXPECT_EQ(Items(), before);
    // Timers are kept apart from the items, so a wait left behind by the battle would show up only
    // here.
    EXPECT_EQ(Group().PendingTimersCount(), 0);
}

} // namespace
