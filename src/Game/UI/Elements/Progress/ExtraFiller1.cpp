/*
 * Moves a rectangle's fill from its present fraction to a new one with a float tween. Each play
 * ends the tween before it and takes a new number, by which a completion tells whether it is still
 * the current one. An empty `from` marks that the next play has no starting point and must begin
 * at its target.
 */
#include "Game/UI/Elements/Progress/ExtraFiller1.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"

namespace Game::Elements {

void ExtraFiller1::Play(float toNormalizedProgress, std::optional<float> customDuration)
{
    const int play = ++playMethodStartedCount;
    // Keeps `from`, so the new play continues from where the interrupted one left the rectangle:
    // stopped at 0.6 on its way to 0.5, a play to 0.2 runs from 0.6 to 0.2.
    Stop(false);
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    const float start = from ? SimpleProgressbarView::GetNormalizedProgress(rect) : toNormalizedProgress;
    from = start;
    to = toNormalizedProgress;
    SimpleProgressbarView::RefreshProgressbar(start, rect);
    Engine::Ref<Engine::RectTransform> target(rect);
    tween = Engine::Tween::Float(
        start, toNormalizedProgress, customDuration.value_or(duration),
        [target](float value) { SimpleProgressbarView::RefreshProgressbar(value, target.Get()); }, this);
    Engine::Ref<ExtraFiller1> self(this);
    // A completion of an overtaken play stops nothing.
    tween->OnComplete([self, play] {
        if (ExtraFiller1* alive = self.Get(); alive && alive->playMethodStartedCount == play) alive->Stop(false);
    });
}

void ExtraFiller1::Stop(bool isClearVars)
{
    if (tween) {
        // The member is emptied before Kill, so a callback that came back here during it would
        // find no tween to stop.
        auto running = std::move(tween);
        tween.reset();
        running->Kill();
    }
    if (isClearVars) {
        from.reset();
        to = 0.0f;
    }
}

void ExtraFiller1::OnDestroy()
{
    Stop(false);
}

Engine::Component* ExtraFiller1::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ExtraFiller1>();
    copy->duration = duration;
    return copy;
}

} // namespace Game::Elements
