/*
 * Combines nested canvas groups into one alpha and two input switches. EffectOn lists an object's
 * ancestors and runs Apply over them from the top down; Apply in turn passes the effect through
 * each enabled group of one object.
 */
#include "Engine/UI/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Objects/ComponentCast.h"

namespace Engine {

void CanvasGroup::SetAlpha(float value)
{
    // NaN and infinities become 0; clamp alone would let NaN through.
    alpha = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

CanvasGroup::Effect CanvasGroup::Apply(const GameObject& object, Effect above)
{
    Effect effect = above;
    ForEachComponentOf<CanvasGroup>(object, [&effect](const CanvasGroup& group) {
        if (group.Enabled()) effect = group.ApplyTo(effect);
    });
    return effect;
}

CanvasGroup::Effect CanvasGroup::ApplyTo(Effect above) const
{
    // Ignoring the parents restarts from the defaults, yet this group's own values still count:
    // alpha 0.5 under 0.5 gives 0.25, or 0.5 with the parents ignored.
    Effect effect = ignoreParentGroups ? Effect{} : above;
    effect.alpha *= alpha;
    effect.interactable = effect.interactable && interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && blocksRaycasts;
    return effect;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object)
{
    std::vector<const GameObject*> chain;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) chain.push_back(&at->GetGameObject());
    Effect effect;
    // Topmost first, so that a group ignoring its parents can discard what they gave.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = Apply(**it, effect);
    return effect;
}

Component* CanvasGroup::CopyTo(GameObject& target) const
{
    CanvasGroup* copy = target.AddComponent<CanvasGroup>();
    copy->alpha = alpha;
    copy->interactable = interactable;
    copy->blocksRaycasts = blocksRaycasts;
    copy->ignoreParentGroups = ignoreParentGroups;
    return copy;
}

} // namespace Engine
