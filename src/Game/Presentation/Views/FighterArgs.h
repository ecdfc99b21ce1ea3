#pragma once

#include <memory>
#include <vector>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Game/Presentation/Status/CharacterStateIconTypes.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"

namespace Game::BattleLogic {
class CFighter;
}

namespace Game::Presentation::Views {

// What a fight mode builds its status panel from: the side, level, live bar values and first states of a
// character, and the character as the hints show it.
class FighterArgs {
public:
    using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;
    using States = std::vector<CharacterStateIconTypes::StateBaseInfo>;

    // The live values and the states are required (ArgumentNullException naming the missing one).
    FighterArgs(bool isPlayer, int level, IntRP healthRP, int maxHealth, IntRP armorRP, IntRP enduranceRP,
                int maxEndurance, IntRP manaRP, int maxMana, std::shared_ptr<const States> states,
                std::shared_ptr<const Widgets::CommonHintTypes::FighterArgs> fighter, bool showInfoOnTap,
                bool isMiniBoss, std::shared_ptr<const BattleLogic::CFighter> cFighter);
    // A battle fighter as it is now: its live values (mana truncated to whole units), its states at this
    // moment, no hint on tap.
    explicit FighterArgs(const std::shared_ptr<const BattleLogic::CFighter>& fighter);

    bool IsPlayer;
    int Level;
    IntRP HealthRP;
    int MaxHealth;
    IntRP ArmorRP;
    IntRP EnduranceRP;
    int MaxEndurance;
    IntRP ManaRP;
    int MaxMana;
    std::shared_ptr<const States> StatesList;
    std::shared_ptr<const Widgets::CommonHintTypes::FighterArgs> Fighter;
    bool ShowInfoOnTap;
    bool IsMiniBoss;
    std::shared_ptr<const BattleLogic::CFighter> CFighter;
};

} // namespace Game::Presentation::Views
