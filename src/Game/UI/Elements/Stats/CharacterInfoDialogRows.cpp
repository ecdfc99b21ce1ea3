/*
 * Fills two kinds of rows in a pet's information dialog from their current models. The
 * characteristic row subscribes to a live value and rewrites its label and colour whenever one
 * arrives; the status row writes its texts once per refresh and requests an icon by the state's
 * kind. Both throw on a missing model but skip labels that are not set. For cloning, CopyTo
 * carries the references over as they are and RemapReferences then translates them through the
 * clone map.
 */
#include "Game/UI/Elements/Stats/CharacterInfoDialogRows.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

void CharacterInfoDialogStatView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const auto& model = CurrentModel();
    if (!model) throw ArgumentNullException("model");
    if (!model->Value) throw ArgumentNullException("Value");
    Engine::Ref<CharacterInfoDialogStatView> self(this);
    // Nothing else calls Show, so even the title appears only once the property delivers a value.
    // The lambda shares ownership of the model, which therefore lives as long as the subscription.
    currentDisplayDisposables.Add(model->Value->Subscribe([self, model](int value) {
        if (CharacterInfoDialogStatView* alive = self.Get()) alive->Show(*model, value);
    }));
}

void CharacterInfoDialogStatView::Show(const Model& model, int value)
{
    if (Engine::Text* title = titleText.Get()) title->SetTextFixed(model.Title);
    Engine::Text* label = valueText.Get();
    if (!label) return;
    label->SetTextFixed(std::to_string(value));
    // The default colour is set explicitly, since an earlier model may have left the label in the
    // raised or lowered one.
    if (!model.ModifiedValueType) {
        label->SetColor(defaultValueColor);
        return;
    }
    switch (*model.ModifiedValueType) {
    case ModifiedValueType::Increased:
        label->SetColor(increasedValueColor);
        break;
    case ModifiedValueType::Decreased:
        label->SetColor(decreasedValueColor);
        break;
    // A number outside the enum, such as 2, ends here, after the label's text has already changed.
    default:
        throw ArgumentOutOfRangeException("modifiedValueType",
                                          "Unexpected modifiedValueType:" +
                                              std::to_string(static_cast<int>(*model.ModifiedValueType)));
    }
}

Engine::Component* CharacterInfoDialogStatView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterInfoDialogStatView>();
    copy->titleText = titleText;
    copy->valueText = valueText;
    copy->defaultValueColor = defaultValueColor;
    copy->increasedValueColor = increasedValueColor;
    copy->decreasedValueColor = decreasedValueColor;
    return copy;
}

// The three colours are plain values and need no remapping.
void CharacterInfoDialogStatView::RemapReferences(const Engine::CloneMap& map)
{
    titleText = map.Remap(titleText);
    valueText = map.Remap(valueText);
}

namespace CharacterInfoDialogStateViewTypes {
std::string Model::ToString() const
{
    // An absent count prints as nothing, giving "Count=, " in the result, while a count of 0
    // prints as "Count=0, ".
    return fmt::format("[Model: Kind={0}, Count={1}, Description={2}, Stats={3}, Color={4}]", Kind,
                       Count ? std::to_string(*Count) : std::string(), Description, Stats, Color.ToHex());
}
} // namespace CharacterInfoDialogStateViewTypes

void CharacterInfoDialogStateView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const auto& model = CurrentModel();
    if (!model) throw ArgumentNullException("model");
    if (Engine::Text* name = nameText.Get()) {
        name->SetTextFixed(model->Kind);
        name->SetColor(model->Color);
    }
    request.Load(GlobalUIConstants::GetStateIconName(model->Kind), icon);
    // Presence decides, not the number: a count of 0 is still shown. Without a count the old text
    // remains in the label, but its container is hidden.
    if (Engine::Transform* container = countTextContainer.Get())
        container->GetGameObject().SetActive(model->Count.has_value());
    if (model->Count)
        if (Engine::Text* count = countText.Get()) count->SetTextFixed(std::to_string(*model->Count));
    if (Engine::Text* description = descriptionText.Get()) description->SetTextFixed(model->Description);
    if (Engine::Text* stats = statsText.Get()) stats->SetTextFixed(model->Stats);
    // Each refresh brings the line back, so HideDelimiter has an effect only when called after the
    // refresh.
    if (Engine::Image* line = delimiter.Get()) line->GetGameObject().SetActive(true);
}

void CharacterInfoDialogStateView::HideDelimiter()
{
    if (Engine::Image* line = delimiter.Get()) line->GetGameObject().SetActive(false);
}

Engine::Component* CharacterInfoDialogStateView::CopyTo(Engine::GameObject& target) const
{
    // The sprite request is not copied; the clone loads its icon through its own.
    auto* copy = target.AddComponent<CharacterInfoDialogStateView>();
    copy->nameText = nameText;
    copy->icon = icon;
    copy->countTextContainer = countTextContainer;
    copy->countText = countText;
    copy->descriptionText = descriptionText;
    copy->statsText = statsText;
    copy->delimiter = delimiter;
    return copy;
}

// A reference added to CopyTo needs its line here too, or the clone would go on writing into the
// source row's objects.
void CharacterInfoDialogStateView::RemapReferences(const Engine::CloneMap& map)
{
    nameText = map.Remap(nameText);
    icon = map.Remap(icon);
    countTextContainer = map.Remap(countTextContainer);
    countText = map.Remap(countText);
    descriptionText = map.Remap(descriptionText);
    statsText = map.Remap(statsText);
    delimiter = map.Remap(delimiter);
}

} // namespace Game::Elements
