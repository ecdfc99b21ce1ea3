/*
 * Makes animation available to content: registers the asset kinds, tells the runtime how to fill
 * an Animator from component settings, and exposes two of its methods to calls by name.
 */
#include "Engine/Animation/AnimationTypes.h"

#include <string>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Timeline/TimelineTypes.h"

namespace Engine {

void RegisterAnimationTypes(Runtime& runtime)
{
    AnimationClip::RegisterKind(runtime);
    AnimatorController::RegisterKind(runtime);
    RegisterTimelineTypes(runtime);

    ComponentTypes& types = runtime.Types();
    types.Register<Animator>("Animator", [](Animator& animator, const ComponentSettings& s) {
        animator.SetController(s.AssetRef<AnimatorController>("controller"));
        // The animator's present value is the fallback, so defaults are defined in one place, the
        // component.
        animator.SetSpeed(s.Float("speed", animator.Speed()));
        animator.SetKeepStateOnDisable(s.Bool("keepStateOnDisable", animator.KeepStateOnDisable()));
    });

    NamedCalls& calls = runtime.Calls();
    // Play is overloaded and takes more parameters, so a lambda picks the version by name with
    // default layer and time.
    calls.For<Animator>()
        .AddFunction<std::string>("Play", [](Animator& animator, const std::string& state) { animator.Play(state); })
        .Add("SetSpeed", &Animator::SetSpeed);
}

} // namespace Engine
