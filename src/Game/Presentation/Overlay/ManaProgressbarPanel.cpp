/*
 * Shows two whole-number streams as a sliding filler and a "cur/max" label. InternalRefresh
 * subscribes to both, and each change runs RefreshElements, which asks EmptyOf how far to lower
 * the filler. The curved image is refreshed after that move and again on each Update.
 */
#include "Game/Presentation/Overlay/ManaProgressbarPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/CurvedImage.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Presentation {

namespace ManaProgressbarPanelTypes {

Model::Model(IntRP cur, IntRP max) : Cur(std::move(cur)), Max(std::move(max))
{
    if (!Cur) throw ArgumentNullException("cur");
    if (!Max) throw ArgumentNullException("max");
}

Model::Model(int cur, int max)
    : Model(std::make_shared<Engine::ReactiveProperty<int>>(cur), std::make_shared<Engine::ReactiveProperty<int>>(max))
{
}

} // namespace ManaProgressbarPanelTypes

float ManaProgressbarPanel::EmptyOf(int cur, int max)
{
    if (max <= 0) return 1.0f;
    // The cast makes 30 of 40 come out as 0.75, where whole-number division would give 0. The
    // clamp holds 50 of 40 at 1 and a negative amount at 0.
    const float full = std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f);
    return std::clamp(1.0f - full, 0.0f, 1.0f);
}

void ManaProgressbarPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    // A default-made model has no streams, so there is nothing to subscribe to.
    if (!model.Cur || !model.Max) return;
    Engine::Ref<ManaProgressbarPanel> self(this);
    auto unit = [](const auto&) { return Engine::Unit{}; };
    currentDisplayDisposables.Add(Engine::Merge(Engine::Select(*model.Cur, unit), Engine::Select(*model.Max, unit))
                                      .Subscribe([self](Engine::Unit) {
                                          if (ManaProgressbarPanel* alive = self.Get()) alive->RefreshElements();
                                      }));
}

void ManaProgressbarPanel::RefreshElements()
{
    const Model& model = CurrentModel();
    const int cur = model.Cur->Value();
    const int max = model.Max->Value();
    // The label shows the raw numbers, so 50 of 40 reads "50/40" while the filler stops at full.
    if (Engine::Text* text = amountText.Get()) text->SetTextFixed(fmt::format("{0}/{1}", cur, max));
    if (Engine::Image* image = filler.Get()) {
        Engine::RectTransform* rect = image->GetRectTransform();
        const float height = rect->GetRect().height;
        // With 30 of 40 and a height of 200 the empty part is 0.25, which puts the filler at y =
        // -50; x is kept.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -(EmptyOf(cur, max) * height)});
    }
    // Comes after the move, so that the curved surface is rebuilt from the new position.
    if (Engine::CurvedImage* curved = fillerCurvedImage.Get()) curved->Refresh();
}

void ManaProgressbarPanel::Update()
{
    if (Engine::CurvedImage* curved = fillerCurvedImage.Get()) curved->Refresh();
}

Engine::Component* ManaProgressbarPanel::CopyTo(Engine::GameObject& target) const
{
    // Copies the template's references as they are; RemapReferences then swaps each for its
    // counterpart in the clone.
    auto* copy = target.AddComponent<ManaProgressbarPanel>();
    copy->filler = filler;
    copy->fillerCurvedImage = fillerCurvedImage;
    copy->amountText = amountText;
    return copy;
}

void ManaProgressbarPanel::RemapReferences(const Engine::CloneMap& map)
{
    filler = map.Remap(filler);
    fillerCurvedImage = map.Remap(fillerCurvedImage);
    amountText = map.Remap(amountText);
}

} // namespace Game::Presentation
