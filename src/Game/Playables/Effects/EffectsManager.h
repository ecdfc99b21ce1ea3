#pragma once

#include <map>
#include <string>

#include "Engine/Timeline/Director.h"
#include "Game/Playables/Effects/TimelinePlayersManager.h"

namespace Game::Playables {

// The battle effects, by name under "BattleEffects/".
class EffectsManager final : public AbstractTimelinePlayersManager<EffectsManager, Effect> {
public:
    // An effect's name and the wrap mode its template must have.
    class EffectInfo {
    public:
        // A missing name fails with an argument-null error naming "name".
        EffectInfo(std::string name, Engine::DirectorWrapMode extrapolationMode);
        const std::string Name;
        const Engine::DirectorWrapMode ExtrapolationMode;
    };

    static const EffectInfo Bleeding;
    static const EffectInfo Fire;
    static const EffectInfo Heal;
    static const EffectInfo Injury;
    static const EffectInfo Poison;
    static const EffectInfo Stun;
    static const std::map<std::string, const EffectInfo*>& EffectInfoDict();

    std::string GetAddress(const std::string& name) const override { return "BattleEffects/" + name; }

protected:
    // A template whose wrap mode differs from the table's is told; it plays with its own.
    void CheckLoadedPrefab(Effect& loaded) override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Playables
