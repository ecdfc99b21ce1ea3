/*
 * Keeps cast effects for reuse in two lists, free and in use, whose entries pair a kind with its
 * effect. Get hands out a free effect of the kind or loads a template; a loaded one is filed as
 * free and then reserved through TryGetAndReserve, so both ways activate it alike. Release moves
 * the entry back with its kind and switches the object off.
 */
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Camera/Assets/AddressablesLoader.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
Logger& PoolLogger()
{
    static Logger& logger = Logger::Create("OnyraCardEffectPool");
    return logger;
}

// What a template must hold to cast: the effect, its three directors and the timelines of the two parts.
std::string MissingPart(Engine::GameObject& made, OnyraCardEffect*& effect)
{
    // Checks run from the outside in and the first gap is reported, so a director is known to
    // exist before its timeline is asked for.
    effect = made.GetComponent<OnyraCardEffect>();
    if (!effect) return "OnyraCardEffect";
    if (!effect->totalPlayableDirector) return "totalPlayableDirector";
    for (auto [name, director] : {std::pair{"uiPlayableDirector", effect->uiPlayableDirector.Get()},
                                  std::pair{"worldPlayableDirector", effect->worldPlayableDirector.Get()}}) {
        if (!director) return name;
        if (!director->Timeline()) return std::string(name) + " timeline";
    }
    return {};
}
} // namespace

OnyraCardEffect* OnyraCardEffectPool::TryGetAndReserve(const std::string& kind)
{
    // Effects destroyed while free are dropped first, so the entry found below still has a live
    // effect to activate.
    std::erase_if(freeEffects, [](const Entry& entry) { return !entry.second; });
    auto found = std::find_if(freeEffects.begin(), freeEffects.end(),
                              [&kind](const Entry& entry) { return entry.first == kind; });
    if (found == freeEffects.end()) return nullptr;
    // Moved out before the erase, which invalidates `found`.
    Entry entry = std::move(*found);
    freeEffects.erase(found);
    OnyraCardEffect* effect = entry.second.Get();
    inUseEffects.push_back(std::move(entry));
    effect->GetTransform().SetAsLastSibling();
    effect->GetGameObject().SetActive(true);
    return effect;
}

Engine::Task<Engine::Ref<OnyraCardEffect>> OnyraCardEffectPool::Get(std::string kind)
{
    if (OnyraCardEffect* free = TryGetAndReserve(kind)) co_return Engine::Ref<OnyraCardEffect>(free);
    // The pool can be destroyed while the load is awaited, so after it the members are reached
    // through this Ref and not through `this`.
    Engine::Ref<OnyraCardEffectPool> self(this);
    const std::string address = OnyraCardEffect::Address(kind);
    Engine::Ref<Engine::GameObject> made =
        co_await AddressablesLoader::InstantiateAsync(address, nullptr, false, true, false);
    OnyraCardEffectPool* pool = self.Get();
    Engine::GameObject* object = made.Get();
    if (!pool) {
        // Without the pool nobody would own the new instance.
        if (object) Engine::Object::Destroy(object);
        throw InvalidOperationException("The special-card effect pool went while [" + address + "] loaded");
    }
    if (!object) throw InvalidOperationException("No template at [" + address + "]");
    OnyraCardEffect* effect = nullptr;
    const std::string missing = MissingPart(*object, effect);
    if (!missing.empty()) {
        Engine::Object::Destroy(object);
        throw InvalidOperationException("The template at [" + address + "] has no " + missing);
    }
    object->GetTransform().SetParent(&pool->GetTransform(), false);
    pool->freeEffects.emplace_back(kind, Engine::Ref<OnyraCardEffect>(effect));
    // The search takes the first match, so an effect of this kind released during the load is
    // handed out before the new one, which then stays free.
    co_return Engine::Ref<OnyraCardEffect>(pool->TryGetAndReserve(kind));
}

void OnyraCardEffectPool::Release(OnyraCardEffect& effect)
{
    // Matched by address. A second release of the same effect finds no entry here, so it cannot be
    // listed as free twice.
    auto found = std::find_if(inUseEffects.begin(), inUseEffects.end(),
                              [&effect](const Entry& entry) { return entry.second.Get() == &effect; });
    // Filed as free without its kind it would never be handed out again.
    if (found == inUseEffects.end()) {
        PoolLogger().LogError(
            fmt::format("stop because the effect is not in use, effect:{0}", effect.GetGameObject().Name()));
        return;
    }
    Entry entry = std::move(*found);
    inUseEffects.erase(found);
    freeEffects.push_back(std::move(entry));
    effect.GetGameObject().SetActive(false);
}

} // namespace Game::Playables
