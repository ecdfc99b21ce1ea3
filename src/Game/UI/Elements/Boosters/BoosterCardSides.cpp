/*
 * Draws the back of a booster card and a booster charge from their current models, picking the
 * look by icon name or by on/off state. For cloning, CopyTo hands the new component the source's
 * references, and RemapReferences then exchanges them for the clone's own.
 */
#include "Game/UI/Elements/Boosters/BoosterCardSides.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Elements {

namespace {
template <class T>
void Show(const Engine::Ref<T>& part, bool shown)
{
    // A part whose Get() gives null is skipped, so a layout may leave it out.
    if (T* alive = part.Get()) alive->GetGameObject().SetActive(shown);
}
} // namespace

void BoosterCardBackSide::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const std::string& icon = CurrentModel().Icon;
    const bool gold = icon == goldIcon;
    const bool fragment = icon == petFragmentIcon;
    const bool onyra = icon == onyraIcon;
    // Gold and fragment share one container and differ only in the icon inside it. For the gold
    // icon, case1Container and moneyIcon go on while the default, fragment and onyra parts go off.
    Show(parts.defaultContainer, !gold && !fragment && !onyra);
    Show(parts.case1Container, gold || fragment);
    // The special-card look leaves the gold and fragment icons as they were.
    if (gold || fragment) {
        Show(parts.moneyIcon, gold);
        Show(parts.petFragmentIcon, fragment);
    }
    Show(parts.onyraContainer, onyra);
    // Only the default look shows a picture named by the model, so the others load nothing.
    if (!gold && !fragment && !onyra) request.Load(icon, parts.defaultIcon);
}

Engine::Component* BoosterCardBackSide::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BoosterCardBackSide>();
    copy->parts = parts;
    return copy;
}

void BoosterCardBackSide::RemapReferences(const Engine::CloneMap& map)
{
    parts.defaultContainer = map.Remap(parts.defaultContainer);
    parts.defaultIcon = map.Remap(parts.defaultIcon);
    parts.case1Container = map.Remap(parts.case1Container);
    parts.moneyIcon = map.Remap(parts.moneyIcon);
    parts.petFragmentIcon = map.Remap(parts.petFragmentIcon);
    parts.onyraContainer = map.Remap(parts.onyraContainer);
}

BoosterChargeView::Model BoosterChargeView::CreateModel(int chargeIndex, int availableCardsCount)
{
    // Odd indexes get the down icon, even ones the up icon. With 2 cards available, charges 0 and
    // 1 are on and charge 2 is off.
    return {chargeIndex % 2 != 0 ? downIcon : upIcon, chargeIndex < availableCardsCount};
}

void BoosterChargeView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    request.Load(model.Icon, icon);
    if (Engine::Image* image = icon.Get()) {
        // Both states set material and colour, so a charge that turns on again loses its
        // half-transparent look.
        image->SetMaterial(model.IsOn ? std::string() : disabledMaterial);
        image->SetColor(model.IsOn ? Engine::Color::White() : Engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
    }
}

Engine::Component* BoosterChargeView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BoosterChargeView>();
    copy->icon = icon;
    copy->disabledMaterial = disabledMaterial;
    return copy;
}

void BoosterChargeView::RemapReferences(const Engine::CloneMap& map)
{
    // disabledMaterial is a name, not a reference into the cloned objects, so it needs no
    // remapping.
    icon = map.Remap(icon);
}

} // namespace Game::Elements
