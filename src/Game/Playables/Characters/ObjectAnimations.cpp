#include "Game/Playables/Characters/ObjectAnimations.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

void ObjectAnimations::Play(const std::string& name, std::shared_ptr<const AnimationPlayerArgs> args, bool force)
{
    (void)args, (void)force;
    static Logger& logger = Logger::Create("ObjectAnimations");
    requestedName = name;
    ++playCount;
    logger.LogWarning(fmt::format("stop because no animation players yet, name={0}", name));
}

void ObjectAnimations::Read(ObjectAnimations& animations, const Engine::ComponentSettings& settings)
{
    if (Engine::GameObject* anchor = settings.ObjectRef("statusTarget"))
        animations.statusTarget = Engine::Ref<Engine::Transform>(&anchor->GetTransform());
    animations.statusTargetOffsetY = settings.Float("statusTargetOffsetY", animations.statusTargetOffsetY);
}

Engine::Component* ObjectAnimations::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ObjectAnimations>();
    copy->statusTarget = statusTarget;
    copy->statusTargetOffsetY = statusTargetOffsetY;
    copy->timeScale = timeScale;
    return copy;
}

void ObjectAnimations::RemapReferences(const Engine::CloneMap& map)
{
    statusTarget = map.Remap(statusTarget);
}

} // namespace Game::Playables
