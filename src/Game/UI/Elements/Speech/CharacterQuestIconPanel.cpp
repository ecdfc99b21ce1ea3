/*
 * Shows either a touchable quest icon or a countdown, chosen by whether the model has an icon
 * name. Display clears the earlier mode before it sets up the new one; Update then drives the
 * countdown, which hides the panel when its time has passed. Touches on the icon travel through a
 * PointerRelay handler into one subject, which lasts across models. Dispose ends both modes and
 * can be called repeatedly.
 */
#include "Game/UI/Elements/Speech/CharacterQuestIconPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/UI/Elements/Cards/PointerRelay.h"

namespace Game::Elements {

void CharacterQuestIconPanel::Display(std::shared_ptr<const Model> newModel)
{
    // A countdown left running from the earlier model would hide this one when its own time came.
    Dispose();
    model = std::move(newModel);
    GetGameObject().SetActive(true);
    if (!model) return;
    Engine::Image* iconImage = icon.Get();
    Engine::GameObject* iconObject = iconImage ? &iconImage->GetGameObject() : nullptr;
    Engine::Transform* container = textContainer.Get();
    if (model->IconName.empty()) {
        if (iconObject) iconObject->SetActive(false);
        if (container) container->GetGameObject().SetActive(true);
        // Set before the first step, because that step hides the panel and clears the flag if the
        // time is already over; set afterwards, it would turn the countdown back on. Stepping now
        // also fills the label without waiting for Update.
        countingDown = true;
        CountdownStep();
        return;
    }
    if (iconObject) iconObject->SetActive(true);
    if (container) container->GetGameObject().SetActive(false);
    if (!iconImage) return;
    request.Load(model->IconName, icon);
    Engine::Ref<CharacterQuestIconPanel> self(this);
    PointerRelay::On(*iconObject).down = [self] {
        CharacterQuestIconPanel* panel = self.Get();
        // The subject exists only after OnTouchIcon was first called; earlier touches are dropped.
        if (panel && panel->touchedIcon) panel->touchedIcon->OnNext(Engine::Unit{});
    };
    // Tells Dispose that there is a handler to remove.
    touchSubscribed = true;
}

void CharacterQuestIconPanel::Hide()
{
    GetGameObject().SetActive(false);
    Dispose();
}

// Keeps the touch subject, so those who subscribed through OnTouchIcon still hear the icon of the
// next model.
void CharacterQuestIconPanel::Dispose()
{
    countingDown = false;
    if (!touchSubscribed) return;
    touchSubscribed = false;
    if (Engine::Image* iconImage = icon.Get())
        if (auto* relay = iconImage->GetGameObject().GetComponent<PointerRelay>()) relay->down = nullptr;
}

// Made on first use and then returned again, so every caller shares one stream.
Engine::IObservable<Engine::Unit>& CharacterQuestIconPanel::OnTouchIcon()
{
    if (!touchedIcon) touchedIcon = std::make_unique<Engine::Subject<Engine::Unit>>();
    return *touchedIcon;
}

void CharacterQuestIconPanel::Update()
{
    if (countingDown) CountdownStep();
}

void CharacterQuestIconPanel::CountdownStep()
{
    if (!model) return;
    // The device clock itself: the countdown runs to a local date-time, whatever the model clock says.
    const double remaining = UnixTimeUtils::FromDateTime(model->FinishTime) - ModelTime::CalcNowUnixTime();
    // Exactly zero still shows "0:00:00"; the panel hides only once the finish time has passed.
    if (remaining < 0.0) {
        Hide();
        return;
    }
    if (Engine::Text* label = text.Get()) label->SetText(FormatRemaining(remaining));
}

// Rounds down and treats negative time as zero. 90061 seconds give 25 hours, 1 minute and 1
// second, "25:01:01"; 59.9 seconds give "0:00:59".
std::string CharacterQuestIconPanel::FormatRemaining(double seconds)
{
    // Whole days stay in the hours: a cooldown of more than a day must not read as a short one.
    const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    return fmt::format("{0}:{1:02}:{2:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void CharacterQuestIconPanel::RemapReferences(const Engine::CloneMap& map)
{
    icon = map.Remap(icon);
    textContainer = map.Remap(textContainer);
    text = map.Remap(text);
}

// The model, the countdown and the touch handler are not copied, so a clone shows nothing of its
// own until Display is called on it.
Engine::Component* CharacterQuestIconPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterQuestIconPanel>();
    copy->icon = icon;
    copy->textContainer = textContainer;
    copy->text = text;
    return copy;
}

} // namespace Game::Elements
