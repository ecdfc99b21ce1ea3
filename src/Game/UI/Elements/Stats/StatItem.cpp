/*
 * Draws a row of four numbers and folds it by scaling its height. A refresh writes each label in
 * the style its value's flag selects, then unfolds the row at once. The static RefreshScale does
 * the folding for any transform and keeps the means to stop the tween in the caller's
 * subscription, so stopping, destroying or folding the row again ends the running tween by
 * disposing that slot.
 */
#include "Game/UI/Elements/Stats/StatItem.h"

#include <string>

#include "Engine/Animation/Tween.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Disposable.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Elements {

// Throws instead of answering false, so merely asking for the support is treated as an error.
bool StatItem::IsDefaultModelSupported() const
{
    throw NotImplementedException("StatItem has no default model");
}

StatItem::Model StatItem::DefaultModel() const
{
    throw NotImplementedException("StatItem has no default model");
}

void StatItem::StopExecutableInternal()
{
    AbstractView::StopExecutableInternal();
    scaleDisposable.Dispose();
}

void StatItem::Show(const Engine::Ref<Engine::Text>& label, const ValueModel& value) const
{
    Engine::Text* text = label.Get();
    if (!text) return;
    const TextSettings& settings = value.IsHighlighted ? highlightedTextSettings : defaultTextSettings;
    text->SetColor(settings.Color());
    text->SetFontSizeMax(settings.FontSize());
    text->SetTextFixed(std::to_string(value.Value));
}

void StatItem::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    Show(value1Text, model.Value1);
    Show(value2Text, model.Value2);
    Show(value3Text, model.Value3);
    Show(value4Text, model.Value4);
    // With zero delay and duration this takes the immediate path, so a refreshed row stands at
    // full height even if it was folded or halfway there.
    RefreshScale(true, 0.0f, 0.0f);
}

void StatItem::RefreshScale(bool show, float beforePlayDelay, float duration)
{
    RefreshScale(GetGameObject().GetTransform(), scaleDisposable, show, beforePlayDelay, duration);
}

void StatItem::RefreshScale(Engine::Transform& transform, Engine::Subscription& disposable, bool show,
                            float beforePlayDelay, float duration)
{
    // The running tween ends first, or two of them would write the same scale.
    disposable.Dispose();
    Engine::Ref<Engine::Transform> target(&transform);
    const auto setY = [target](float y) {
        if (Engine::Transform* alive = target.Get()) {
            Engine::Vector3 scale = alive->LocalScale();
            scale.y = y;
            alive->SetLocalScale(scale);
        }
    };
    // The run starts from a fixed end, not from the current height: a fold reversed at 0.4 unfolds
    // from 0.
    const float from = show ? 0.0f : 1.0f;
    const float to = show ? 1.0f : 0.0f;
    // Negated comparisons also send negative numbers and NaN to the immediate path. A delay of 0.5
    // with no duration still needs the tween.
    if (!(beforePlayDelay > 0.0f) && !(duration > 0.0f)) {
        setY(to);
        return;
    }
    std::shared_ptr<Engine::Tween> tween = Engine::Tween::Float(from, to, duration, setY, &transform);
    tween->SetDelay(beforePlayDelay).SetEase(Engine::Ease::Linear);
    // The weak pointer keeps the slot from prolonging the tween's life; once the tween is gone,
    // disposing does nothing.
    std::weak_ptr<Engine::Tween> running = tween;
    disposable = Engine::Disposable::Create([running] {
        if (auto alive = running.lock()) alive->Kill();
    });
}

Engine::Component* StatItem::CopyTo(Engine::GameObject& target) const
{
    // The fold's slot is not copied, so a clone cannot stop the source's tween.
    auto* copy = target.AddComponent<StatItem>();
    copy->value1Text = value1Text;
    copy->value2Text = value2Text;
    copy->value3Text = value3Text;
    copy->value4Text = value4Text;
    copy->defaultTextSettings = defaultTextSettings;
    copy->highlightedTextSettings = highlightedTextSettings;
    return copy;
}

void StatItem::RemapReferences(const Engine::CloneMap& map)
{
    value1Text = map.Remap(value1Text);
    value2Text = map.Remap(value2Text);
    value3Text = map.Remap(value3Text);
    value4Text = map.Remap(value4Text);
}

} // namespace Game::Elements
