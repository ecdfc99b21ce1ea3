#include "Game/Playables/CastEffects/SkillCard.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"

namespace Game::Playables {

Engine::RectTransform* SkillCard::CardRectTransform() const
{
    return GetGameObject().GetComponent<Engine::RectTransform>();
}

void SkillCard::RestoreTransformToDefault()
{
    GetTransform().SetLocalPosition(Engine::Vector3());
    GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
}

void SkillCard::OnUITimelineCompleted()
{
    RestoreTransformToDefault();
    uiTimelineCompleted.Raise(*this, EventArgs{this});
}

} // namespace Game::Playables
