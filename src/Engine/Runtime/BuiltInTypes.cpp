/*
 * Passes one runtime to each engine module in turn, and each enters its own asset kinds or
 * component types there; nothing is stored here, so a new module needs its own line below.
 */
#include "Engine/Runtime/BuiltInTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Text/Font.h"
#include "Engine/UI/UiComponentTypes.h"
#include "Engine/World/WorldComponentTypes.h"

namespace Engine {

void RegisterBuiltInTypes(Runtime& runtime)
{
    ObjectTemplate::RegisterKind(runtime);
    SpriteAtlas::RegisterKind(runtime);
    Font::RegisterKind(runtime);
    RegisterUiComponentTypes(runtime);
    RegisterAnimationTypes(runtime);
    RegisterWorldComponentTypes(runtime);
}

} // namespace Engine
