/*
 * Looks up states in an animator's first layer to tell whether their clips raise a given event,
 * and starts states from their beginning. The lookup helper serves the event query, and the
 * logging check builds on that query.
 */
#include "Game/UI/Widgets/Common/AnimatorStates.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Game/Utils/Logger.h"

namespace Game::Widgets::AnimatorStates {

namespace {
// Null when there is no controller, no layer or no such state. The result points into the
// controller's own layer, so it must not be kept beyond it.
const Engine::AnimatorController::State* FindState(const Engine::Animator& animator, std::string_view state)
{
    const auto& controller = animator.Controller();
    if (!controller || controller->Layers().empty()) return nullptr;
    const Engine::AnimatorController::Layer& layer = controller->Layers().front();
    const int index = layer.Find(state);
    return index < 0 ? nullptr : &layer.states[static_cast<std::size_t>(index)];
}
} // namespace

bool StateCallsMethod(const Engine::Animator& animator, std::string_view state, std::string_view method)
{
    const Engine::AnimatorController::State* found = FindState(animator, state);
    if (!found || !found->clip) return false;
    const auto& events = found->clip->Events();
    return std::any_of(events.begin(), events.end(), [method](const auto& e) { return e.method == method; });
}

bool CheckEndEvent(const Logger& logger, const Engine::Animator& animator, std::string_view state,
                   std::string_view method, std::string_view owner)
{
    if (StateCallsMethod(animator, state, method)) return true;
    logger.LogError(
        fmt::format("the animator's state \"{0}\" never calls {1}, so {2} would wait for ever", state, method, owner));
    return false;
}

void PlayFromStart(Engine::Animator& animator, std::string_view state)
{
    animator.Play(state, 0, 0.0f);
    // A zero step advances no time but evaluates the new state now, instead of leaving the old
    // pose until the next update.
    animator.Update(0.0f);
}

} // namespace Game::Widgets::AnimatorStates
