/*
 * Drives the character animation scene once, as a small state machine run from Update: step 0
 * picks the player and the target and starts the first animation, step 1 counts frame time up to
 * the delay and starts the rest, and step 2 is the end.
 */
#include "Game/Presentation/Dev/Tests/TestCharacterAnimationsDemo.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Runtime/Time.h"
#include "Game/Playables/Effects/RaceEffect.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimations.h"

namespace Game::Tests {

namespace {

// Only direct children are searched, and objects already destroyed are passed over; a null
// container or no match gives null.
Engine::GameObject* ChildNamed(Engine::Transform* container, const std::string& name)
{
    if (!container) return nullptr;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Engine::GameObject& child = container->GetChild(i)->GetGameObject();
        if (!child.IsDestroyed() && child.Name() == name) return &child;
    }
    return nullptr;
}

} // namespace

void TestCharacterAnimationsDemo::Update()
{
    TestCharacterAnimations* test = scene.Get();
    if (!test || IsDone() || !test->IsStarted()) return;
    if (step == 0) {
        Engine::GameObject* player = ChildNamed(test->objectsContainer.Get(), PlayerName);
        Engine::GameObject* target = ChildNamed(test->objectsContainer.Get(), TargetName);
        if (!player || !target || !test->SetCurrentPlayer(*player)) {
            // Without both characters the demo ends here for good instead of trying again each
            // frame.
            step = 2;
            return;
        }
        test->SetCurrentTarget(target);
        if (Engine::GameObject* race = ChildNamed(test->objectsContainer.Get(), RaceEffectName))
            if (auto* effect = race->GetComponent<Playables::RaceEffect>()) effect->PlayAnimation(RaceEffectAnimation);
        test->Play(FirstAnimation).Forget();
        step = 1;
        return;
    }
    waited += Engine::Time::DeltaTime();
    // With frames of 0.5 s, waited goes 0.5, 1.0, 1.5, so the third frame after the setup passes
    // the delay of 1.2 s.
    if (waited < SimulationDelay) return;
    test->SimulateAttack(0);
    test->ShowStatuses();
    test->ShowSpeechButton_Clicked();
    test->MultiplyTimeCoef(2.0f);
    step = 2;
}

Engine::Component* TestCharacterAnimationsDemo::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<TestCharacterAnimationsDemo>();
}

} // namespace Game::Tests
