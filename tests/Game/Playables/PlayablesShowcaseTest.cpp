/*
 * Runs the development showcase scene frame by frame at 60 frames a second and checks what a
 * viewer would see. Each test registers the scene, loads it by name, steps a fixed number of
 * frames and then reads scene objects, pools and singletons. Frame counts stand for scene time, so
 * a change to the showcase's timings can require changing them here.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"
#include "Game/Playables/Dev/PlayablesShooter.h"
#include "Game/Playables/Dev/PlayablesShowcase.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "PlayablesFixture.h"
#include "Support/ResourcesSupport.h"

using ::testing::Contains;
using namespace PlayablesTest;

namespace {

class PlayablesShowcaseTest : public PlayablesFixture {
protected:
    // The stand-in is a shipped character, whose looks are the battle presentation's.
    void SetUp() override
    {
        // The base SetUp provides the runtime that the presentation types are then registered
        // with.
        PlayablesFixture::SetUp();
        Game::Presentation::PresentationTypes::Register(*runtime);
    }
    void TearDown() override
    {
        PlayablesFixture::TearDown();
        // The singletons are held statically, outside the fixture, so they have to be cleared here
        // or the next test in the process could meet objects of this one. It runs after the base
        // teardown.
        Game::ObjectSingletonsContainer::ClearAll();
    }
    // The character stand-in comes from the shipped templates.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
};

// One lap and a bit: every kind has played, the calls wrote the log and the helper's timeline completed.
TEST_F(PlayablesShowcaseTest, ALapPlaysEveryKindAndTheHelperCompletes)
{
    // The scene is loaded by name below, so its registration has to come first.
    Game::Playables::Dev::PlayablesShowcase::Register(runtime->Scenes());
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene("Dev/PlayablesShowcase"), nullptr);
    auto* camera = Engine::GameObject::Find("Main Camera")->GetComponent<Engine::Camera>();
    // Tracks the smallest angle seen over the run, since the value after the last frame alone
    // would not show a zoom that had already ended.
    float narrowest = camera->FieldOfView();
    bool markerShown = false;
    // 400 frames at 1/60 s are about 6.7 seconds.
    for (int i = 0; i < 400; ++i) {
        Frame(1.0f / 60.0f);
        narrowest = std::min(narrowest, camera->FieldOfView());
        // The marker may not be found in some frames, hence the null check. One frame with it
        // active is enough, as the flag is never cleared.
        if (Engine::GameObject* marker = Engine::GameObject::Find("Marker")) markerShown |= marker->ActiveSelf();
    }
    auto* lines = Engine::GameObject::Find("Canvas/Log")->GetComponent<Game::Playables::Dev::PlayablesShowcaseLog>();
    EXPECT_THAT(lines->Lines(), Contains("lap completed"));
    EXPECT_THAT(lines->Lines(), Contains("turn: completed"));
    EXPECT_EQ(Engine::GameObject::Find("Canvas/HelperPanel/State")->GetComponent<Engine::Text>()->GetText(),
              "Completed");
    EXPECT_LT(narrowest, 40.0f);
    EXPECT_TRUE(markerShown);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

// The growl reaches the screen through the game's speech manager: one pooled bubble over the stand-in, with the
// clip's words, gone again when the clip ends.
TEST_F(PlayablesShowcaseTest, TheGrowlIsABubbleOfTheSpeechManager)
{
    Game::Playables::Dev::PlayablesShowcase::Register(runtime->Scenes());
    ASSERT_NE(runtime->Scenes().LoadScene("Dev/PlayablesShowcase"), nullptr);
    Game::Elements::ObjectSpeechManager& manager = Game::Elements::ObjectSpeechManager::Singleton();
    Game::Elements::CharacterSpeechPanelPool& pool = *manager.characterSpeechPanelPool;
    // One second in, the growl has to be showing.
    for (int i = 0; i < 60; ++i) Frame(1.0f / 60.0f);
    // These two stop the test on failure, because front() below must not be called on an empty
    // list.
    ASSERT_EQ(manager.ActiveSpeechesCount(), 1u);
    ASSERT_EQ(pool.InUseCount(), 1);
    // This pointer is used again after the speech has ended. That works because the pool keeps its
    // bubbles: a returned one is switched off, not destroyed.
    Game::Elements::CharacterSpeechPanel* bubble = pool.InUse().ToVector().front().Get();
    EXPECT_EQ(bubble->text->GetText(), "Grr! Mind the cube!");
    EXPECT_EQ(bubble->GetTransform().Parent(), &Engine::GameObject::Find("Canvas/Speech/Bubbles")->GetTransform());
    // Another 2.5 seconds, 3.5 in total, by which time the clip has to have ended.
    for (int i = 0; i < 150; ++i) Frame(1.0f / 60.0f);
    EXPECT_EQ(manager.ActiveSpeechesCount(), 0u);
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
}

// The shooter's volley flies at the stub cubes and lands, the heal plays at its bounds, and a cast slides its
// card onto the overlay and fires from there.
TEST_F(PlayablesShowcaseTest, TheShooterFiresAtTheStubCubesAndTheCastFiresFromItsCard)
{
    using namespace Game::Playables;
    Dev::PlayablesShowcase::Register(runtime->Scenes());
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene("Dev/PlayablesShowcase"), nullptr);
    // Asks afresh on each call, so no projectile pointer is kept from one frame to the next, by
    // when it may have been destroyed. A container that does not exist yet counts as nothing
    // flying.
    auto flying = [] {
        std::vector<Projectile*> found;
        if (ProjectilesContainer::HasSingleton())
            found = ProjectilesContainer::Singleton().GetGameObject().GetComponentsInChildren<Projectile>(true);
        return found;
    };
    // Ids rather than pointers: a projectile seen in many frames counts once, and a new one at a
    // reused address is not mistaken for an old one.
    std::set<int> seen;
    // Four seconds, long enough for the volley to be fired and to land. A second volley inside
    // this time would break the count of three.
    for (int i = 0; i < 240; ++i) {
        Frame(1.0f / 60.0f);
        for (Projectile* projectile : flying()) seen.insert(projectile->GetGameObject().InstanceId());
    }
    EXPECT_EQ(seen.size(), 3u) << "a volley of three";
    EXPECT_TRUE(flying().empty()) << "landed and gone";
    EXPECT_GE(EffectsManager::Singleton().TotalCount(), 1);

    auto* shooter = Engine::GameObject::Find("Shooter")->GetComponent<Dev::PlayablesShooter>();
    shooter->Cast();
    // Half a second after the cast, the card has to be in its slot and its effect still in use.
    for (int i = 0; i < 30; ++i) Frame(1.0f / 60.0f);
    // Stops the test if there is no cast, since the next line reads through it.
    ASSERT_TRUE(shooter->cast);
    EXPECT_EQ(shooter->cast->GetSkillCard()->GetTransform().Parent(), shooter->cardSlot.Get());
    EXPECT_EQ(OnyraCardEffectPoolSingleton::Component().InUseEffects().size(), 1u);
    // Only the start of the text is checked, so the counts themselves may vary.
    EXPECT_THAT(shooter->CountsText(), ::testing::StartsWith("projectiles "));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty())
        << ::testing::PrintToString(log.Messages(Engine::LogType::Error));
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

} // namespace
