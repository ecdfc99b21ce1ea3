/*
 * Draws a reactive current and maximum value as a front filler, a back filler and two number
 * labels. InternalRefresh subscribes to both streams of the model, and each signal runs
 * RefreshElements, which reads the values afresh. TargetOf turns them into a fraction, and the
 * last fraction is kept in the model so that the next refresh can tell a fall from a rise.
 */
#include "Game/Presentation/Overlay/ManaProgressbar.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Runtime/BatchFrame.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Progress/ExtraFiller1.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Presentation {

namespace ManaProgressbarTypes {

Model::Model(FloatRP cur, IntRP max) : Cur(std::move(cur)), Max(std::move(max))
{
    // The parameters have been moved from by now, so the tests look at the fields.
    if (!Cur) throw ArgumentNullException("cur");
    if (!Max) throw ArgumentNullException("max");
}

Model::Model(float cur, int max)
    : Model(std::make_shared<Engine::ReactiveProperty<float>>(cur),
            std::make_shared<Engine::ReactiveProperty<int>>(max))
{
}

} // namespace ManaProgressbarTypes

float ManaProgressbar::TargetOf(float cur, int max)
{
    // No maximum shows an empty bar rather than a quotient of nothing.
    if (max <= 0) return 0.0f;
    // Flooring keeps the bar in step with the number label: 7.9 of 10 fills 0.7 and reads 7.
    return std::floor(cur) / static_cast<float>(max);
}

void ManaProgressbar::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const ModelPtr& model = CurrentModel();
    if (!model) return;
    // The flag lives in the model, so showing the same model again does not stop its fillers a
    // second time.
    if (!model->IsWasFirstFix) {
        model->IsWasFirstFix = true;
        if (Elements::ExtraFiller1* filler = mainFiller.Get()) filler->Stop(true);
        if (Elements::ExtraFiller1* filler = bgFiller.Get()) filler->Stop(true);
    }
    Engine::Ref<ManaProgressbar> self(this);
    auto unit = [](const auto&) { return Engine::Unit{}; };
    // Both streams are reduced to a bare signal, so changes of the two within one frame end in a
    // single RefreshElements. The handler looks the view up through self and does nothing once it
    // is gone.
    currentDisplayDisposables.Add(
        Engine::BatchFrame(Engine::Merge(Engine::Select(*model->Cur, unit), Engine::Select(*model->Max, unit)))
            .Subscribe([self](Engine::Unit) {
                if (ManaProgressbar* alive = self.Get()) alive->RefreshElements();
            }));
    if (Engine::Text* title = titleText.Get()) TextLabelExtension::SetTextFixedTranslated(*title, "energy");
}

void ManaProgressbar::RefreshElements()
{
    Model& model = *CurrentModel();
    // A value beyond the numbers shows as none rather than as an undefined whole.
    const float cur = std::isfinite(model.Cur->Value()) ? model.Cur->Value() : 0.0f;
    const int max = model.Max->Value();
    // Read before the new target replaces it. From 0.8 to 0.5 the front filler gets Play(0.5, 0.0)
    // and the back one Play(0.5); from 0.5 to 0.8 both get the plain Play.
    const float prev = model.PrevNormalizedProgress;
    const auto whole = static_cast<long long>(std::floor(cur));
    const float target = TargetOf(cur, max);
    model.PrevNormalizedProgress = target;
    if (Elements::ExtraFiller1* filler = mainFiller.Get()) {
        if (target < prev)
            filler->Play(target, 0.0f);
        else
            filler->Play(target);
    }
    if (Elements::ExtraFiller1* filler = bgFiller.Get()) filler->Play(target);
    if (Engine::Text* text = curProgressText.Get()) text->SetTextFixed(std::to_string(whole));
    if (Engine::Text* text = maxProgressText.Get()) text->SetTextFixed(fmt::format("/{0}", max));
}

Engine::Component* ManaProgressbar::CopyTo(Engine::GameObject& target) const
{
    // The references copied here still name the source's parts; RemapReferences exchanges them
    // through the clone map, so a new part needs a line in both.
    auto* copy = target.AddComponent<ManaProgressbar>();
    copy->mainFiller = mainFiller;
    copy->bgFiller = bgFiller;
    copy->curProgressText = curProgressText;
    copy->maxProgressText = maxProgressText;
    copy->titleText = titleText;
    return copy;
}

void ManaProgressbar::RemapReferences(const Engine::CloneMap& map)
{
    mainFiller = map.Remap(mainFiller);
    bgFiller = map.Remap(bgFiller);
    curProgressText = map.Remap(curProgressText);
    maxProgressText = map.Remap(maxProgressText);
    titleText = map.Remap(titleText);
}

} // namespace Game::Presentation
