#include "Game/UI/Tutorial/TutorialTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Game/UI/Tutorial/Comics.h"

namespace Game::Tutorial::TutorialTypes {

void Register(Engine::ComponentTypes& types)
{
    types.Register<Comics>("Comics", [](Comics& comics, const Engine::ComponentSettings& s) {
        Engine::Animator* animator = s.ComponentRef<Engine::Animator>("animator");
        if (!animator) s.Fail("animator", "a required reference is missing");
        comics.animator = Engine::Ref<Engine::Animator>(animator);
        comics.state = s.String("state");
    });
}

} // namespace Game::Tutorial::TutorialTypes
