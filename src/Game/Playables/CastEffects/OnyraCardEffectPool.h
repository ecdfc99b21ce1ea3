#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game::Playables {

// The special cards' cast effects by kind: a free one of the kind, else a new one loaded by address under the
// pool's object. Free effects are inactive; each is kept with its kind.
class OnyraCardEffectPool final : public Engine::Component {
public:
    using Entry = std::pair<std::string, Engine::Ref<OnyraCardEffect>>;

    // An effect of the kind reserved for the caller; the load's error, naming the address, when there is none
    // to be had (or the template lacks the effect, its directors or their timelines).
    Engine::Task<Engine::Ref<OnyraCardEffect>> Get(std::string kind);
    // Files an effect in use as free again; one that is not in use is refused with an error.
    void Release(OnyraCardEffect& effect);
    bool IsEmptyFreeEffects() const { return freeEffects.empty(); }
    const std::vector<Entry>& FreeEffects() const { return freeEffects; }
    const std::vector<Entry>& InUseEffects() const { return inUseEffects; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<OnyraCardEffectPool>();
    }

private:
    OnyraCardEffect* TryGetAndReserve(const std::string& kind);

    std::vector<Entry> freeEffects;
    std::vector<Entry> inUseEffects;
};

class OnyraCardEffectPoolSingleton final
    : public ComponentMonoSingleton<OnyraCardEffectPoolSingleton, OnyraCardEffectPool> {
public:
    bool IsAddComponentSupported() const override { return true; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<OnyraCardEffectPoolSingleton>();
    }
};

} // namespace Game::Playables
