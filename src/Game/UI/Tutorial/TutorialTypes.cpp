/*
 * Registers the comics component with the reader that fills it from a template's settings, then
 * its callable methods.
 */
#include "Game/UI/Tutorial/TutorialTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Game/UI/Tutorial/Comics.h"

namespace Game::Tutorial::TutorialTypes {

void Register(Engine::Runtime& runtime)
{
    runtime.Types().Register<Comics>("Comics", [](Comics& comics, const Engine::ComponentSettings& s) {
        Engine::Animator* animator = s.ComponentRef<Engine::Animator>("animator");
        // A missing animator is reported under its setting's name; the state gets no such check
        // here.
        if (!animator) s.Fail("animator", "a required reference is missing");
        comics.animator = Engine::Ref<Engine::Animator>(animator);
        comics.state = s.String("state");
    });
    Comics::RegisterCalls(runtime);
}

} // namespace Game::Tutorial::TutorialTypes
