#pragma once

#include <string>
#include <vector>

// The special cards' level and line records: `OnyraAbilityLevelUIDescription`, `OnyraAbilityLineUIDescription`.
#include "Game/UIBase/NamedPatterns/OnyraAbilityUIDescriptions.h"

namespace Game {

class IUIDescription {
public:
    virtual ~IUIDescription() = default;
    virtual const std::string& GetKind() const = 0;
};

// The description records of a description bank: the formulas of a kind, addressed by position.
struct BaseUIDescription : IUIDescription {
    std::string Kind;
    std::vector<std::string> Expressions;

    const std::string& GetKind() const override { return Kind; }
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
    // Kept with the record; nothing reads it.
    bool HasState = false;
    bool HasHealing = false;
};

struct ActiveAbilityLevelUIDescription {
    int Level = 0;
    std::string Description;
    std::string WhatsNew;
};

struct ActiveAbilityLineUIDescription {
    std::string Mark;
    std::string Text;
    bool Tab = false;
};

struct ActiveAbilityUIDescription : BaseUIDescription {
    bool HasDamage = false;
    std::vector<ActiveAbilityLevelUIDescription> Levels;
};

struct OnyraAbilityUIDescription : BaseUIDescription {
    bool HasDamage = false;
    std::vector<OnyraAbilityLevelUIDescription> Levels;
};

struct StateUIDescription : BaseUIDescription {};

struct PassiveAbilityUIDescription : BaseUIDescription {};

} // namespace Game
