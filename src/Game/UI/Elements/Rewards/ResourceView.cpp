/*
 * Shows a resource as an icon and an amount text, fed by any IModel. A refresh sets the icon once,
 * then subscribes to the model's amount and rewrites the label when it changes. The model's custom
 * text, if present, wins over the number. Clicks go out through the Clicked event with the current
 * model.
 */
#include "Game/UI/Elements/Rewards/ResourceView.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace ResourceViewTypes {

Model::Model(std::string kind, Amount amount, std::optional<std::string> icon,
             std::optional<std::string> customAmountText)
    : kind(std::move(kind)), amount(std::move(amount)), icon(std::move(icon)),
      customAmountText(std::move(customAmountText))
{
    // `this->` is needed: the bare name is the parameter, already moved from and therefore null,
    // so the test would throw for every model.
    if (!this->amount) throw ArgumentNullException("amount");
}

// The property is built from the stored count and nobody else holds it, so its subscribers see no
// later changes.
Amount ResourceAdapter::GetAmount() const
{
    return std::make_shared<Engine::ReactiveProperty<int>>(resource.count());
}

std::optional<std::string> ResourceAdapter::CustomAmountText() const
{
    return GlobalUIConstants::FormatAmountN0(resource.count());
}

} // namespace ResourceViewTypes

void ResourceView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const ModelPtr& model = CurrentModel();
    if (!model) {
        Logger::Create<ResourceView>().LogError("stop because null model");
        return;
    }
    const std::optional<std::string> sprite = model->Icon();
    // A model without a sprite name hides the icon object, and a later model with one shows it
    // again.
    if (Engine::Image* image = icon.Get()) image->GetGameObject().SetActive(sprite.has_value());
    if (sprite) request.Load(*sprite, icon);
    const ResourceViewTypes::Amount value = model->GetAmount();
    if (!value) return;
    // The amount may outlive the view, so the callback holds a Ref and does nothing once the view
    // or its label is gone.
    Engine::Ref<ResourceView> self(this);
    currentDisplayDisposables.Add(value->Subscribe([self, model](int current) {
        ResourceView* alive = self.Get();
        Engine::Text* label = alive ? alive->amount.Get() : nullptr;
        if (!label) return;
        // The custom text is asked for on every change; without one, 1500 reads as "1500".
        label->SetTextFixed(model->CustomAmountText().value_or(std::to_string(current)));
    }));
}

void ResourceView::OnPointerClick(Engine::PointerEventData& data)
{
    (void)data;
    OnClicked({CurrentModel()});
}

// Only the template's references are copied; the model and the click handlers stay with the
// source.
Engine::Component* ResourceView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ResourceView>();
    copy->icon = icon;
    copy->amount = amount;
    return copy;
}

void ResourceView::RemapReferences(const Engine::CloneMap& map)
{
    icon = map.Remap(icon);
    amount = map.Remap(amount);
}

} // namespace Game::Elements
