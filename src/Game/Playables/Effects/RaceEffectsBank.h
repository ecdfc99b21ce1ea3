#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Subsystems/Singletons/ScriptableObjectSingleton.h"

namespace Game::Playables {

// The race effects by race: each item names the object template of its race's `RaceEffect`. One settings asset,
// "RaceEffectsBank/RaceEffectsBank/RaceEffectsBank.asset": {"items": [{"race": "...", "raceEffect": "<template>"}]}.
class RaceEffectsBank final : public ScriptableObjectSingleton<RaceEffectsBank> {
public:
    struct Item {
        std::string race;
        std::string raceEffect;
        std::string ToString() const;
    };

    const std::vector<Item>& Items() const { return items; }
    // The first item of that race (ordinal); none fails naming the race.
    const Item& GetItem(const std::string& race) const;

    std::vector<std::shared_ptr<RaceEffectsBank>> GetSuitableObjects() override;
    void OnInitialize() override {}
    void Deserialize(const nlohmann::json& json) override;

private:
    std::vector<Item> items;
};

} // namespace Game::Playables
