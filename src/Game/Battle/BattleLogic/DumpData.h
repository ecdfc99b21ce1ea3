#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Battle/BattleLogic/IOnyraData.h"

namespace Game::BattleLogic {

// Stored copies of the battle's data interfaces: what a battle configuration dump records and reads back.
// Their JSON forms are members in a fixed order (ordered JSON), absent values left out, enumerations by
// name; reading matches member names ignoring letter case and takes enumerations by name or number.

class DAbilityData final : public IAbilityData {
public:
    DAbilityData() = default;
    explicit DAbilityData(const IAbilityData& other);

    const DAbilityData* AsStored() const override { return this; }
    std::string Kind() const override { return kind; }
    std::string Script() const override { return script.value_or(std::string()); }
    int Level() const override { return level; }
    BattleLogic::AbilityType AbilityType() const override { return abilityType; }
    BattleLogic::AbilityTargetType AbilityTargetType() const override { return abilityTargetType; }
    AbilityTargetPriority TargetPriority() const override { return targetPriority; }
    int Radius() const override { return radius; }
    std::optional<int> InitCooldown() const override { return initCooldown; }
    int Cooldown() const override { return cooldown; }
    int RequiredEndurance() const override { return requiredEndurance; }
    int Mana() const override { return mana; }
    std::vector<AbilityCondition> Conditions() const override
    {
        return conditions.value_or(std::vector<AbilityCondition>{});
    }
    BattleCommon::Tags Tags() const override { return tags; }
    const BattleCommon::VariadicArgs& Args() const override { return args; }

    nlohmann::ordered_json ToJson() const;
    static std::shared_ptr<DAbilityData> FromJson(const nlohmann::ordered_json& json);
    // The damage parameters of the args, worked out at the first read and kept for the later ones: the roster's and a
    // series' copies of a fighter share their abilities' records, read by every battle of the series (and by several
    // workers at once), and nothing changes a record's args once a battle has read them.
    Damage::Parameters DamageParameters() const;

    std::string kind;
    std::optional<std::string> script;
    int level = 0;
    int radius = 0;
    BattleLogic::AbilityType abilityType = BattleLogic::AbilityType::Range;
    BattleLogic::AbilityTargetType abilityTargetType = BattleLogic::AbilityTargetType::None;
    AbilityTargetPriority targetPriority = AbilityTargetPriority::Unset;
    std::optional<int> initCooldown;
    int cooldown = 0;
    int requiredEndurance = 0;
    int mana = 0;
    BattleCommon::Tags tags;
    std::optional<std::vector<AbilityCondition>> conditions;
    BattleCommon::VariadicArgs args;

private:
    // Written once by the first reader to come; a reader meanwhile works them out for itself. A copy of the record
    // starts without them, so that a copy given other args reads its own.
    class KeptParameters {
    public:
        KeptParameters() = default;
        KeptParameters(const KeptParameters&) noexcept {}
        KeptParameters& operator=(const KeptParameters&) noexcept
        {
            state.store(Empty, std::memory_order_relaxed);
            return *this;
        }
        const Damage::Parameters* Find() const noexcept
        {
            return state.load(std::memory_order_acquire) == Ready ? &parameters : nullptr;
        }
        void Keep(const Damage::Parameters& value) const noexcept
        {
            int expected = Empty;
            if (!state.compare_exchange_strong(expected, Writing, std::memory_order_acquire)) return;
            parameters = value;
            state.store(Ready, std::memory_order_release);
        }

    private:
        enum : int { Empty, Writing, Ready };
        mutable std::atomic<int> state{Empty};
        mutable Damage::Parameters parameters;
    };
    KeptParameters keptParameters;
};

class DPassiveData final : public IPassiveStateData {
public:
    DPassiveData() = default;
    DPassiveData(std::string kind, int level, BattleCommon::VariadicArgs args);
    explicit DPassiveData(const IPassiveStateData& other);

    std::string Kind() const override { return kind; }
    int Level() const override { return level; }
    const BattleCommon::VariadicArgs& Args() const override { return args; }

    nlohmann::ordered_json ToJson() const;
    static std::shared_ptr<DPassiveData> FromJson(const nlohmann::ordered_json& json);

    std::string kind;
    int level = 0;
    BattleCommon::VariadicArgs args;
};

class DFighterData final : public IFighterData {
public:
    DFighterData() = default;
    // A copy with the same id; of the abilities and passives only those of level above 0.
    explicit DFighterData(const IFighterData& other);
    // The same, from the frame pool, sharing the abilities and passives of stored data rather than copying them:
    // nothing changes an ability's or a passive's data once made (a battle moves its fighters, whose positions
    // are the fighter's own fields), and a copy of their arguments made some five heap blocks a fighter.
    static std::shared_ptr<DFighterData> SharingParts(const IFighterData& other);

    Position HexPosition() const override { return hexPosition; }
    void SetHexPosition(Position position) override { hexPosition = position; }
    bool HasBoardHexes() const override { return boardHexes && !boardHexes->empty(); }
    std::vector<Position> BoardHexes() const override { return boardHexes.value_or(std::vector<Position>{}); }
    int ID() const override { return id; }
    std::string Race() const override { return race.value_or(std::string()); }
    std::string Kind() const override { return kind; }
    bool IsMelee() const override;
    std::string PrefabName() const override { return prefabName.value_or(std::string()); }
    int Strength() const override { return strength; }
    int Level() const override { return level; }
    int Endurance() const override { return endurance; }
    int EnduranceAutoRecovery() const override { return enduranceAutoRecovery; }
    int EnduranceRefillTime() const override { return enduranceRefillTime; }
    int Intelligence() const override { return intelligence; }
    int Lucky() const override { return lucky; }
    int ManaCapacity() const override { return manaCapacity; }
    BattleCommon::Tags Tags() const override { return tags; }
    std::optional<int> Health() const override { return health; }
    int MaxHealth() const override { return maxHealth; }
    std::optional<int> ExtrapolatedHealthOptional() const override { return std::nullopt; }
    std::vector<std::shared_ptr<const IAbilityData>> Abilities() const override;
    std::vector<std::shared_ptr<const IPassiveStateData>> Passives() const override;
    const DFighterData* AsStored() const override { return this; }

    nlohmann::ordered_json ToJson() const;
    static std::shared_ptr<DFighterData> FromJson(const nlohmann::ordered_json& json);

    int id = 0;
    std::optional<std::string> race;
    std::string kind;
    std::optional<std::string> prefabName;
    int strength = 0;
    int endurance = 0;
    int enduranceRefillTime = 0;
    int enduranceAutoRecovery = 0;
    int intelligence = 0;
    int lucky = 0;
    int manaCapacity = 0;
    int level = 0;
    BattleCommon::Tags tags;
    std::optional<int> health;
    int maxHealth = 0;
    Position hexPosition;
    std::optional<std::vector<Position>> boardHexes;
    // Every battle copies its fighters' data from the roster, lists included: they come from the frame pool.
    template <class T>
    using List = std::vector<T, Engine::Detail::FramePoolAllocator<T>>;
    List<std::shared_ptr<DAbilityData>> abilities;
    List<std::shared_ptr<DPassiveData>> passives;
};

class DOnyraCardData final : public IOnyraCardData {
public:
    DOnyraCardData() = default;
    explicit DOnyraCardData(const IOnyraCardData& other);
    static std::shared_ptr<DOnyraCardData> Create(const IOnyraCardData& data);

    std::string Kind() const override { return kind; }
    int Level() const override { return level; }
    int RequiredMana() const override { return requiredMana; }
    BattleCommon::Tags Tags() const override { return tags; }
    const BattleCommon::VariadicArgs& Args() const override { return args; }
    int Intelligence() const override { return intelligence; }
    int Lucky() const override { return lucky; }
    float CritProbability() const override { return critProbability; }
    int Strength() const override { return strength; }
    int Energy() const override { return energy; }
    int MaxCharges() const override { return maxCharges; }
    int EnergyInCharge() const override { return energyInCharge; }

    nlohmann::ordered_json ToJson() const;
    static std::shared_ptr<DOnyraCardData> FromJson(const nlohmann::ordered_json& json);

    std::string kind;
    int level = 0;
    int requiredMana = 0;
    BattleCommon::Tags tags;
    int strength = 0;
    int energy = 0;
    int maxCharges = 0;
    int energyInCharge = 0;
    int intelligence = 0;
    int lucky = 0;
    float critProbability = 0;
    BattleCommon::VariadicArgs args;
};

// A deck copy. Its JSON form holds "ID", "Level", "MaxMana" and the cards under "Cards", so that a replayed
// battle plays with the recorded deck.
class DOnyraData final : public IOnyraData {
public:
    explicit DOnyraData(const IOnyraData& data);
    DOnyraData(int id, int level, int maxMana, std::vector<std::shared_ptr<DOnyraCardData>> cards);

    int ID() const override { return id; }
    int Level() const override { return level; }
    int MaxMana() const override { return maxMana; }
    std::vector<std::shared_ptr<const IOnyraCardData>> Cards() const override;

    nlohmann::ordered_json ToJson() const;
    static std::shared_ptr<DOnyraData> FromJson(const nlohmann::ordered_json& json);

private:
    int id;
    int level;
    int maxMana;
    std::vector<std::shared_ptr<DOnyraCardData>> cards;
};

// The deck a battle set up from the player's model brings: an id, a level and the chosen cards. Its maximum
// mana is looked up by level on first read and kept.
class OnyraData final : public IOnyraData {
public:
    using ManaLookup = std::function<int(int level)>;

    OnyraData(int id, int level, std::vector<std::shared_ptr<const IOnyraCardData>> cards, ManaLookup maxManaByLevel);

    int ID() const override { return id; }
    int Level() const override { return level; }
    int MaxMana() const override;
    std::vector<std::shared_ptr<const IOnyraCardData>> Cards() const override { return cards; }

private:
    int id;
    int level;
    std::vector<std::shared_ptr<const IOnyraCardData>> cards;
    ManaLookup maxManaByLevel;
    mutable std::optional<int> maxMana;
};

// Placeholder special cards for the tools.
class StubData {
public:
    // "armagedon", "first_aid" and "healing", level 1, with ones for their numbers.
    static std::vector<std::shared_ptr<const IOnyraCardData>> OnyraCardsData();
};

// Shared JSON helpers of the dump forms.
namespace DumpJson {
// The member of an object whose name equals the key ignoring letter case, or null.
const nlohmann::ordered_json* Find(const nlohmann::ordered_json& object, std::string_view key);
nlohmann::ordered_json Write(Position position);
Position ReadPosition(const nlohmann::ordered_json& json);
} // namespace DumpJson

} // namespace Game::BattleLogic
