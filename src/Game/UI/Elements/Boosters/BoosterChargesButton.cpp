/*
 * Shows the number of booster charges on a button, reports taps with the current model, and plays
 * two animations. OnInitialization wires the tap, each refresh updates text and alert, and the
 * first refresh of a display starts the growing-in. Callbacks hold a Ref to the button and check
 * it before use, and OnDestroyInternal releases the listener and both tweens.
 */
#include "Game/UI/Elements/Boosters/BoosterChargesButton.h"

#include <string>

#include "Engine/Animation/ShakeTween.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Elements {

void BoosterChargesButton::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    Engine::Ref<BoosterChargesButton> self(this);
    if (Engine::Button* button = parts.button.Get()) {
        wiring.Add(button->AddListener([self] {
            // The model is read at the tap, not at wiring time, so listeners get the count shown
            // now.
            if (BoosterChargesButton* alive = self.Get()) alive->clicked.Raise(*alive, {alive->CurrentModel()});
        }));
    }
}

void BoosterChargesButton::InternalRefresh()
{
    AbstractView::InternalRefresh();
    if (IsCurDisplayFirstRefresh()) PlayAppearance();
    const int count = CurrentModel().ChargesCount;
    if (Engine::Text* text = parts.text.Get()) {
        text->SetText(std::to_string(count));
        text->SetColor(count < 1 ? parts.noChargesTextColor : parts.hasChargesTextColor);
    }
    // The limit matches the text colour: 0 charges show the alert and the other colour, 1 charge
    // hides it.
    if (Engine::Image* alert = parts.alert.Get()) alert->GetGameObject().SetActive(count < 1);
}

void BoosterChargesButton::PlayAppearance()
{
    // A kept tween is replayed instead of made anew. Reading the scale again in mid-growth would
    // take a flattened height as the target.
    if (appearanceTween && appearanceTween->IsActive()) {
        appearanceTween->Restart(true);
        return;
    }
    Engine::Transform& own = GetTransform();
    const Engine::Vector3 scale = own.LocalScale();
    // Only the height is flattened: a scale of (1, 1, 1) starts at (1, 0, 1) and grows back to the
    // value read before.
    own.SetLocalScale({scale.x, 0.0f, scale.z});
    Engine::Ref<BoosterChargesButton> self(this);
    appearanceTween = Engine::Tween::Scale(own, scale, 0.4f);
    appearanceTween->SetEase(Engine::Ease::OutBack).SetAutoKill(false).OnComplete([self] {
        if (BoosterChargesButton* alive = self.Get()) alive->appeared.Raise(*alive, {});
    });
}

void BoosterChargesButton::PlayAlertBounce()
{
    if (alertTween && alertTween->IsActive()) {
        alertTween->Restart(true);
        return;
    }
    Engine::Image* alert = parts.alert.Get();
    if (!alert) return;
    alertTween = Engine::ShakeTween::ShakePosition(alert->GetTransform(), 1.0f, 30.0f, 10, 90.0f, false, true);
    // Without this the tween would end with its first run, and the restart above would have
    // nothing to replay.
    alertTween->SetAutoKill(false);
}

void BoosterChargesButton::OnDestroyInternal()
{
    wiring.Dispose();
    // The member is emptied before Kill, so code reached from there finds no tween to restart.
    if (auto tween = std::exchange(appearanceTween, nullptr)) tween->Kill();
    if (auto tween = std::exchange(alertTween, nullptr)) tween->Kill();
}

Engine::Component* BoosterChargesButton::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BoosterChargesButton>();
    // Copies the parts only; tweens, listeners and events belong to each button. The references
    // still point at the source's children until RemapReferences replaces them.
    copy->parts = parts;
    return copy;
}

void BoosterChargesButton::RemapReferences(const Engine::CloneMap& map)
{
    parts.button = map.Remap(parts.button);
    parts.icon = map.Remap(parts.icon);
    parts.text = map.Remap(parts.text);
    parts.alert = map.Remap(parts.alert);
}

} // namespace Game::Elements
