/*
 * Drives two clickable HUD buttons whose engine parts may be missing. A HUDButton refresh writes
 * the model's caption and icon into the parts and subscribes to its streams. Each stream callback
 * ends in RefreshIndicator, which passes on to RefreshEnabled, where isEnable and the current
 * stream values settle what is visible. Pointer events swap the icon, clicks come out as an event,
 * and an animation requested while the object is inactive is remembered until it is enabled.
 * MiniMapButton needs only the click and the enabled state.
 */
#include "Game/UI/HUD/HUDButton.h"

#include <utility>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/HUD/HudLook.h"
#include "Game/Utils/Exceptions.h"

namespace Game::HUD {

using HudLook::DisabledAlpha;
using HudLook::SetAlpha;
using HudLook::Show;

namespace HUDButtonTypes {

Model::Model(std::string labelKind, std::string icon, std::string iconPressed, std::string indicatorIcon,
             BoolRP showIndicator, StringRP changeIndicator, BoolRP showNew)
    : LabelKind(std::move(labelKind)), Icon(std::move(icon)), IconPressed(std::move(iconPressed)),
      IndicatorIcon(std::move(indicatorIcon)), ShowIndicator(std::move(showIndicator)), ShowNew(std::move(showNew)),
      ChangeIndicator(std::move(changeIndicator))
{
    // The checks read the members because the parameters have already been moved from.
    // IndicatorIcon and ChangeIndicator go unchecked, as a model may leave both out.
    if (LabelKind.empty()) throw ArgumentNullException("labelKind");
    if (Icon.empty()) throw ArgumentNullException("icon");
    if (IconPressed.empty()) throw ArgumentNullException("iconPressed");
    if (!ShowIndicator) throw ArgumentNullException("showIndicator");
    if (!ShowNew) throw ArgumentNullException("showNew");
}

} // namespace HUDButtonTypes

void HUDButton::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // The listener looks the button up through a Ref on each click, so a click that finds no
    // button raises nothing.
    Engine::Ref<HUDButton> self(this);
    if (Engine::Button* face = parts.button.Get()) {
        wiring.Add(face->AddListener([self] {
            if (HUDButton* alive = self.Get()) alive->clicked.Raise(*alive, {});
        }));
    }
}

void HUDButton::OnDestroyInternal()
{
    wiring.Dispose();
}

void HUDButton::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (Engine::Text* label = parts.label.Get()) TextLabelExtension::SetTextFixedTranslated(*label, model.LabelKind);
    LoadIcon(model.Icon);
    // Starts over from the model's own name, so that one pushed by an earlier model's
    // ChangeIndicator does not linger.
    currentIndicator = model.IndicatorIcon;
    RefreshIndicator();
    Engine::Ref<HUDButton> self(this);
    if (model.ShowIndicator) {
        currentDisplayDisposables.Add(model.ShowIndicator->Subscribe([self](bool value) {
            HUDButton* alive = self.Get();
            if (!alive) return;
            Show(alive->parts.indicatorContainer, value && alive->isEnable);
            alive->RefreshIndicator();
        }));
    }
    if (model.ChangeIndicator) {
        currentDisplayDisposables.Add(model.ChangeIndicator->Subscribe([self](const std::string& value) {
            HUDButton* alive = self.Get();
            if (!alive) return;
            alive->currentIndicator = value;
            alive->RefreshIndicator();
        }));
    }
    if (model.ShowNew) {
        currentDisplayDisposables.Add(model.ShowNew->Subscribe([self](bool value) {
            HUDButton* alive = self.Get();
            if (!alive) return;
            if (value) {
                // Provisional: RefreshIndicator below reaches RefreshEnabled, which hides the
                // badge again while the indicator is on. With both streams true on an enabled
                // button, only the indicator stays visible.
                Show(alive->parts.newTextContainer, alive->isEnable);
                if (Engine::Text* text = alive->parts.newText.Get())
                    TextLabelExtension::SetTextFixedTranslated(*text, "new");
            } else {
                Show(alive->parts.newTextContainer, false);
            }
            alive->RefreshIndicator();
        }));
    }
    RefreshEnabled();
}

void HUDButton::RefreshIndicator()
{
    // An empty name selects the text mark and loads nothing; any other name selects the image.
    // Only the contents of the container switch here, while RefreshEnabled decides whether the
    // container itself shows.
    if (currentIndicator.empty()) {
        Show(parts.indicatorText, true);
        Show(parts.indicatorIcon, false);
    } else {
        Show(parts.indicatorText, false);
        Show(parts.indicatorIcon, true);
        indicatorRequest.Load(currentIndicator, Engine::Ref<Engine::Image>(parts.indicatorIcon.Get()));
    }
    RefreshEnabled();
}

// The flag starts out false, so a button looks disabled and cannot be clicked until this is called
// with true.
void HUDButton::SetEnable(bool enabled)
{
    isEnable = enabled;
    RefreshEnabled();
}

void HUDButton::RefreshEnabled()
{
    // Before the first refresh there are no streams to read: the flag waits for the refresh, which ends here.
    if (!HasModel()) return;
    if (Engine::Button* face = parts.button.Get()) face->SetInteractable(isEnable);
    if (Engine::Text* label = parts.label.Get()) SetAlpha(*label, isEnable ? 1.0f : DisabledAlpha);
    Show(parts.icon, isEnable);
    Show(parts.disableIcon, !isEnable);
    // HasModel above guarantees both streams, so they are dereferenced unchecked. Reading their
    // current values makes the result independent of which stream fired last. Disabled hides both
    // marks; enabled with indicator false and new true shows the badge.
    const bool indicator = CurrentModel().ShowIndicator->Value();
    Show(parts.indicatorContainer, indicator && isEnable);
    Show(parts.newTextContainer, CurrentModel().ShowNew->Value() && isEnable && !indicator);
}

// A button part that is missing counts as not interactable, which also keeps the pressed icon from
// appearing.
bool HUDButton::IsInteractable() const
{
    const Engine::Button* face = parts.button.Get();
    return face && face->IsInteractable();
}

void HUDButton::LoadIcon(const std::string& name)
{
    iconRequest.Load(name, parts.icon);
}

void HUDButton::OnPointerDown(Engine::PointerEventData& data)
{
    (void)data;
    if (IsInteractable() && HasModel()) LoadIcon(CurrentModel().IconPressed);
}

// Leaving the button while it is held restores the normal icon, so the pressed one does not wait
// for the release.
void HUDButton::OnPointerExit(Engine::PointerEventData& data)
{
    (void)data;
    if (IsInteractable() && HasModel()) LoadIcon(CurrentModel().Icon);
}

void HUDButton::OnPointerUp(Engine::PointerEventData& data)
{
    (void)data;
    if (IsInteractable() && HasModel()) LoadIcon(CurrentModel().Icon);
}

Engine::Animator* HUDButton::FindAnimator()
{
    // The flag records that the search was made, not that it succeeded: an object without an
    // animator is searched once and then yields null each time.
    if (!tryGetAnimator) {
        tryGetAnimator = true;
        animator = Engine::Ref<Engine::Animator>(GetGameObject().GetComponent<Engine::Animator>());
    }
    return animator.Get();
}

// With no animation name the call ends before the flag is touched, so nothing is left pending.
// Several calls while inactive collapse into one later play.
void HUDButton::PlayAnimation()
{
    if (parts.animationName.empty()) return;
    if (!GetGameObject().ActiveInHierarchy()) {
        needPlayAnimationAfterEnabled = true;
        return;
    }
    Engine::Animator* found = FindAnimator();
    if (!found) return;
    found->SetSpeed(1.0f);
    found->SetKeepStateOnDisable(false);
    found->Play(parts.animationName, 0, 0.0f);
}

void HUDButton::OnEnableInternal()
{
    AbstractView::OnEnableInternal();
    if (!needPlayAnimationAfterEnabled) return;
    // Cleared before the call, because PlayAnimation sets it again if the object is still not
    // active in the hierarchy.
    needPlayAnimationAfterEnabled = false;
    PlayAnimation();
}

// Only the parts travel. The enabled flag, subscriptions and animator lookup start fresh in the
// copy, so it finds the animator on its own object.
Engine::Component* HUDButton::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<HUDButton>();
    copy->parts = parts;
    return copy;
}

// The copied parts still refer to the source's objects until this swaps them through the map. A
// new reference in Parts needs its own line here; animationName is plain text and needs none.
void HUDButton::RemapReferences(const Engine::CloneMap& map)
{
    parts.label = map.Remap(parts.label);
    parts.button = map.Remap(parts.button);
    parts.icon = map.Remap(parts.icon);
    parts.indicatorContainer = map.Remap(parts.indicatorContainer);
    parts.indicatorIcon = map.Remap(parts.indicatorIcon);
    parts.indicatorText = map.Remap(parts.indicatorText);
    parts.newTextContainer = map.Remap(parts.newTextContainer);
    parts.newText = map.Remap(parts.newText);
    parts.disableIcon = map.Remap(parts.disableIcon);
}

void MiniMapButton::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    Engine::Ref<MiniMapButton> self(this);
    if (Engine::Button* face = button.Get()) {
        wiring.Add(face->AddListener([self] {
            if (MiniMapButton* alive = self.Get()) alive->clicked.Raise(*alive, {});
        }));
    }
}

// Keeps no flag of its own: without a button part the call has no lasting effect.
void MiniMapButton::SetEnable(bool enabled)
{
    if (Engine::Button* face = button.Get()) face->SetInteractable(enabled);
}

Engine::Component* MiniMapButton::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<MiniMapButton>();
    copy->button = button;
    return copy;
}

void MiniMapButton::RemapReferences(const Engine::CloneMap& map)
{
    button = map.Remap(button);
}

} // namespace Game::HUD
