/*
 * Pins a screen button to a world object by projecting the owner's position through a camera and
 * moving this object's rect to the resulting viewport point. Refresh does this work on each update
 * and at once on Show, and it also hides or restores the content by depth and raises the stick and
 * unstick events. The side it stores is what a tap reports.
 */
#include "Game/Rooms/Edge/HomeLocationButton.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Extensions/RectTransformExtension.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::Edge {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("HomeLocationButton");
    return log;
}

} // namespace

void HomeLocationButton::Awake()
{
    if (!ownerCamera) ownerCamera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
}

void HomeLocationButton::OnPointerClick(Engine::PointerEventData&)
{
    OnTapped(TappedEventArgs(currentStickingSide));
}

void HomeLocationButton::Show()
{
    // ShowContent also lifts a forced hide. Refresh then places the button right away, and may
    // hide the content again if the owner is behind the camera.
    GetGameObject().SetActive(true);
    ShowContent();
    Refresh();
}

void HomeLocationButton::Hide()
{
    GetGameObject().SetActive(false);
}

void HomeLocationButton::ShowContent()
{
    isForcedHide = false;
    if (content) content->GetGameObject().SetActive(true);
}

void HomeLocationButton::HideContent()
{
    isForcedHide = true;
    if (content) content->GetGameObject().SetActive(false);
}

void HomeLocationButton::SetTextFixed(const std::string& value)
{
    if (text) text->SetTextFixed(value);
}

void HomeLocationButton::Refresh()
{
    // The first null reference ends the pass, so only "owner" is named when both are missing. As
    // Update comes here too, the warning repeats until both are set.
    for (const auto& [missing, name] : {std::pair{!owner, "owner"}, std::pair{!ownerCamera, "ownerCamera"}})
        if (missing) {
            Log().LogWarning(
                fmt::format("Failed Refresh, stop, because null {0}, this:{1}", name, GetGameObject().Name()));
            return;
        }
    const Engine::Vector3 at = owner->Position();
    // The owner's own height is not used: offsetY stands in as the world y.
    Engine::Vector3 v = ownerCamera->WorldToViewportPoint({at.x, offsetY, at.z});
    Engine::Vector2 offset{};
    std::optional<Side> side;
    // With a left padding of 20, an x of -0.3 becomes x 0 with offset (20, 0) and side Left.
    // Exactly 0 or 1 still counts as on screen. The y clamp applies whether or not the button
    // sticks, and needs minYViewport no greater than maxYViewport.
    if (stickToEdges) {
        if (v.x < 0.0f) {
            offset = {stickToEdgesSettings.padding.left, 0.0f};
            side = Side::Left;
            v.x = 0.0f;
        } else if (v.x > 1.0f) {
            offset = {stickToEdgesSettings.padding.right, 0.0f};
            side = Side::Right;
            v.x = 1.0f;
        }
        v.y = std::clamp(v.y, stickToEdgesSettings.minYViewport, stickToEdgesSettings.maxYViewport);
    }
    if (auto* rect = GetComponent<Engine::RectTransform>())
        RectTransformExtension::SetViewportPosition(*rect, {v.x, v.y}, offset);
    if (content) {
        const bool shown = content->GetGameObject().ActiveSelf();
        if (v.z < 0.0f && shown) {
            HideContent();
            // Behind the camera is no hiding from outside: the content comes back with the owner.
            isForcedHide = false;
        } else if (v.z > 0.0f && !shown && !isForcedHide) {
            ShowContent();
        }
    }
    // The side is stored before the event, so handlers that read CurrentStickingSide see the new
    // one. A jump straight from left to right raises Sticked again, with no Unsticked between.
    if (side != currentStickingSide) {
        currentStickingSide = side;
        if (side)
            OnSticked();
        else
            OnUnsticked();
    }
}

Engine::Component* HomeLocationButton::CopyTo(Engine::GameObject& target) const
{
    // The copy starts with no sticking side, no forced hide and no subscribers.
    auto* copy = target.AddComponent<HomeLocationButton>();
    copy->content = content;
    copy->text = text;
    copy->owner = owner;
    copy->offsetY = offsetY;
    copy->stickToEdges = stickToEdges;
    copy->stickToEdgesSettings = stickToEdgesSettings;
    copy->ownerCamera = ownerCamera;
    return copy;
}

void HomeLocationButton::RemapReferences(const Engine::CloneMap& map)
{
    content = map.Remap(content);
    text = map.Remap(text);
    owner = map.Remap(owner);
    ownerCamera = map.Remap(ownerCamera);
}

} // namespace Game::Rooms::Edge
