#pragma once

#include <string>
#include <vector>

namespace Game {

// The description records of a description bank: the formulas of a kind, addressed by position.
struct BaseUIDescription {
    std::string Kind;
    std::vector<std::string> Expressions;
};

struct AbilityLevelUIDescription {
    int Level = 0;
    // Translation keys.
    std::string Description;
    std::string WhatsNew;
};

struct AbilityUIDescription : BaseUIDescription {
    std::vector<AbilityLevelUIDescription> Levels;
    bool HasDamage = false;
    bool HasState = false;
    bool HasHealing = false;
};

} // namespace Game
