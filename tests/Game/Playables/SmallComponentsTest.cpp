/*
 * Covers two small components: a trigger that reports when its particle system stops, and a move
 * that jumps to an offset and tweens back. Both are added to objects built in the test and then
 * driven by Frame with a fixed step. The trigger examines its particle system as soon as it is
 * added, so the system must be configured beforehand. The move remembers its target from its first
 * run and raises Completed when a run reaches its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/Playables/Clips/ParticleSystemClip.h"
#include "Game/Playables/Effects/MoveFromOffsetToStartAnimation.h"
#include "PlayablesFixture.h"

using namespace PlayablesTest;
using namespace Game::Playables;
using Engine::Vector3;

namespace {

class SmallComponentsTest : public PlayablesFixture {};

TEST_F(SmallComponentsTest, AStopTriggerMakesItsSystemReportStopsAndWarnsOfWhatWouldNot)
{
    TestSupport::LogCapture log;
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    bare->AddComponent<ParticleSystemEventTrigger>();
    // The warning is there with no frame run, so the check happens while the component is being
    // added.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because no particleSystem on the object"), 1);

    Engine::GameObject* fx = Engine::GameObject::Create("Fx");
    auto* system = fx->AddComponent<Engine::ParticleSystem>();
    // Emission of 0.2 s and a lifetime of 0.2 s end well within the 30 frames of 0.05 s, 1.5 s in
    // all. The spare time also shows that the stop is reported once and not repeated.
    system->Main().duration = 0.2f;
    system->Main().loop = false;
    system->Main().startLifetime = 0.2f;
    system->Emission().bursts = {Engine::ParticleSystem::Burst{0.0f, 3, 1, 0.01f}};
    auto* trigger = fx->AddComponent<ParticleSystemEventTrigger>();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Force set stopAction to Callback"), 1);
    EXPECT_EQ(system->Main().stopAction, Engine::ParticleSystem::StopAction::Callback);
    int stops = 0;
    auto watch = trigger->ParticleSystemStopped().Subscribe([&](ParticleSystemEventTrigger&) { ++stops; });
    system->Play();
    for (int i = 0; i < 30; ++i) Frame(0.05f);
    EXPECT_EQ(stops, 1);

    Engine::GameObject* looping = Engine::GameObject::Create("Loop");
    auto* loop = looping->AddComponent<Engine::ParticleSystem>();
    loop->Main().loop = true;
    // The stop action is already the one the trigger wants, which leaves looping as the thing to
    // warn about.
    loop->Main().stopAction = Engine::ParticleSystem::StopAction::Callback;
    looping->AddComponent<ParticleSystemEventTrigger>();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "particleSystem is loop, turn off loop or remove"), 1);
    EXPECT_TRUE(loop->Main().loop) << "told, not changed";
}

TEST_F(SmallComponentsTest, AMoveJumpsToTheOffsetAndOvershootsBackToThePlaceOfItsFirstRun)
{
    Engine::GameObject* card = Engine::GameObject::Create("Card");
    card->GetTransform().SetLocalPosition(Vector3(10, 20, 5));
    auto* move = card->AddComponent<MoveFromOffsetToStartAnimation>();
    int completions = 0;
    auto watch = move->Completed().Subscribe([&](MoveFromOffsetToStartAnimation&) { ++completions; });
    move->Run();
    // Run places the object at once, before any frame: y goes from 20 to 20 - 100 = -80. The z of
    // 5 becomes 0 and is not restored at the end.
    EXPECT_EQ(card->GetTransform().LocalPosition(), Vector3(10, -80, 0));
    // Starts below the lowest point of the move, so the first frame already replaces it.
    float highest = -1000.0f;
    for (int i = 0; i < 60; ++i) {
        Frame(0.02f);
        highest = std::max(highest, card->GetTransform().LocalPosition().y);
    }
    EXPECT_GT(highest, 20.0f) << "out-back overshoots";
    EXPECT_EQ(card->GetTransform().LocalPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(completions, 1);

    // Moving the object between runs tells the two possible targets apart: a target taken anew
    // would start the move at y -100 instead of -80.
    card->GetTransform().SetLocalPosition(Vector3(0, 0, 0));
    move->Run();
    EXPECT_EQ(card->GetTransform().LocalPosition(), Vector3(10, -80, 0)) << "the first run's place stays the target";
    for (int i = 0; i < 60; ++i) Frame(0.02f);
    EXPECT_EQ(card->GetTransform().LocalPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(completions, 2);
}

// The tween of a component that moves another object must not outlive the component.
TEST_F(SmallComponentsTest, AMoveOfAnotherObjectStopsWhereItIsWhenItsComponentGoes)
{
    Engine::GameObject* card = Engine::GameObject::Create("Card");
    Engine::GameObject* mover = Engine::GameObject::Create("Mover");
    auto* move = mover->AddComponent<MoveFromOffsetToStartAnimation>();
    // The move acts on the card while the component sits on the mover, so destroying the mover
    // leaves the card alive to be watched.
    move->customTransform = Engine::Ref<Engine::Transform>(&card->GetTransform());
    int completions = 0;
    auto watch = move->Completed().Subscribe([&](MoveFromOffsetToStartAnimation&) { ++completions; });
    move->Run();
    for (int i = 0; i < 10; ++i) Frame(0.02f);
    Engine::Object::Destroy(mover);
    // One frame passes after Destroy before the place is noted, so the removal has taken effect
    // and later frames can be compared with it.
    Frame(0.02f);
    const Vector3 left = card->GetTransform().LocalPosition();
    for (int i = 0; i < 60; ++i) Frame(0.02f);
    EXPECT_EQ(card->GetTransform().LocalPosition(), left);
    // The card began at the origin, which is also where the move would end, so any other place
    // shows it was cut off on the way. A move cut off raises no completion.
    EXPECT_NE(left, Vector3()) << "short of its end";
    EXPECT_EQ(completions, 0);
}

} // namespace
