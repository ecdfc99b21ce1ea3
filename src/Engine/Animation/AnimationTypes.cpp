#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {

void RegisterAnimationTypes(Runtime& runtime)
{
    AnimationClip::RegisterKind(runtime);
}

} // namespace Engine
