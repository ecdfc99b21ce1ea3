/*
 * Exercises a card-cast effect and the pool that hands such effects out, using objects built in
 * code for the effect and fixture resources for the pool. The helpers assemble an inactive effect
 * from a root director, a card and two child directors; a test activates it, then builds or plays
 * its combined timeline. Time moves by hand through a tickable group, so every expected moment
 * follows from counted steps. The later tests cover lending the card to other parents, where
 * projectiles start, what shots carry and which settings are refused. The pool tests load effects
 * asynchronously and run frames until the request completes.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"
#include "Game/Playables/CastEffects/SkillCard.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "PlayablesFixture.h"
#include "Support/ResourcesSupport.h"

using namespace PlayablesTest;
using namespace Game::Playables;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace BL = Game::BattleLogic;

namespace {

// Builds effects from plain objects, without loading content, so each test chooses the lengths of
// the two parts and can work out the combined times from them.
class CastEffectTest : public PlayablesFixture {
protected:
    // A part's director on a child: a timeline of `length` seconds.
    Engine::Director& Part(Engine::GameObject& root, const char* name, double length)
    {
        // The single clip on the "Keep" track has no action to run; it is there to give the
        // timeline its length.
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        CallActionClip::Create(timeline->CreateTrack<CallActionTrack>("Keep"), length);
        Engine::GameObject* object = Engine::GameObject::Create(name, root.GetTransform());
        // The part starts inactive and its director does not play on awake, so nothing moves until
        // the effect's combined timeline drives it.
        object->SetActive(false);
        auto* director = object->AddComponent<Engine::Director>();
        director->SetPlayOnAwake(false);
        director->SetTimeline(timeline);
        return *director;
    }
    // An inactive effect with its parts, woken by `Wake`.
    OnyraCardEffect& Effect(double uiLength, double worldLength)
    {
        // The root is inactive while components are added and references filled in, so the effect
        // does not wake half assembled. Each caller must call SetActive(true) once this returns.
        Engine::GameObject* root = Engine::GameObject::Create("oc_first_aid");
        root->SetActive(false);
        auto* total = root->AddComponent<Engine::Director>();
        total->SetPlayOnAwake(false);
        auto* effect = root->AddComponent<OnyraCardEffect>();
        effect->totalPlayableDirector = Engine::Ref<Engine::Director>(total);
        // The card needs a RectTransform of its own, because the start position test lays it out
        // on a canvas through CardRectTransform.
        Engine::GameObject* cardObject = Engine::GameObject::Create("Card", root->GetTransform());
        cardObject->AddComponent<Engine::RectTransform>();
        effect->card = Engine::Ref<SkillCard>(cardObject->AddComponent<SkillCard>());
        effect->uiPlayableDirector = Engine::Ref<Engine::Director>(&Part(*root, "UI", uiLength));
        effect->worldPlayableDirector = Engine::Ref<Engine::Director>(&Part(*root, "World", worldLength));
        return *effect;
    }
    // Returns the first clip of the first output track with that name. A missing track throws,
    // which fails the test with the track's name, but a track found without clips would break
    // front(), so it must hold at least one.
    static const Engine::TimelineClip& OnlyClip(const Engine::TimelineAsset& timeline, const std::string& track)
    {
        for (Engine::TrackAsset* t : timeline.GetOutputTracks())
            if (t->Name() == track) return *t->Clips().front();
        throw std::runtime_error("no track " + track);
    }
    // Steps the tickable group 1 directly instead of running whole frames, so the effect's time
    // moves by exactly the delta given.
    void Tick(float delta) { Game::TickableManagerSingleton::Component().GetOrCreateGroup(1).SimpleTick(delta); }
};

// UI 3 s and world 4 s at twice the speed: the UI part ends at 1.5 s, where the card is told; all ends at 2 s.
TEST_F(CastEffectTest, TheCombinedTimelinePlaysBothPartsFasterAndTellsTheCardWhenTheUiPartEnds)
{
    OnyraCardEffect& effect = Effect(3.0, 4.0);
    effect.GetGameObject().SetActive(true);
    // The argument false means the rebuild is not forced. The second call below therefore has to
    // return the very same timeline object, not an equal one.
    effect.RebuildTotalTimeline(false);
    auto timeline = effect.TotalTimelineAsset();
    ASSERT_NE(timeline, nullptr);
    const Engine::TimelineClip& ui = OnlyClip(*timeline, "UI ControlTrack");
    const Engine::TimelineClip& world = OnlyClip(*timeline, "World ControlTrack");
    EXPECT_DOUBLE_EQ(ui.Duration(), 1.5);
    EXPECT_DOUBLE_EQ(ui.TimeScale(), 2.0);
    EXPECT_DOUBLE_EQ(world.Duration(), 2.0);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // display name begins with "ui".
    EXPECT_EQ(ui.DisplayName().rfind("ui", 0), 0u);
    EXPECT_EQ(world.DisplayName().rfind("world", 0), 0u);
    // The end marker sits at the end of the longer part: the world part takes 4 / 2 = 2 s, the UI
    // part only 1.5 s.
    EXPECT_DOUBLE_EQ(OnlyClip(*timeline, "All Completed CallActionTrack").Start(), 2.0);
    EXPECT_DOUBLE_EQ(OnlyClip(*timeline, "UI Completed CallActionTrack").Start(), 1.5);
    effect.RebuildTotalTimeline(false);
    EXPECT_EQ(effect.TotalTimelineAsset(), timeline) << "built once unless forced";

    // The subscription is held in a local, so it lasts for both casts and the list collects the
    // notices of each.
    std::vector<std::string> told;
    auto watch = effect.GetSkillCard()->UITimelineCompleted().Subscribe(
        [&](SkillCard&, const SkillCard::EventArgs&) { told.push_back("ui completed"); });
    // A scale other than 1 is set before the cast, so that the later comparison with (1, 1, 1)
    // proves a reset and not an untouched card.
    effect.GetSkillCard()->GetTransform().SetLocalScale(Vector3(3, 3, 3));
    effect.Play(std::make_shared<ShootArgs>());
    Tick(0.2f); // the item starts the timeline at 0
    // Seven steps of 0.2 s after the starting one reach 1.4 s, just short of the notice at 1.5 s;
    // the next step reaches 1.6 s and crosses it.
    for (int i = 0; i < 7; ++i) Tick(0.2f);
    EXPECT_TRUE(told.empty()) << "1.4 s";
    Tick(0.2f);
    EXPECT_THAT(told, ElementsAre("ui completed"));
    EXPECT_EQ(effect.GetSkillCard()->GetTransform().LocalScale(), Vector3(1, 1, 1)) << "restored";
    // A second cast while this one plays starts over instead of joining the group twice.
    EXPECT_NO_THROW(effect.Play(std::make_shared<ShootArgs>()));
    // The first of these steps starts the timeline again and the other fourteen cover 2.8 s, past
    // the end at 2 s. The card is thus told once more and the item is no longer played.
    for (int i = 0; i < 15; ++i) Tick(0.2f);
    EXPECT_THAT(told, ElementsAre("ui completed", "ui completed"));
    EXPECT_FALSE(effect.TickableItem().IsPlayed());
}

TEST_F(CastEffectTest, TheCardIsLentAndComesBackToTheParentItHadFirst)
{
    OnyraCardEffect& effect = Effect(1.0, 1.0);
    effect.GetGameObject().SetActive(true);
    // The first parent is remembered here, because after two moves the card must return to it and
    // not to the panel it was on in between.
    Engine::Transform* home = effect.GetSkillCard()->GetTransform().Parent();
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    effect.MoveCardAndReturn(panel->GetTransform());
    EXPECT_EQ(effect.MoveCardAndReturn(other->GetTransform()), effect.GetSkillCard());
    EXPECT_EQ(effect.GetSkillCard()->GetTransform().Parent(), &other->GetTransform());
    effect.SetCardParentToOld();
    EXPECT_EQ(effect.GetSkillCard()->GetTransform().Parent(), home);

    // This effect has neither lent its card nor even been given one, so there is no parent to go
    // back to; the call warns and returns instead of failing.
    OnyraCardEffect& orphan = *Engine::GameObject::Create("Orphan")->AddComponent<OnyraCardEffect>();
    TestSupport::LogCapture log;
    orphan.SetCardParentToOld();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because null oldCardParent"));
}

// A card centred on a canvas scaled 0.5 whose world rectangle starts at (100, 50): the middle of the screen.
TEST_F(CastEffectTest, ProjectilesLeaveFromTheCardsPlaceOnTheScreenOrFromTheCardWhenThatCannotBeKnown)
{
    // The expected point is computed with this camera, so it has to be the main one before a
    // position is resolved.
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    OnyraCardEffect& effect = Effect(1.0, 1.0);
    effect.GetGameObject().SetActive(true);
    // The position is far from the origin, so falling back to the card cannot be confused with a
    // zero vector.
    effect.GetSkillCard()->GetTransform().SetPosition(Vector3(7, 7, 7));
    TestSupport::LogCapture log;
    EXPECT_EQ(OnyraCardEffect::ResolveStartPosition(effect), Vector3(7, 7, 7)) << "not lent: no canvas";
    EXPECT_EQ(log.Count(Engine::LogType::Error, "effect:oc_first_aid"), 1);

    Engine::GameObject* canvasObject = Engine::GameObject::Create("Overlay");
    auto* canvasRect = canvasObject->AddComponent<Engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::Canvas::RenderMode::World);
    // With its pivot in the lower left corner, the canvas starts at its own position. A size of
    // 200 x 100 at scale 0.5 covers 100 x 50 in the world, from (100, 50) to (200, 100).
    canvasRect->SetPivot({0, 0});
    canvasRect->SetSizeDelta({200, 100});
    canvasObject->GetTransform().SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    canvasObject->GetTransform().SetPosition(Vector3(100, 50, 0));
    effect.MoveCardAndReturn(canvasObject->GetTransform());
    auto* cardRect = effect.CardRectTransform();
    // Both anchors in the middle and no offset put the card's centre at (150, 75). As a share of
    // the canvas that is (150 - 100) / 100 = 0.5 and (75 - 50) / 50 = 0.5, the viewport point used
    // below.
    cardRect->SetAnchorMin({0.5f, 0.5f});
    cardRect->SetAnchorMax({0.5f, 0.5f});
    cardRect->SetSizeDelta({20, 20});
    cardRect->SetAnchoredPosition({0, 0});
    ASSERT_EQ(effect.NewCanvas(), canvas);
    const Vector3 expected = camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 1.0f));
    const Vector3 start = OnyraCardEffect::ResolveStartPosition(effect);
    EXPECT_NEAR(start.x, expected.x, 1e-4f);
    EXPECT_NEAR(start.y, expected.y, 1e-4f);
    EXPECT_NEAR(start.z, expected.z, 1e-4f);
    // Still the one error from the attempt before the card was lent: a position that could be
    // resolved logs nothing.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "effect:oc_first_aid"), 1);

    // Either a zero scale or a zero size leaves the canvas rectangle without extent, so the card
    // has no share of it to compute. Both cases fall back to the card's position and log one error
    // each, which brings the count from 1 to 3.
    for (auto [scale, size] : {std::pair{0.0f, Engine::Vector2(200, 100)}, std::pair{0.5f, Engine::Vector2(0, 0)}}) {
        canvasObject->GetTransform().SetLocalScale(Vector3(scale, scale, scale));
        canvasRect->SetSizeDelta(size);
        // Read inside the loop because the card hangs under the canvas, and changing the canvas
        // can move it.
        const Vector3 fallback = effect.GetSkillCard()->GetTransform().Position();
        EXPECT_EQ(OnyraCardEffect::ResolveStartPosition(effect), fallback);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error, "effect:oc_first_aid"), 3);
}

TEST_F(CastEffectTest, TheTestPathFiresOneSetWithAProjectilePerTargetFromTheCard)
{
    int fromCalls = 0;
    // The start is passed as a function, not as a point, and the counter shows when it is asked.
    auto args = OnyraCardEffect::CreateShootArgs(
        [&] {
            ++fromCalls;
            return Vector3(0, 5, 0);
        },
        {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)});
    ShootClipArgs clip = args->GetShootClipArgs(1);
    auto set = clip.GetProjectiles();
    ASSERT_TRUE(set.has_value());
    ASSERT_EQ(set->size(), 3u);
    EXPECT_EQ((*set)[2]->TargetPosition(), Vector3(3, 0, 0));
    auto muzzle = Engine::GameObject::Create("Muzzle");
    // The muzzle is left at its default place, so (0, 5, 0) can only have come from the function
    // given above and not from the transform passed in.
    EXPECT_EQ((*set)[0]->StartPosition(muzzle->GetTransform()), Vector3(0, 5, 0));
    EXPECT_EQ(fromCalls, 2) << "once when made, once at the shot";
    // The clip arguments hand out their set once; a second request yields an empty optional, so
    // one cast cannot fire twice.
    EXPECT_FALSE(clip.GetProjectiles().has_value()) << "one set";

    // A projectile aimed at its own side has no resolver here. The call must throw and name the
    // problem; reaching the line after it is reported as a failure.
    BL::SelfProjectile self(4, [] {});
    try {
        OnyraCardEffect::ResolveProjectile(Vector3(), self);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), HasSubstr("Not implemented resolver for : "));
    }
}

TEST_F(CastEffectTest, RandomTargetsAreCharactersAndNoneWithoutThem)
{
    TestSupport::LogCapture log;
    // An empty scene gives no targets and one warning, not an exception, so callers must cope with
    // an empty list.
    EXPECT_TRUE(OnyraCardEffect::Debug_GetRandomTargets(false).empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Debug_GetRandomTargets"), 1);
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    // Having ObjectAnimations is what makes an object count as a character; with a single one in
    // the scene, the random choice has one possible outcome.
    hero->AddComponent<ObjectAnimations>();
    hero->GetTransform().SetPosition(Vector3(4, 0, 1));
    EXPECT_THAT(OnyraCardEffect::Debug_GetRandomTargets(true), ElementsAre(Vector3(4, 0, 1)));
}

TEST_F(CastEffectTest, ContentRefusesASpeedFactorThatIsNotPositive)
{
    auto parse = [](const char* settings) {
        return Engine::ObjectDescription::Parse(nlohmann::json::parse(
            std::string(R"({"name": "oc", "components": [{"type": "OnyraCardEffect", "settings": )") + settings +
            "}]}"));
    };
    for (const char* bad : {R"({"speedFactor": 0})", R"({"speedFactor": -1})"}) {
        SCOPED_TRACE(bad);
        // Parsing stands outside the expectation because the description itself is well formed;
        // the factor is refused when the component is made from it. Both zero and negative values
        // are covered.
        auto made = std::make_shared<Engine::ObjectTemplate>("oc", parse(bad));
        EXPECT_THROW(made->Instantiate(), Engine::SceneFormatError);
    }
}

// Adds what asynchronous loading needs: the fixture resources and a way to run frames until a
// request is done.
class CastEffectPoolTest : public CastEffectTest {
protected:
    template <class T>
    void Drain(const Engine::Task<T>& task)
    {
        // The limit of 20 frames keeps a request that never completes from hanging the run; the
        // caller then has to check whether the task is done.
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frame();
    }
    Engine::Ref<OnyraCardEffect> Get(const char* kind)
    {
        auto task = OnyraCardEffectPoolSingleton::Component().Get(kind);
        Drain(task);
        return task.GetResult();
    }
    // As a member, the resource root is in place before SetUp and the test body run, and it stays
    // for as long as the fixture lives.
    TestSupport::ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "playables"};
};

TEST_F(CastEffectPoolTest, EffectsAreKeptByKindAndOnlyAnEffectInUseGoesBack)
{
    OnyraCardEffectPool& pool = OnyraCardEffectPoolSingleton::Component();
    // An effect from the pool arrives ready to cast: it hangs under the pool and its combined
    // timeline is already built.
    Engine::Ref<OnyraCardEffect> first = Get("oc_test");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTransform().Parent(), &pool.GetTransform());
    EXPECT_NE(first->TotalTimelineAsset(), nullptr);
    pool.Release(*first);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(Get("oc_test").Get(), first.Get()) << "the free one of the kind";

    // The effect is in use again after the second Get, so this release is valid. The next one
    // finds it already free and must be refused, or the same instance would be filed twice and
    // could be lent to two casts.
    pool.Release(*first);
    TestSupport::LogCapture log;
    pool.Release(*first);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop because the effect is not in use"));
    EXPECT_EQ(pool.FreeEffects().size(), 1u) << "filed once, with its kind";
    EXPECT_EQ(pool.FreeEffects().front().first, "oc_test");

    // The first kind exists but lacks the component, the second has no asset at all. Both failures
    // travel in the task and surface at GetResult, not at Get.
    for (auto [kind, why] : {std::pair{"oc_blank", "[OnyraCardEffects/oc_blank] has no OnyraCardEffect"},
                             std::pair{"oc_nowhere", "OnyraCardEffects/oc_nowhere"}}) {
        SCOPED_TRACE(kind);
        auto task = pool.Get(kind);
        Drain(task);
        ASSERT_TRUE(task.IsCompleted());
        try {
            task.GetResult();
            ADD_FAILURE();
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), HasSubstr(why));
        }
    }
}

} // namespace
