/*
 * Looks through the events of an animator state's clip for a call of the given method, and logs an
 * error when there is none.
 */
#include "Game/UI/HUD/AnimatorEndEvents.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Game/Utils/Logger.h"

namespace Game::HUD {

bool CheckEndEvent(const Engine::Animator* animator, std::string_view view, std::string_view state,
                   std::string_view method)
{
    if (!animator || !animator->Controller() || animator->Controller()->Layers().empty()) return true;
    // Only the first layer is searched, so a state that exists on another layer alone counts as
    // absent and gives true.
    const Engine::AnimatorController::Layer& layer = animator->Controller()->Layers().front();
    const int index = layer.Find(state);
    if (index < 0) return true;
    const auto& clip = layer.states[static_cast<std::size_t>(index)].clip;
    // A state without a clip fails the check as well. An event matches by method name alone,
    // wherever in the clip it sits.
    const bool found =
        clip && std::any_of(clip->Events().begin(), clip->Events().end(),
                            [method](const Engine::AnimationClip::Event& e) { return e.method == method; });
    if (!found) {
        static const Logger& logger = Logger::Create("AnimatorEndEvents");
        logger.LogError(fmt::format("{0}: the clip of state '{1}' never calls {2}", view, state, method));
    }
    return found;
}

} // namespace Game::HUD
