/*
 * Plays the door arrow's named animations and tints its images. The Idle and Transition calls go
 * through PlayAnimation, which records the state name, while SetFrameAnimation poses the
 * transition without recording it. On cloning, CopyTo copies the references and RemapReferences
 * then points them at the clone's parts.
 */
#include "Game/Rooms/Touch/DoorArrow.h"

#include <cstdint>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

namespace Game::Rooms {

Engine::Animator* DoorArrow::Animator()
{
    if (!animator) animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    return animator.Get();
}

void DoorArrow::PlayAnimation(std::string_view animName, float speed)
{
    // The animator sits on the arrow's own object: an arrow without one still keeps its state.
    if (!GetGameObject().ActiveInHierarchy()) return;
    currentState = std::string(animName);
    if (Engine::Animator* own = Animator()) {
        own->SetSpeed(speed);
        own->Play(animName);
    }
}

void DoorArrow::SetFrameAnimation(float pct)
{
    Engine::Animator* own = Animator();
    if (!own) return;
    // Zero speed holds the pose at pct; PlayAnimation sets its own speed again later. currentState
    // is untouched, so IsIdle still answers for the last state played.
    own->SetSpeed(0.0f);
    own->Play(TransitionName, 0, pct);
}

void DoorArrow::SetEnable(bool isEnable)
{
    const Engine::Color32 color = isEnable ? enableColor : disableColor;
    for (Engine::Ref<Engine::Image>* image : {&DownArrow, &UpArrow, &UpArrowFiller})
        if (*image) SetColor(**image, color);
    if (canvasGroup) canvasGroup->SetAlpha(isEnable ? 1.0f : 0.5f);
}

void DoorArrow::SetColor(Engine::Image& img, Engine::Color32 color)
{
    // The alpha goes through the 8-bit form as the other channels do, so it is truncated the same way.
    const auto alpha = static_cast<std::uint8_t>(img.GetColor().a * 255.0f);
    // An alpha of 0.5 gives 127.5, is cut to 127 and returns as about 0.498.
    img.SetColor(Engine::Color(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha / 255.0f));
}

Engine::Component* DoorArrow::CopyTo(Engine::GameObject& target) const
{
    // The animator and current state are not copied: the clone looks up its own animator and is
    // not idle until something is played.
    auto* copy = target.AddComponent<DoorArrow>();
    copy->disableColor = disableColor;
    copy->enableColor = enableColor;
    copy->canvasGroup = canvasGroup;
    copy->DownArrow = DownArrow;
    copy->UpArrow = UpArrow;
    copy->UpArrowFiller = UpArrowFiller;
    return copy;
}

void DoorArrow::RemapReferences(const Engine::CloneMap& map)
{
    canvasGroup = map.Remap(canvasGroup);
    DownArrow = map.Remap(DownArrow);
    UpArrow = map.Remap(UpArrow);
    UpArrowFiller = map.Remap(UpArrowFiller);
}

} // namespace Game::Rooms
