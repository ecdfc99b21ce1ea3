/*
 * Keeps track of the behaviours a clip asset has made without owning them. Adopt lists a new
 * behaviour under its owner and subscribes to its destroyed event, which leads to Forget taking it
 * off the list. The newest one is also held apart as the clip's current behaviour.
 */
#include "Game/Playables/Base/BaseClip.h"

#include <algorithm>

namespace Game::Playables {

Logger& ClipCore::ClipLogger()
{
    static Logger& logger = Logger::Create("BaseClip");
    return logger;
}

std::string ClipCore::ToString() const
{
    return fmt::format("{}[id={}, track={}]", timelineClip ? timelineClip->DisplayName() : std::string("?"),
                       InstanceId(), trackName);
}

void ClipCore::InitCore(std::string name, const Engine::TimelineClip& clip)
{
    trackName = std::move(name);
    timelineClip = &clip;
    trackBindingInited = true;
}

std::vector<BehaviourCore*> ClipCore::BehavioursOf(const Engine::GameObject& owner) const
{
    std::vector<BehaviourCore*> found;
    auto at = currentBehaviours.find(&owner);
    if (at == currentBehaviours.end()) return found;
    // Expired entries are skipped; the raw pointers returned do not keep their behaviours alive.
    for (const Live& live : at->second)
        if (auto alive = live.behaviour.lock()) found.push_back(alive.get());
    return found;
}

void ClipCore::Adopt(const std::shared_ptr<BehaviourCore>& behaviour, Engine::GameObject& owner)
{
    // Set before the event is raised, so listeners already get this behaviour from Behaviour().
    newest = behaviour;
    behaviourFieldAssigned.Raise(*this, BaseClipEventArgs{this});
    // Used only as a map key; Forget never dereferences it.
    const Engine::GameObject* key = &owner;
    Live live{behaviour,
              behaviour->PlayableDestroyed().Subscribe([this, key](BehaviourCore& sender) { Forget(sender, key); })};
    currentBehaviours[key].push_back(std::move(live));
}

void ClipCore::Forget(BehaviourCore& behaviour, const Engine::GameObject* owner)
{
    if (auto at = currentBehaviours.find(owner); at != currentBehaviours.end()) {
        // Moved out first: dropping the entry drops the subscription that is running now.
        std::vector<Live> lives = std::move(at->second);
        Engine::Subscription running;
        std::erase_if(lives, [&](Live& live) {
            const auto alive = live.behaviour.lock();
            // Other live behaviours stay; the sender goes, and so do entries that have already
            // expired.
            if (alive && alive.get() != &behaviour) return false;
            if (alive) running = std::move(live.destroyed);
            return true;
        });
        if (lives.empty())
            currentBehaviours.erase(at);
        else
            at->second = std::move(lives);
        // Released last, once the map is up to date, since this subscription holds the callback
        // being run.
        running.Dispose();
    }
    // An older behaviour's teardown must not clear a newer one.
    if (newest.lock().get() == &behaviour) newest.reset();
}

} // namespace Game::Playables
