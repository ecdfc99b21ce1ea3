/*
 * Tests the manager that loads battle effects by name, plays them and keeps the finished ones for
 * reuse. A request is an asynchronous task, so the tests run frames until it completes and then
 * look at the effect it served. Stop events are recorded as text in a shared trace, which shows
 * both their order and whether an effect ran out or was cut short. The last test reaches the
 * manager through a timeline clip instead of calling it directly.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "PlayablesFixture.h"
#include "Support/ResourcesSupport.h"

using namespace PlayablesTest;
using namespace Game::Playables;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Holds the fixture resources, the record of stops and the subscriptions that feed it.
class EffectsManagerTest : public PlayablesFixture {
protected:
    template <class T>
    void Drain(const Engine::Task<T>& task)
    {
        // Gives up after 20 frames so that a request that never completes cannot hang the run.
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frame();
    }
    // Plays an effect and records its stops from then on. The subscription is made anew on every
    // call, so asking for a reused instance without clearing the old ones would record each stop
    // twice.
    Effect& Played(const std::string& name)
    {
        auto task = EffectsManager::Singleton().Play(name);
        Drain(task);
        Effect* effect = task.GetResult().Get();
        if (!effect) throw std::runtime_error("no effect");
        watch.push_back(effect->Stopped().Subscribe([this](ITimelinePlayer&, const Game::StopedEventArgs& e) {
            trace.push_back(e.Completed ? "stopped:completed" : "stopped");
        }));
        return *effect;
    }
    // Null when the effect has no arguments at the moment, so callers check before they read from
    // it.
    static const AnimationPlayerArgs* ArgsOf(Effect& effect)
    {
        return AnimationPlayerArgsComponent::Of(effect.GetGameObject());
    }

    TestSupport::ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "playables"};
    Trace trace;
    // Declared after the trace, so it is destroyed first and no handler outlives the list it
    // writes to.
    std::vector<Engine::Subscription> watch;
};

TEST_F(EffectsManagerTest, PlaysInARowShareOneLoadAndAreServedInOrderWithAnInstanceEach)
{
    EffectsManager& manager = EffectsManager::Singleton();
    std::vector<std::pair<int, Effect*>> served;
    // The coroutine reaches its captures through this lambda object, so the lambda has to stay
    // alive until both requests are finished. The number is a parameter and is copied into each
    // coroutine.
    auto request = [&](int n) -> Engine::Task<> {
        auto player = co_await manager.Play("heal_fx", Vector3(static_cast<float>(n), 0, 0));
        served.emplace_back(n, player.Get());
    };
    auto first = request(1);
    auto second = request(2);
    // Running until the second request is done is enough, because requests are served in order and
    // the first must be complete by then.
    Drain(second);
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[0].first, 1);
    EXPECT_NE(served[0].second, served[1].second);
    EXPECT_EQ(served[1].second->Position(), Vector3(2, 0, 0));
    // Two instances are in play, but the asset is held once: the second request joined the load of
    // the first.
    EXPECT_EQ(runtime->AssetsByAddress().ReferenceCount("BattleEffects/heal_fx"), 1);
    EXPECT_TRUE(served[0].second->PlayOnFloor());
    EXPECT_EQ(manager.PoolsCount(), 1);
    EXPECT_EQ(manager.InUseCount(), 2);
    EXPECT_EQ(served[0].second->GetTransform().Parent(), &manager.GetTransform());
}

// A stopped effect goes back to its pool, hidden and cleared, so a busy scene does not pile up instances.
TEST_F(EffectsManagerTest, StoppedEffectsTellHowTheyStoppedAndGoBackToTheirPool)
{
    EffectsManager& manager = EffectsManager::Singleton();
    Effect& effect = Played("heal_fx");
    Frame(0.2f);
    // Playing an effect that is still running starts it over. Listeners must not hear of a stop,
    // since for them the play goes on.
    effect.Play();
    Frame(0.2f);
    EXPECT_TRUE(trace.empty()) << "a restart tells nothing";
    effect.Stop();
    EXPECT_THAT(trace, ElementsAre("stopped"));
    EXPECT_FALSE(effect.IsDisplayed());
    EXPECT_EQ(manager.FreeCount(), 1);
    EXPECT_EQ(manager.InUseCount(), 0);

    // The pool is about to return the same instance, so the old subscription goes first; the trace
    // itself is kept and still holds the first stop.
    watch.clear();
    Effect& again = Played("heal_fx");
    EXPECT_EQ(&again, &effect) << "the free one is handed out again";
    EXPECT_EQ(manager.TotalCount(), 1);
    // Forty frames of 0.05 s make 2 s, enough for the effect to run to its end. The stop then
    // counts as completed, unlike the one forced above.
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    EXPECT_THAT(trace, ElementsAre("stopped", "stopped:completed"));
    EXPECT_EQ(manager.FreeCount(), 1);
}

// A play with shot arguments of an effect still playing restarts it instead of adding it to its group again,
// and a play without arguments never keeps the last ones.
TEST_F(EffectsManagerTest, PlaysOfAPlayingEffectRestartItAndOnlyArgumentsGivenNowHold)
{
    Effect& effect = Played("heal_fx");
    Frame(0.1f);
    auto shots = std::make_shared<ShootArgs>();
    EXPECT_NO_THROW(effect.Play(shots));
    ASSERT_NE(ArgsOf(effect), nullptr);
    EXPECT_EQ(ArgsOf(effect)->ShootArgsValue, shots);
    Frame(0.1f);
    EXPECT_TRUE(trace.empty());
    effect.Play();
    // Either no arguments at all or arguments without shots are accepted here; what matters is
    // that the earlier shots are gone.
    EXPECT_EQ(ArgsOf(effect) ? ArgsOf(effect)->ShootArgsValue : nullptr, nullptr);

    // The effect is stopped while it holds shots, so the check below shows that going back to the
    // pool clears them and the next user cannot inherit them.
    effect.Play(shots);
    effect.Stop();
    EXPECT_EQ(ArgsOf(effect) ? ArgsOf(effect)->ShootArgsValue : nullptr, nullptr) << "released without them";
}

TEST_F(EffectsManagerTest, TemplatesThatCannotPlayOrAreMissingFailTheRequestNamingWhy)
{
    TestSupport::LogCapture log;
    EffectsManager& manager = EffectsManager::Singleton();
    struct Case {
        const char* name;
        const char* why;
    };
    // The first template loads but has nothing to play, the second does not exist. Both requests
    // must end with an exception whose text names the address.
    for (const Case& c :
         {Case{"bare", "[BattleEffects/bare] has no director"}, Case{"nowhere", "BattleEffects/nowhere"}}) {
        SCOPED_TRACE(c.name);
        auto task = manager.Play(c.name);
        Drain(task);
        ASSERT_TRUE(task.IsCompleted());
        try {
            task.GetResult();
            ADD_FAILURE() << "served";
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.why));
        }
    }
    // A wrong wrap mode is reported as an error but does not fail the request, unlike the two
    // cases above.
    Effect& stun = Played("stun_fx");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Invalid director ExtrapolationMode (Wrap Mode), \neffect:stun_fx, "
                             "\nexpected:Loop, \ncurrent:None"));
    EXPECT_TRUE(stun.IsDisplayed()) << "it plays all the same";
}

TEST_F(EffectsManagerTest, StopByNameFindsThePoolByAddressAndHidingKeepsEffectsPlaying)
{
    EffectsManager& manager = EffectsManager::Singleton();
    Effect& heal = Played("heal_fx");
    Effect& stun = Played("stun_fx");
    manager.SetVisibility(false);
    // Hiding sets the manager's scale to zero instead of deactivating it, so the effects under it
    // disappear from view while their tickable items keep running.
    EXPECT_EQ(manager.GetTransform().LocalScale(), Vector3());
    EXPECT_TRUE(heal.TickableItem()->IsPlayed());
    manager.SetVisibility(true);
    manager.Stop("heal_fx");
    EXPECT_THAT(trace, ElementsAre("stopped"));
    EXPECT_TRUE(stun.TickableItem()->IsPlayed());
    manager.StopAll();
    // The second entry comes from the other effect; the one already stopped by name is not told
    // again.
    EXPECT_THAT(trace, ElementsAre("stopped", "stopped"));
    EXPECT_EQ(manager.InUseCount(), 0);
}

TEST_F(EffectsManagerTest, APlayEffectClipPlaysAtTheCharactersBoundsAndTellsAFailedPlay)
{
    Engine::GameObject* character = Engine::GameObject::Create("Hero");
    character->AddComponent<ObjectAnimations>();
    character->GetTransform().SetPosition(Vector3(3, 0, 0));
    // The bounds object sits two levels below the character and 1 unit above it, so the position
    // found later tells which of the two was used.
    Engine::GameObject* bounds = Engine::GameObject::Create(
        "bounds", Engine::GameObject::Create("Body", character->GetTransform())->GetTransform());
    bounds->GetTransform().SetPosition(Vector3(3, 1, 0));
    auto play = [&](const char* effect) {
        timeline = Engine::TimelineAsset::Read(
            nlohmann::json::parse(fmt::format(R"({{"kind": "timeline", "tracks": [{{"type": "PlayEffect", "clips":
                [{{"start": 0, "duration": 0.2, "asset": {{"effectName": "{}"}}}}]}}]}})",
                                              effect)),
            "Test", runtime->Animation().Tracks());
        Engine::Director& director = MakeDirector(timeline, "Attack");
        // The director goes under the character before it plays, since nothing in the clip's own
        // data says which character it belongs to.
        director.GetTransform().SetParent(&character->GetTransform(), false);
        director.Play();
        director.Advance(0.1f);
        // The clip only starts the request; these frames give the load time to finish or fail.
        for (int i = 0; i < 5; ++i) Frame(0.01f);
    };
    TestSupport::LogCapture log;
    play("heal_fx");
    ASSERT_EQ(EffectsManager::Singleton().InUseCount(), 1);
    EXPECT_EQ(EffectsManager::Singleton().GetGameObject().GetComponentsInChildren<Effect>().front()->Position(),
              Vector3(3, 1, 0));
    // No one waits for a play started by a clip, so its failure is logged with the effect's name
    // and the timeline carries on.
    play("nowhere");
    EXPECT_EQ(log.Count(Engine::LogType::Error, "cannot play effect nowhere"), 1);

    // A frame follows the destruction so that the next play no longer finds the bounds. It then
    // uses the character's own transform and warns about it.
    Engine::Object::Destroy(bounds);
    Frame(0.01f);
    play("heal_fx");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "null target from bounds, use objectAnimations.transform, "
                                                       "owner:Attack, effectName:heal_fx, objectAnimations:Hero"));
}

} // namespace
