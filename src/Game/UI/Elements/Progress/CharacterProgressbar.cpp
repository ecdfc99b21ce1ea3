/*
 * Draws a segmented bar by moving anchors: the mask's right edge stands at value / maximum and the
 * extra part begins at (value - extra) / maximum. Init stores the model, subscribes one shared
 * refresh to its live values, requests both sprites and builds the segments; it makes no direct
 * call to RefreshProgress, so drawing is driven by the subscriptions. The segments are laid out
 * from the fixed maximum, so a changed value moves just the mask and the extra part. A clone
 * receives the scene references and separator settings but no model, and needs its own Init.
 */
#include "Game/UI/Elements/Progress/CharacterProgressbar.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/LayoutElement.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {
Logger& logger = Logger::Create("CharacterProgressbar");
}

namespace CharacterProgressbarTypes {

Model::Model(Value curValue, Value extraValue, int maxValue, int singleBarSize, bool needShowBars,
             CharacterProgressbarSkin skin, std::function<std::string()> debugInfoGetter)
    : CurValue(std::move(curValue)), ExtraValue(std::move(extraValue)), MaxValue(maxValue),
      SingleBarSize(singleBarSize), NeedShowBars(needShowBars), Skin(std::move(skin)),
      DebugInfoGetter(std::move(debugInfoGetter))
{
}

void Model::SubscribeToCurValue(std::function<void(int)> action)
{
    if (CurValue) disposables->Add(CurValue->Subscribe(std::move(action)));
}

void Model::SubscribeToExtraValue(std::function<void(int)> action)
{
    if (ExtraValue) disposables->Add(ExtraValue->Subscribe(std::move(action)));
}

// The bar's own Clear does not call this: it keeps its subscriptions in a separate list, and this
// ends just those made through the model.
void Model::Clear()
{
    disposables->Clear();
}

} // namespace CharacterProgressbarTypes

void CharacterProgressbar::Init(Model newModel)
{
    // Has to run while the earlier model is still held, because Clear returns at once without one,
    // and its subscriptions must end before new ones join the same list.
    Clear();
    model = std::move(newModel);
    // Reports and goes on: RefreshProgress guards its divisions and CreateBars returns early, so
    // the rest of the setup copes with such a maximum.
    if (model->MaxValue <= 0)
        logger.LogError(fmt::format("A bar needs a maximum above 0, not {0}: it stays empty", model->MaxValue));
    // The callback holds a Ref instead of a bare pointer and does nothing once the bar is gone.
    Engine::Ref<CharacterProgressbar> self(this);
    const auto refresh = [self](int) {
        if (CharacterProgressbar* alive = self.Get()) alive->RefreshProgress();
    };
    if (model->CurValue) subscriptions.Add(model->CurValue->Subscribe(refresh));
    backgroundRequest.Load(model->Skin.backgroundStr, background);
    barRequest.Load(model->Skin.barStr, barBackground);
    if (model->NeedShowBars) CreateBars(model->MaxValue, model->SingleBarSize);
    // Set both ways, since a bar reused for a model without a second value must hide the part that
    // the earlier model showed.
    if (Engine::RectTransform* extra = extraFiller.Get())
        extra->GetGameObject().SetActive(model->ExtraValue != nullptr);
    if (model->ExtraValue) subscriptions.Add(model->ExtraValue->Subscribe(refresh));
}

void CharacterProgressbar::RefreshProgress()
{
    if (!model) return;
    const int maxValue = model->MaxValue;
    const float cur = model->CurValue ? static_cast<float>(model->CurValue->Value()) : 0.0f;
    const float extra = model->ExtraValue ? static_cast<float>(model->ExtraValue->Value()) : 0.0f;
    // A bar without a positive maximum has nothing to fill.
    const float filled = maxValue > 0 ? cur / static_cast<float>(maxValue) : 0.0f;
    // With a value of 70, an extra of 20 and a maximum of 100 the mask ends at 0.7 and the extra
    // part starts at 0.5. Neither fraction is clamped here.
    const float extraStart = maxValue > 0 ? (cur - extra) / static_cast<float>(maxValue) : 0.0f;
    if (Engine::RectTransform* mask = barMask.Get()) mask->SetAnchorMax({filled, 1.0f});
    if (Engine::RectTransform* extraPart = extraFiller.Get()) extraPart->SetAnchorMin({extraStart, 0.0f});
}

void CharacterProgressbar::Clear()
{
    if (!model) return;
    DestroyBars();
    // The resting position is half, not empty; the next refresh overwrites it.
    if (Engine::RectTransform* mask = barMask.Get()) mask->SetAnchorMax({0.5f, 1.0f});
    // Cleared here but disposed in OnDestroy, because the next Init adds to this list again.
    subscriptions.Clear();
    backgroundRequest.Cancel();
    barRequest.Cancel();
    model.reset();
}

// Cuts the maximum into full segments and a last one holding the rest. A maximum of 250 with a
// size of 100 gives 100, 100 and 50; a maximum of 200 leaves the loop with 100 still to place, so
// the last segment is full and no empty one follows.
void CharacterProgressbar::CreateBars(int maxValue, int singleBarSize)
{
    // Comes before the checks, so a refused maximum or size does not leave the old segments
    // standing.
    DestroyBars();
    if (maxValue <= 0) return;
    // A size of 0 would never reduce the remainder and a negative one would raise it, so the loop
    // below relies on this check.
    if (singleBarSize <= 0) {
        logger.LogError(fmt::format("A segment needs a size above 0, not {0}: no segments are shown", singleBarSize));
        return;
    }
    int remaining = maxValue;
    while (singleBarSize < remaining) {
        CreateBarItem(singleBarSize);
        remaining -= singleBarSize;
    }
    if (remaining > 0) CreateBarItem(remaining);
}

void CharacterProgressbar::CreateBarItem(int weight)
{
    Engine::RectTransform* container = barItems.Get();
    if (!container) return;
    Engine::GameObject& item = *Engine::GameObject::Create(BarItemName);
    item.AddComponent<Engine::RectTransform>();
    auto* element = item.AddComponent<Engine::LayoutElement>();
    // The weight becomes a share of the row's width: segments of 100, 100 and 50 ask for it as 2 :
    // 2 : 1.
    element->SetFlexibleWidth(static_cast<float>(weight));
    element->SetFlexibleHeight(1.0f);
    item.GetTransform().SetParent(&container->GetGameObject().GetTransform(), false);

    Engine::GameObject& separator = *Engine::GameObject::Create(BarItemSeparatorName);
    auto* line = separator.AddComponent<Engine::RectTransform>();
    separator.AddComponent<Engine::Image>()->SetColor(separatorColor);
    separator.GetTransform().SetParent(&item.GetTransform(), false);
    // Both anchors at x = 1 tie the line to the segment's right edge over its full height, and the
    // centred pivot puts half its width on either side. The last segment gets a line too.
    line->SetAnchorMin({1.0f, 0.0f});
    line->SetAnchorMax({1.0f, 1.0f});
    line->SetPivot({0.5f, 0.5f});
    line->SetSizeDelta({separatorWidth, 0.0f});
}

void CharacterProgressbar::DestroyBars()
{
    Engine::RectTransform* container = barItems.Get();
    if (!container) return;
    Engine::Transform& items = container->GetGameObject().GetTransform();
    // The test itself decrements, so the body sees the last index down to 0 and an empty container
    // is skipped without the unsigned index wrapping inside the body.
    for (std::size_t i = items.ChildCount(); i-- > 0;) {
        Engine::GameObject& old = items.GetChild(i)->GetGameObject();
        if (!old.ActiveSelf()) continue; // already on its way out
        // Destruction waits for the frame's end: out of the layout now, so the new segments share the width alone.
        old.SetActive(false);
        Engine::Object::Destroy(&old);
    }
}

void CharacterProgressbar::OnDestroy()
{
    subscriptions.Dispose();
}

Engine::Component* CharacterProgressbar::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterProgressbar>();
    copy->background = background;
    copy->barMask = barMask;
    copy->barBackground = barBackground;
    copy->extraFiller = extraFiller;
    copy->barItems = barItems;
    copy->separatorColor = separatorColor;
    copy->separatorWidth = separatorWidth;
    return copy;
}

// CopyTo hands over the source's references unchanged and this passes each through the map, so a
// new reference field belongs in both methods.
void CharacterProgressbar::RemapReferences(const Engine::CloneMap& map)
{
    background = map.Remap(background);
    barMask = map.Remap(barMask);
    barBackground = map.Remap(barBackground);
    extraFiller = map.Remap(extraFiller);
    barItems = map.Remap(barItems);
}

} // namespace Game::Elements
