/*
 * Fills a bubble with words, keeps it at a point a caller's function supplies and, given a
 * lifetime, schedules its own end on the UI tick group. Display replaces the earlier timer and
 * callbacks and places the bubble at once; LateUpdate then keeps placing it. When the timer fires,
 * the callback runs before the bubble is hidden, and a display counter tells whether that callback
 * has already shown it again.
 */
#include "Game/UI/Elements/Speech/CharacterSpeechPanel.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Time/TimeSpan.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"

namespace Game::Elements {

void CharacterSpeechPanel::Display(const std::string& words, std::optional<float> newLifeTime,
                                   std::function<void()> callback, ViewportPosition getter)
{
    ++displays;
    useLifeTime = newLifeTime.has_value();
    lifeTime = newLifeTime.value_or(0.0f);
    getViewportPosition = std::move(getter);
    lifeTimeFinishedCallback = std::move(callback);
    if (Engine::Text* label = text.Get()) label->SetTextFixed(words);
    // The old timer goes first, or it would end the new display early.
    DropTimer();
    if (useLifeTime) {
        TickableManager::Group& group =
            TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::UI);
        const auto due = std::chrono::duration_cast<Engine::TimeSpan>(std::chrono::duration<double>(lifeTime));
        // The action holds a Ref instead of a bare this, so a timer that fires after the bubble's
        // destruction does nothing.
        Engine::Ref<CharacterSpeechPanel> self(this);
        disposables = group.ScheduleAction(due, [self] {
            if (CharacterSpeechPanel* alive = self.Get()) alive->LifeTimeFinished();
        });
    }
    GetGameObject().SetActive(true);
    Place();
}

void CharacterSpeechPanel::Hide()
{
    DropTimer();
    GetGameObject().SetActive(false);
}

void CharacterSpeechPanel::LifeTimeFinished()
{
    disposables.reset();
    Engine::Ref<CharacterSpeechPanel> self(this);
    // With displays at 3, a callback that shows this bubble again raises it to 4, and the Hide
    // below is skipped.
    const std::uint64_t shown = displays;
    // The callback may hand the bubble back to its pool, whence it may be shown again at once: that display stays.
    if (auto callback = std::exchange(lifeTimeFinishedCallback, {})) callback();
    if (self && displays == shown) Hide();
}

void CharacterSpeechPanel::LateUpdate()
{
    Place();
}

void CharacterSpeechPanel::Place()
{
    if (!getViewportPosition) return;
    const std::optional<Engine::Vector3> at = getViewportPosition();
    if (!at) return;
    if (!rect) rect = Engine::Ref<Engine::RectTransform>(GetGameObject().GetComponent<Engine::RectTransform>());
    Engine::RectTransform* own = rect.Get();
    if (!own) return;
    // Equal anchors pin the bubble to one point of its parent, given as a fraction of the parent's
    // size.
    own->SetAnchorMin({at->x, at->y});
    own->SetAnchorMax({at->x, at->y});
    own->SetAnchoredPosition({0.0f, 0.0f});
}

void CharacterSpeechPanel::DropTimer()
{
    if (auto pending = std::exchange(disposables, nullptr)) pending->Dispose();
}

void CharacterSpeechPanel::RemapReferences(const Engine::CloneMap& map)
{
    text = map.Remap(text);
}

Engine::Component* CharacterSpeechPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterSpeechPanel>();
    // Timer, callbacks and position function stay behind: a clone shows nothing until its own
    // Display.
    copy->text = text;
    return copy;
}

} // namespace Game::Elements
