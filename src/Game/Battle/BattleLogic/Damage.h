#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/ValueModifiers.h"

namespace Game::BattleLogic {

class Fighter;
class BRandom;

enum class DamageMode : std::int32_t { Unapllied = 0, Damage = 1, Dodge = 2, Miss = 3, Skip = 4 };

std::string_view DamageModeName(DamageMode mode);

// One hit from an applier (a fighter or a special card) to a fighter. Applying it resolves miss, dodge and
// critical hit through logged draws, lets both sides' handlers change it, and hands it to the target.
// A damage is applied once; it lives on the stack of whoever applies it and handlers get it by reference.
class Damage {
public:
    Damage(Fighter& applier, CFighter& target, int value, const BattleCommon::Tags& tags);

    // A fixed value. The tags are taken by reference, copied once into the damage.
    static Damage Create(Fighter& applier, CFighter& target, const BattleCommon::Tags& tags, int damageValue);
    // applier's strength x factor (1) + bonus (0), varied by the deviation with one draw, x multiplier (1).
    static Damage Create(Fighter& applier, CFighter& target, const BattleCommon::Tags& tags,
                         std::optional<float> factor, std::optional<int> damageBonus, float deviation = 0.05f,
                         std::optional<float> multiplier = std::nullopt);
    // The factor "damage_factor", the bonus "damage" and the deviation "damage_deviation" of an args bag: read
    // once by an ability, not by name at every damage it deals.
    struct Parameters {
        std::optional<float> Factor;
        std::optional<int> Bonus;
        // Only Calc reads it: a damage made by Create varies by the default deviation, whatever the args say.
        std::optional<float> Deviation;
        static Parameters Of(const BattleCommon::VariadicArgs& args);
    };
    // Factor "damage_factor" and bonus "damage" of the args, deviation 0.05.
    static Damage Create(Fighter& applier, CFighter& target, const BattleCommon::Tags& tags,
                         const BattleCommon::VariadicArgs& args, std::optional<float> multiplier = std::nullopt);
    static Damage Create(Fighter& applier, CFighter& target, const BattleCommon::Tags& tags,
                         const Parameters& parameters, std::optional<float> multiplier = std::nullopt);
    // What the applier would deal with these args: "damage_factor" (1), "damage" (0), "damage_deviation" (0.05).
    static int Calc(Fighter& applier, const BattleCommon::VariadicArgs& args, float multiplier = 1);
    // The same from the parameters the args gave.
    static int Calc(Fighter& applier, const Parameters& parameters, float multiplier = 1);
    static int Round(double value) { return BattleCommon::Utils::Round(value); }

    // True when the damage landed (mode Damage).
    bool Apply();
    // With forwarded, the pure value moves by the same difference.
    void SetValue(int newValue, bool forwarded = false);

    float CriticalDamageFactor = 0.5f;
    float CriticalProbabilityModificator = 0;
    // Positive infinity: dodged without a draw; negative infinity: never dodged.
    float DoodgeProbabilityModificator = 0;
    float MissProbabilityModificator = 0;
    // A share that protection sent on from the fighter it protects; no protection sends it on again.
    bool Diverted = false;

    Fighter& Applier() const { return *applier; }
    CFighter& Target() const { return *target; }
    int PureValue() const { return pureValue; }
    int Value() const { return value; }
    BattleCommon::Tags Tags;
    bool IsCritial() const { return isCritical; }
    DamageMode Mode() const { return mode; }
    bool IsDamage() const { return mode == DamageMode::Damage; }
    bool IsDoodge() const { return mode == DamageMode::Dodge; }
    bool IsApplied() const { return mode == DamageMode::Damage && applied; }

private:
    friend class DamageCalcEvent;
    Fighter* applier;
    CFighter* target;
    int pureValue;
    int value;
    bool applied = false;
    bool isCritical = false;
    DamageMode mode = DamageMode::Unapllied;
};

// Raised while a damage is calculated; handlers collect changes in the modifiers.
class DamageCalcEvent {
public:
    explicit DamageCalcEvent(BattleLogic::Damage& damage) : damage(&damage) {}
    BattleLogic::Damage& Damage() const { return *damage; }
    // Made on first use (minimum 1).
    ValueModifiers& Modifiers();
    bool HasModifiers() const { return modifiers.has_value(); }
    // The modified value replaces the damage's, the pure value moves with it, the modifiers start again.
    void ApplyModifiers();

private:
    BattleLogic::Damage* damage;
    std::optional<ValueModifiers> modifiers;
};

// One heal from an applier to a fighter.
class Heal {
public:
    Heal(Fighter& applier, CFighter& target, int value, std::string animation = {});

    // The value varied by the deviation with one draw of the applier's generator.
    static Heal Create(Fighter& applier, CFighter& target, int value, float deviation = 0.05f);
    static int Round(float value) { return BattleCommon::Utils::Round(value); }

    // False for a target that is not alive or a heal a handler rejected; else the target heals.
    bool Apply();
    void Reject() { rejected = true; }
    bool IsRejected() const { return rejected; }

    Fighter& Applier() const { return *applier; }
    CFighter& Target() const { return *target; }
    int Value;
    // "heal_fx" when none was given.
    std::string Animation() const;

private:
    Fighter* applier;
    CFighter* target;
    bool rejected = false;
    std::string animation;
};

class HealCalcEvent {
public:
    explicit HealCalcEvent(BattleLogic::Heal& heal) : heal(&heal) {}
    BattleLogic::Heal& Heal() const { return *heal; }
    ValueModifiers& Modifiers();
    void ApplyModifiers();

private:
    BattleLogic::Heal* heal;
    std::optional<ValueModifiers> modifiers;
};

// The shared formulas of damage and heals.
class BattleUtils {
public:
    static int Round(double value) { return BattleCommon::Utils::Round(value); }
    // d in [-deviation, deviation) drawn once; (d x value + value) rounded half away from zero.
    static int ApplyDeviation(BRandom& random, int value, float deviation);
    // d drawn once; base = strength x factor + bonus (single precision); (d x base + base) x multiplier.
    static int CalcDamage(BRandom& random, int strength, float factor, int bonus, float deviation, float multiplier);
};

} // namespace Game::BattleLogic
