/*
 * Plays effects on a character view: named ones that run once at a time and can be stopped, and
 * one-off ones that are not tracked. Both fetch their player in a coroutine that holds the view
 * weakly, then attach it to a position stream and play it. A named effect sits in the fetched set
 * while it loads and in the players map, beside its stop handler, while it runs. Stopping clears
 * it from both, which is how a finished load learns that it is no longer wanted.
 */
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "Engine/Rendering/Camera.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/EffectPointObservable.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Views {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("CharacterView");
    return log;
}

// The load has told what is missing; this says which play on whom is given up.
void GaveUp(const std::string& name, const CharacterView* view, const std::exception_ptr& error)
{
    std::string reason = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    Log().LogWarning(fmt::format("No effect '{0}' on kind='{1}': {2}", name, view ? view->Kind() : "", reason));
}

} // namespace

// Falls back by steps: the status target if there are animations and it is found, else the view's
// own position, and a default vector when there is no transform.
Engine::Vector3 CharacterView::EffectPoint() const
{
    if (!transform) return {};
    Engine::Transform* target = animations ? StatusTarget() : nullptr;
    return target ? target->Position() : transform->Position();
}

Engine::IObservable<Engine::Vector3>& CharacterView::EffectPointObservable()
{
    if (!effectPointObservable) {
        effectPointObservable = std::make_shared<Views::EffectPointObservable>(
            [this] { return EffectPoint(); },
            []() -> TickableManager::Group& {
                return TickableManagerSingleton::Component().GetOrCreateGroup(TickableGroupId());
            });
    }
    return *effectPointObservable;
}

Engine::Vector2 CharacterView::MessagePosition(float raise) const
{
    Engine::Vector3 point = EffectPoint();
    // With the effect point at height 1.5, a target offset of 0.5 and a raise of 0.25, the height
    // projected is 2.25.
    point.y += (animations ? StatusTargetOffsetY() : 0.0f) + raise;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {};
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(point);
    return {viewport.x, viewport.y};
}

void CharacterView::Follow(Playables::Effect& player)
{
    if (player.PlayOnFloor())
        player.ObservePosition(PositionObservable());
    else
        player.ObservePosition(EffectPointObservable());
}

void CharacterView::PlayAdditionalAnimation(const std::string& name)
{
    if (additionalAnimations.contains(name) || additionalAnimationsFetched.contains(name)) return;
    // Said once, when it was first found missing.
    if (Playables::EffectsManager::Singleton().IsMissing(name)) return;
    // The name in this set is the claim of a pending load: it blocks a second fetch, and stopping
    // the effect withdraws it.
    additionalAnimationsFetched.insert(name);
    FetchAdditionalAnimation(weak_from_this(), name).Forget();
}

// Takes the name by value and the view weakly, since the caller's string and the view may both be
// gone when the load ends.
Engine::Task<void> CharacterView::FetchAdditionalAnimation(std::weak_ptr<CharacterView> weak, std::string name)
{
    Engine::Ref<Playables::Effect> player;
    try {
        player = co_await Playables::EffectsManager::Singleton().Get(name);
    } catch (...) {
        const auto view = weak.lock();
        // Lets a later call try again instead of finding the name still pending.
        if (view) view->additionalAnimationsFetched.erase(name);
        GaveUp(name, view.get(), std::current_exception());
        co_return;
    }
    const auto view = weak.lock();
    // Stopped while it was fetched, or the view ended: the player goes straight back.
    const bool wanted = view && view->HasView() && view->additionalAnimationsFetched.erase(name) > 0;
    // Tested after the claim is spent, so a load that gave no player does not block the next try.
    // If the effect is stopped and played again during one load, two fetches run: the first to end
    // takes the claim, the second finds none and stops its player.
    if (!player) co_return;
    if (!wanted) {
        player->Stop();
        co_return;
    }
    view->StartAdditionalAnimation(name, *player);
}

void CharacterView::StartAdditionalAnimation(const std::string& name, Playables::Effect& player)
{
    Follow(player);
    player.Play();
    additionalAnimations[name] = Engine::Ref<Playables::Effect>(&player);
    additionalAnimationsStops[name] =
        player.Stopped().Subscribe([this, name](Playables::ITimelinePlayer&, const StopedEventArgs&) {
            // The handler goes with its entry: moved out first, since the event is still calling it.
            Engine::Subscription self = std::move(additionalAnimationsStops[name]);
            additionalAnimationsStops.erase(name);
            additionalAnimations.erase(name);
            self.Dispose();
        });
}

void CharacterView::StopAdditionalAnimation(const std::string& name)
{
    additionalAnimationsFetched.erase(name);
    auto found = additionalAnimations.find(name);
    if (found == additionalAnimations.end()) return;
    // Copied out because erasing the entry invalidates the iterator. Both entries go before Stop,
    // so the maps are settled if stopping calls back into the view.
    const Engine::Ref<Playables::Effect> player = found->second;
    additionalAnimations.erase(found);
    additionalAnimationsStops.erase(name);
    if (player) player->Stop();
}

void CharacterView::StopAllAdditionalAnimations()
{
    additionalAnimationsFetched.clear();
    // Collected first and stopped last: a Stop that calls back into the view must not change the
    // map while it is walked.
    std::vector<Engine::Ref<Playables::Effect>> running;
    for (const auto& [name, player] : additionalAnimations) running.push_back(player);
    additionalAnimations.clear();
    additionalAnimationsStops.clear();
    for (const Engine::Ref<Playables::Effect>& player : running)
        if (player) player->Stop();
}

// Unlike PlayAdditionalAnimation it keeps no record of the name, so two calls can play two effects
// at once, and the stop methods here do not reach them.
void CharacterView::PlayEffect(const std::string& name, std::shared_ptr<Playables::ShootArgs> shoot)
{
    if (Playables::EffectsManager::Singleton().IsMissing(name)) return;
    FetchEffect(weak_from_this(), name, std::move(shoot)).Forget();
}

Engine::Task<void> CharacterView::FetchEffect(std::weak_ptr<CharacterView> weak, std::string name,
                                              std::shared_ptr<Playables::ShootArgs> shoot)
{
    Engine::Ref<Playables::Effect> player;
    try {
        player = co_await Playables::EffectsManager::Singleton().Get(name);
    } catch (...) {
        // The temporary that lock returns lives until this call ends, so the bare pointer stays
        // valid inside it.
        GaveUp(name, weak.lock().get(), std::current_exception());
        co_return;
    }
    if (!player) co_return;
    const auto view = weak.lock();
    if (!view || !view->HasView()) {
        player->Stop();
        co_return;
    }
    view->Follow(*player);
    player->Play(std::move(shoot));
}

} // namespace Game::Presentation::Views
