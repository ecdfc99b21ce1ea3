/*
 * Holds the fixed table of battle effects with the wrap mode each one's template is expected to
 * have, and compares a loaded template against it. The name of the template's object is the key
 * that links the two. A mismatch only goes to the log: neither the director nor the template is
 * changed.
 */
#include "Game/Playables/Effects/EffectsManager.h"

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
const char* ModeName(Engine::DirectorWrapMode mode)
{
    switch (mode) {
    case Engine::DirectorWrapMode::Hold:
        return "Hold";
    case Engine::DirectorWrapMode::Loop:
        return "Loop";
    case Engine::DirectorWrapMode::None:
        return "None";
    }
    // A value that none of the cases name still gives printable text for the log message.
    return "?";
}
} // namespace

EffectsManager::EffectInfo::EffectInfo(std::string name, Engine::DirectorWrapMode extrapolationMode)
    : Name(std::move(name)), ExtrapolationMode(extrapolationMode)
{
    // The check reads the member because the parameter has already been moved from by the
    // initializer list.
    if (Name.empty()) throw ArgumentNullException("name");
}

const EffectsManager::EffectInfo EffectsManager::Bleeding{"bleeding_fx", Engine::DirectorWrapMode::None};
const EffectsManager::EffectInfo EffectsManager::Fire{"fire_fx", Engine::DirectorWrapMode::None};
const EffectsManager::EffectInfo EffectsManager::Heal{"heal_fx", Engine::DirectorWrapMode::None};
const EffectsManager::EffectInfo EffectsManager::Injury{"injury_fx", Engine::DirectorWrapMode::None};
const EffectsManager::EffectInfo EffectsManager::Poison{"poison_fx", Engine::DirectorWrapMode::None};
// The one entry that expects looping; the other five expect None.
const EffectsManager::EffectInfo EffectsManager::Stun{"stun_fx", Engine::DirectorWrapMode::Loop};

const std::map<std::string, const EffectsManager::EffectInfo*>& EffectsManager::EffectInfoDict()
{
    // Built on the first call, which must come after the constants above are constructed. The
    // entries point at those constants instead of copying them.
    static const std::map<std::string, const EffectInfo*> dict = [] {
        std::map<std::string, const EffectInfo*> made;
        for (const EffectInfo* info : {&Bleeding, &Fire, &Heal, &Injury, &Poison, &Stun})
            made.emplace(info->Name, info);
        return made;
    }();
    return dict;
}

void EffectsManager::CheckLoadedPrefab(Effect& loaded)
{
    static Logger& logger = Logger::Create("EffectsManager");
    const std::string name(loaded.GetGameObject().Name());
    auto found = EffectInfoDict().find(name);
    // Names are matched exactly, and a template outside the table passes without a message.
    if (found == EffectInfoDict().end()) return;
    const Engine::DirectorWrapMode current = loaded.ExtrapolationMode();
    // For example, "stun_fx" loaded with None is logged as expected:Loop, current:None.
    if (current == found->second->ExtrapolationMode) return;
    logger.LogError(
        fmt::format("Invalid director ExtrapolationMode (Wrap Mode), \neffect:{0}, \nexpected:{1}, \ncurrent:{2}", name,
                    ModeName(found->second->ExtrapolationMode), ModeName(current)));
}

Engine::Component* EffectsManager::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<EffectsManager>();
}

} // namespace Game::Playables
