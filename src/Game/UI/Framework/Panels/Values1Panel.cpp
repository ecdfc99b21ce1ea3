/*
 * Shows up to three counted resources in fixed slots and hides what has no value. A refresh sets
 * each slot's visibility, requests its icon and subscribes its label to the count, so later count
 * changes reach the label without another refresh. The subscriptions are kept with the current
 * display.
 */
#include "Game/UI/Framework/Panels/Values1Panel.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"

namespace Game::Values1PanelTypes {

Value::Value(std::string kind, Engine::Observable<std::string> count) : kind(std::move(kind)), count(std::move(count))
{
    // The parameters of the same names were moved from above, so the checks must read the members
    // through `this`.
    if (this->kind.empty()) throw ArgumentNullException("kind");
    if (this->count.IsEmpty()) throw ArgumentNullException("count");
}

} // namespace Game::Values1PanelTypes

namespace Game {

void Values1Panel::Bind(Engine::Ref<Engine::GameObject> container, std::array<Slot, 3> valueSlots)
{
    valuesContainer = std::move(container);
    slots = std::move(valueSlots);
}

void Values1Panel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    Apply(slots[0], model.Value1);
    Apply(slots[1], model.Value2);
    Apply(slots[2], model.Value3);
    // One present value is enough to keep the shared container on; with three empty ones it goes
    // off.
    if (auto* container = valuesContainer.Get()) container->SetActive(model.Value1 || model.Value2 || model.Value3);
}

void Values1Panel::Apply(const Slot& slot, const std::optional<Value>& value)
{
    if (auto* container = slot.container.Get()) container->SetActive(value.has_value());
    if (!value) return;
    if (auto* icon = slot.icon.Get(); icon && AddressableSpriteLoader::HasSingleton()) {
        const auto& icons = ProtoEntitiesExtensions::KindIconResourcesDict();
        // A kind without an icon entry leaves the image as it was, while its count is still
        // followed.
        if (auto found = icons.find(value->Kind()); found != icons.end())
            AddressableSpriteLoader::Singleton().LoadAsync(found->second, icon);
    }
    // The callback can run long after this call, so it holds its own reference and looks the label
    // up each time.
    Engine::Ref<Engine::Text> text = slot.text;
    currentDisplayDisposables.Add(value->Count().Subscribe([text](const std::string& count) {
        if (auto* label = text.Get()) label->SetTextFixed(count);
    }));
}

} // namespace Game
