#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Timeline/Director.h"
#include "Game/Camera/Pools/ObjectAsyncPool.h"
#include "Game/Playables/Effects/TimelinePlayer.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

// The scene singleton that hands out timeline players by name: one pool per address, made on first use, whose
// template is loaded on the first request; free instances wait, hidden, under the manager's object. A player
// goes back to its pool when it stops.
template <class TTimelinePlayersManager, class TTimelinePlayer>
class AbstractTimelinePlayersManager : public MonoSingleton<TTimelinePlayersManager> {
public:
    using Pool = Subsystems::Pools::ObjectAsyncPool<TTimelinePlayer>;
    static constexpr int capacity = 10;

    // A free player of the kind, or a new one; the pool's error when its template cannot be had. A kind whose
    // template could not be had fails every later request at once with that error, without loading (and
    // logging) it again.
    Engine::Task<Engine::Ref<TTimelinePlayer>> Get(std::string kind)
    {
        Engine::Ref<TTimelinePlayersManager> self(static_cast<TTimelinePlayersManager*>(this));
        const std::string address = GetAddress(kind);
        if (auto known = missing.find(address); known != missing.end()) std::rethrow_exception(known->second);
        Engine::Ref<TTimelinePlayer> player;
        try {
            player = co_await PoolOf(address).Get();
        } catch (...) {
            if (AbstractTimelinePlayersManager* manager = self.Get())
                manager->missing.emplace(address, std::current_exception());
            throw;
        }
        if (TTimelinePlayer* alive = player.Get()) {
            alive->SetReleaseAction([self, address](AbstractTimelinePlayer& stoppedPlayer) {
                AbstractTimelinePlayersManager* manager = self.Get();
                if (!manager) return;
                stoppedPlayer.ClearForPool();
                auto found = manager->pools.find(address);
                auto* typed = dynamic_cast<TTimelinePlayer*>(&stoppedPlayer);
                if (found != manager->pools.end() && typed) found->second->Release(Engine::Ref<TTimelinePlayer>(typed));
            });
        }
        co_return player;
    }
    Engine::Task<Engine::Ref<TTimelinePlayer>> Play(std::string name)
    {
        Engine::Ref<TTimelinePlayer> player = co_await Get(std::move(name));
        if (TTimelinePlayer* alive = player.Get()) alive->Play();
        co_return player;
    }
    Engine::Task<Engine::Ref<TTimelinePlayer>> Play(std::string name, Engine::Vector3 position)
    {
        Engine::Ref<TTimelinePlayer> player = co_await Play(std::move(name));
        if (TTimelinePlayer* alive = player.Get()) alive->SetPosition(position);
        co_return player;
    }

    // Stops the first player in use of the name's pool that bears the name (instances bear their template's).
    void Stop(const std::string& name)
    {
        auto found = pools.find(GetAddress(name));
        if (found == pools.end()) return;
        for (const Engine::Ref<TTimelinePlayer>& player : found->second->InUse()) {
            if (player && player->GetGameObject().Name() == name) {
                player->Stop();
                return;
            }
        }
    }
    void StopAll()
    {
        std::vector<Engine::Ref<TTimelinePlayer>> playing;
        for (const auto& [address, pool] : pools)
            for (const Engine::Ref<TTimelinePlayer>& player : pool->InUse()) playing.push_back(player);
        for (const Engine::Ref<TTimelinePlayer>& player : playing)
            if (player) player->Stop();
    }
    // Every instance, free or in use, shows or vanishes with the manager's object.
    void SetVisibility(bool show)
    {
        this->GetTransform().SetLocalScale(show ? Engine::Vector3(1, 1, 1) : Engine::Vector3());
    }

    // True once a request of the kind found no template it could play.
    bool IsMissing(const std::string& kind) const { return missing.contains(GetAddress(kind)); }

    int PoolsCount() const { return static_cast<int>(pools.size()); }
    int FreeCount() const { return Sum(&Pool::FreeCount); }
    int InUseCount() const { return Sum(&Pool::InUseCount); }
    int TotalCount() const { return Sum(&Pool::TotalCount); }

    virtual std::string GetAddress(const std::string& name) const = 0;

protected:
    // Runs on the first instance of a loaded template; the template serves all the same.
    virtual void CheckLoadedPrefab(TTimelinePlayer& loaded) { (void)loaded; }

private:
    Pool& PoolOf(const std::string& address)
    {
        auto found = pools.find(address);
        if (found != pools.end()) return *found->second;
        Engine::Ref<TTimelinePlayersManager> self(static_cast<TTimelinePlayersManager*>(this));
        auto made = std::make_unique<Pool>(address, this->GetTransform(), [self, address](TTimelinePlayer& loaded) {
            // A template that cannot play fails every request for it, naming what it lacks.
            Engine::Director* director = loaded.PlayableDirector();
            if (!director) throw InvalidOperationException("The template at [" + address + "] has no director");
            if (!director->Timeline())
                throw InvalidOperationException("The template at [" + address + "] has no timeline");
            if (AbstractTimelinePlayersManager* manager = self.Get()) manager->CheckLoadedPrefab(loaded);
        });
        return *pools.emplace(address, std::move(made)).first->second;
    }
    int Sum(int (Pool::*count)() const) const
    {
        int total = 0;
        for (const auto& [address, pool] : pools) total += ((*pool).*count)();
        return total;
    }

    std::map<std::string, std::unique_ptr<Pool>> pools;
    std::map<std::string, std::exception_ptr> missing;
};

class TimelinePlayersManager final : public AbstractTimelinePlayersManager<TimelinePlayersManager, TimelinePlayer> {
public:
    // No address rule: asking for any player fails.
    std::string GetAddress(const std::string& name) const override
    {
        throw NotImplementedException("TimelinePlayersManager.GetAddress: " + name);
    }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<TimelinePlayersManager>();
    }
};

} // namespace Game::Playables
