/*
 * Checks how a timeline clip drives a particle system while it runs and what it leaves behind.
 * System builds a short burst, and Play puts one clip on a track, subscribes to the behaviour's
 * continuation events and starts the director. The tests then move the director with Advance and
 * the engine with Frame, and compare the system's time, particles and active state with the
 * recorded events.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/Playables/Clips/ParticleSystemClip.h"
#include "PlayablesFixture.h"

using Game::Playables::ParticleSystemBehaviour;
using ::testing::ElementsAre;
using namespace PlayablesTest;

namespace {

class ParticleSystemClipTest : public PlayablesFixture {
protected:
    // A burst system: 10 particles at its start, living 1 s, emission 1 s, not looping.
    Engine::ParticleSystem& System()
    {
        Engine::GameObject* fx = Engine::GameObject::Create("Fx");
        auto* system = fx->AddComponent<Engine::ParticleSystem>();
        system->Main().duration = 1.0f;
        system->Main().loop = false;
        system->Main().startLifetime = 1.0f;
        // No steady emission, so the burst is the one source of particles.
        system->Emission().rateOverTime = 0.0f;
        system->Emission().bursts = {Engine::ParticleSystem::Burst{0.0f, 10, 1, 0.01f}};
        return *system;
    }
    Engine::Director& Play(const char* clipJson, Engine::ParticleSystem& system)
    {
        // The track takes a list of clips, so the single clip is wrapped in brackets.
        Engine::Director& director = PlayTrack("ParticleSystem", fmt::format("[{}]", clipJson), &system, 3.0);
        // PlayTrack's run is stopped so that the subscriptions are in place before the director
        // starts again and a behaviour is assigned.
        director.Stop();
        auto& clip = static_cast<Game::Playables::ClipCore&>(*timeline->GetOutputTracks()[0]->Clips()[0]->Asset());
        // The behaviour does not exist until the clip makes it, so its events are subscribed to
        // from inside this handler.
        watch.push_back(clip.BehaviourFieldAssigned().Subscribe(
            [this](Game::Playables::ClipCore& sender, const Game::Playables::BaseClipEventArgs&) {
                auto* made = static_cast<ParticleSystemBehaviour*>(sender.Behaviour());
                // Held by the fixture and not by the director, so an event raised after the graph
                // has gone is still recorded.
                watch.push_back(made->ContinueStarted().Subscribe(
                    [this](ParticleSystemBehaviour&, const ParticleSystemBehaviour::EventArgs&) {
                        events.push_back("continueStarted");
                    }));
                watch.push_back(made->ContinueCompleted().Subscribe(
                    [this](ParticleSystemBehaviour&, const ParticleSystemBehaviour::EventArgs&) {
                        events.push_back("continueCompleted");
                    }));
            }));
        director.Play();
        return director;
    }

    std::vector<Engine::Subscription> watch;
    std::vector<std::string> events;
};

TEST_F(ParticleSystemClipTest, TheSystemIsSimulatedByTheClipsOwnTime)
{
    Engine::ParticleSystem& system = System();
    Engine::Director& director = Play(R"({"start": 0, "duration": 0.5, "timeScale": 2})", system);
    // 0.25 s at a time scale of 2 is 0.5 s for the system; its particles live 1 s, so the ten are
    // still there.
    director.Advance(0.25f);
    EXPECT_TRUE(system.GetGameObject().ActiveSelf());
    EXPECT_NEAR(system.Time(), 0.5f, 1e-5) << "double speed: twice the clip's local time";
    EXPECT_EQ(system.ParticleCount(), 10);
    Frame(0.5f);
    EXPECT_NEAR(system.Time(), 0.5f, 1e-5) << "the frames do not move it while the clip drives it";
    // Brings the director to 0.5 s, the end of the clip.
    director.Advance(0.25f);
    EXPECT_FALSE(system.GetGameObject().ActiveSelf()) << "None: cleaned and deactivated";
    EXPECT_EQ(system.ParticleCount(), 0);
}

struct AfterCase {
    const char* name;
    const char* clip;
    // True leaves the clip by a jump in time, false lets it run past its end.
    bool interrupt;
    bool activeAfter;
    bool particlesAfter;
    // The events expected right after the clip was left, too early for a "continueCompleted".
    std::vector<std::string> events;
};

class ParticleAfterCases : public ParticleSystemClipTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(ParticleAfterCases, ThePostExtrapolationDecidesWhatFollowsACompletedClip)
{
    Engine::ParticleSystem& system = System();
    Engine::Director& director = Play(GetParam().clip, system);
    director.Advance(0.25f);
    if (GetParam().interrupt) {
        // Jumps from 0.25 s to far behind the clip, so its end is never played through; the zero
        // step then evaluates the new time.
        director.SetTime(2.0);
        director.Advance(0.0f);
    } else {
        // From 0.25 s to 0.75 s, past the clip's end at 0.5 s.
        director.Advance(0.5f);
    }
    EXPECT_EQ(system.GetGameObject().ActiveSelf(), GetParam().activeAfter);
    // Particles live 1 s and at most 0.75 s have passed, so a count of zero means they were
    // cleaned away, not that they died out.
    EXPECT_EQ(system.ParticleCount() > 0, GetParam().particlesAfter);
    EXPECT_THAT(events, ::testing::ElementsAreArray(GetParam().events));
}

// Without a postExtrapolation the system is cleaned and deactivated. "Continue" takes effect just
// for a completed clip; an interrupted one is cleaned as well. With isDeactivateOnStopped false,
// even an interrupted clip leaves the system active with its particles. The names become part of
// the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleAfterCases,
    ::testing::Values(
        AfterCase{"NoneCompleted", R"({"start": 0, "duration": 0.5})", false, false, false, {}},
        AfterCase{
            "HoldCompleted", R"({"start": 0, "duration": 0.5, "postExtrapolation": "hold"})", false, true, true, {}},
        AfterCase{"ContinueCompleted",
                  R"({"start": 0, "duration": 0.5, "postExtrapolation": "continue"})",
                  false,
                  true,
                  true,
                  {"continueStarted"}},
        AfterCase{"ContinueInterrupted",
                  R"({"start": 0, "duration": 0.5, "postExtrapolation": "continue"})",
                  true,
                  false,
                  false,
                  {}},
        AfterCase{"KeptWhenNotDeactivating",
                  R"({"start": 0, "duration": 0.5, "asset": {"isDeactivateOnStopped": false}})",
                  true,
                  true,
                  true,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Continue: the system plays on by itself after the clip, its behaviour outliving the graph, until it stops;
// then it is cleaned and the continuation ends once.
TEST_F(ParticleSystemClipTest, AContinuationOutlivesItsGraphAndEndsOnceWhenTheSystemStops)
{
    Engine::ParticleSystem& system = System();
    // A looping system would never stop and the continuation never end, so the loop is switched
    // off with the warning checked below.
    system.Main().loop = true;
    TestSupport::LogCapture log;
    Engine::Director& director = Play(R"({"start": 0, "duration": 0.5, "postExtrapolation": "continue"})", system);
    Run(director, 3.0, 0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "ParticleSystem is loop, loop will be disabled"));
    // The director is done while the system stays active: the continuation no longer depends on
    // it.
    EXPECT_FALSE(director.IsPlaying());
    std::cerr << "state " << system.IsPlaying() << system.IsStopped() << " t=" << system.Time()
              << " n=" << system.ParticleCount() << "\n";
    EXPECT_THAT(events, ElementsAre("continueStarted"));
    EXPECT_TRUE(system.GetGameObject().ActiveSelf());
    // At most 100 frames of 0.1 s, so a system that does not stop fails the next check instead of
    // hanging the test.
    for (int i = 0; i < 100 && system.GetGameObject().ActiveSelf(); ++i) Frame(0.1f);
    EXPECT_FALSE(system.GetGameObject().ActiveSelf());
    EXPECT_THAT(events, ElementsAre("continueStarted", "continueCompleted"));
    // One more frame shows that the end is not reported again.
    Frame(0.1f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ParticleSystemClipTest, AClipHeldAtItsEndMovesTheParticlesWithTheFrames)
{
    Engine::ParticleSystem& system = System();
    Engine::Director& director = Play(R"({"start": 0, "duration": 0.25, "postExtrapolation": "hold"})", system);
    // Steps past the clip's end at 0.25 s, into the hold.
    director.Advance(0.5f);
    const float held = system.Time();
    director.Advance(0.5f);
    // The system's time grows by the whole step: held means that the particles live on, not that
    // they freeze.
    EXPECT_NEAR(system.Time(), held + 0.5f, 1e-5);
}

} // namespace
