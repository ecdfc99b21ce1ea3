#include "Engine/Runtime/BuiltInTypes.h"

#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"

namespace Engine {

void RegisterBuiltInTypes(Runtime& runtime)
{
    ObjectTemplate::RegisterKind(runtime);
}

} // namespace Engine
