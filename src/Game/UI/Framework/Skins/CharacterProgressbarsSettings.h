#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Subsystems/Singletons/ScriptableObjectSingleton.h"

namespace Game {

// The two sprites of a bar over a character, by full name.
class CharacterProgressbarSkin {
public:
    const std::string& Background() const { return backgroundStr; }
    const std::string& Bar() const { return barStr; }

    std::string backgroundStr;
    std::string barStr;
};

// The icon of a side in the battle's turn queue, by full sprite name.
class CharacterTurnViewSkin {
public:
    const std::string& TeamTypeIcon() const { return teamTypeIcon; }

    std::string teamTypeIcon;
};

// The skins of the bars over characters: health by side, endurance and mana. One settings asset,
// "CharacterProgressbarsSettings/CharacterProgressbarsSettings/CharacterProgressbarsSettings.asset", whose
// members are objects {"backgroundStr", "barStr"}.
class CharacterProgressbarsSettings final : public ScriptableObjectSingleton<CharacterProgressbarsSettings> {
public:
    static constexpr const char* Path = "CharacterProgressbarsSettings/CharacterProgressbarsSettings";

    const CharacterProgressbarSkin& PlayerHealthProgressbarSkin() const { return playerHealthProgressbarSkin; }
    const CharacterProgressbarSkin& EnemyHealthProgressbarSkin() const { return enemyHealthProgressbarSkin; }
    const CharacterProgressbarSkin& EnduranceProgressbarSkin() const { return enduranceProgressbarSkin; }
    const CharacterProgressbarSkin& ManaProgressbarSkin() const { return manaProgressbarSkin; }

    // Fails naming the asset's folder when there is none.
    std::vector<std::shared_ptr<CharacterProgressbarsSettings>> GetSuitableObjects() override;
    void OnInitialize() override {}
    void Deserialize(const nlohmann::json& json) override;

private:
    CharacterProgressbarSkin playerHealthProgressbarSkin;
    CharacterProgressbarSkin enemyHealthProgressbarSkin;
    CharacterProgressbarSkin enduranceProgressbarSkin;
    CharacterProgressbarSkin manaProgressbarSkin;
};

} // namespace Game
