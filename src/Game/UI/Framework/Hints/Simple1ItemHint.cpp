/*
 * Fills the simple item popup with a title and a description in one of two prepared layouts.
 * RefreshCustom picks the layout by mode and remembers it in curElements, which
 * OnTransformsRefreshed then uses to reorder the spacers when the panel is flipped. The remaining
 * methods carry the references over to a clone.
 */
#include "Game/UI/Framework/Hints/Simple1ItemHint.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Text.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

std::string ModeName(Simple1ItemHint::ElementsMode mode)
{
    switch (mode) {
    case Simple1ItemHint::ElementsMode::Unset:
        return "Unset";
    case Simple1ItemHint::ElementsMode::_1:
        return "_1";
    case Simple1ItemHint::ElementsMode::_2:
        return "_2";
    }
    // A value outside the enum is given as its number, so a mode cast from 7 reads "7" in the
    // exception text.
    return std::to_string(static_cast<int>(mode));
}

} // namespace

Engine::Component* Simple1ItemHintElements::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<Simple1ItemHintElements>();
    copy->Bind(firstSpacer, titleText, descriptionText, lastSpacer);
    return copy;
}

void Simple1ItemHintElements::RemapReferences(const Engine::CloneMap& map)
{
    firstSpacer = map.Remap(firstSpacer);
    titleText = map.Remap(titleText);
    descriptionText = map.Remap(descriptionText);
    lastSpacer = map.Remap(lastSpacer);
}

void Simple1ItemHint::RefreshCustom(const CustomArgs& customArgs)
{
    // Both layouts go off before the mode is checked, so a bad mode leaves neither visible and a
    // change of mode never shows two at once.
    for (const auto* layout : {elements1.Get(), elements2.Get()})
        if (layout) layout->GetGameObject().SetActive(false);
    Simple1ItemHintElements* chosen = nullptr;
    switch (customArgs.ElementsMode) {
    case ElementsMode::_1:
        chosen = elements1.Get();
        break;
    case ElementsMode::_2:
        chosen = elements2.Get();
        break;
    case ElementsMode::Unset:
        break;
    }
    if (customArgs.ElementsMode != ElementsMode::_1 && customArgs.ElementsMode != ElementsMode::_2)
        throw ArgumentException("unexpected value='" + ModeName(customArgs.ElementsMode) + "'");
    curElements = Engine::Ref<Simple1ItemHintElements>(chosen);
    // A valid mode whose layout is not bound ends here without an error; curElements is empty by
    // now, so OnTransformsRefreshed does nothing either.
    if (!chosen) return;
    if (auto* title = chosen->TitleText()) title->SetTextFixed(customArgs.Title);
    if (auto* description = chosen->DescriptionText()) description->SetTextFixed(customArgs.Description);
    chosen->GetGameObject().SetActive(true);
}

void Simple1ItemHint::OnTransformsRefreshed(const TransformsRefreshedArgs& args)
{
    AbstractItemHint::OnTransformsRefreshed(args);
    Simple1ItemHintElements* layout = curElements.Get();
    if (!layout) return;
    Engine::Transform* first = layout->FirstSpacer();
    Engine::Transform* last = layout->LastSpacer();
    if (args.IsInvertedY) {
        // Only the spacers trade places: first, title, description, last becomes last, title,
        // description, first. The title stays above the description in both cases.
        if (first) first->SetAsLastSibling();
        if (last) last->SetAsFirstSibling();
    } else {
        if (first) first->SetAsFirstSibling();
        if (last) last->SetAsLastSibling();
    }
}

Engine::Component* Simple1ItemHint::CopyTo(Engine::GameObject& target) const
{
    // The chosen layout is not copied, so the copy has none until its own RefreshCustom runs.
    auto* copy = target.AddComponent<Simple1ItemHint>();
    CopyBaseTo(*copy);
    copy->BindElements(elements1, elements2);
    return copy;
}

void Simple1ItemHint::RemapReferences(const Engine::CloneMap& map)
{
    AbstractItemHint::RemapReferences(map);
    elements1 = map.Remap(elements1);
    elements2 = map.Remap(elements2);
    curElements = map.Remap(curElements);
}

} // namespace Game
