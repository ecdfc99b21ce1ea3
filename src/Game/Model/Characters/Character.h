#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Model/Characters/FighterAbilityData.h"
#include "Game/Model/Characters/FighterPassiveData.h"
#include "Game/Model/RegenerableValue/RegenerableValue.h"
#include "Game/Model/User/ModelDictionary.h"
#include "game_proto.pet.pb.h"

namespace Game {

class Logger;

// Anything that stands on the hex board and fights: the player's pets and the enemies. The object is the
// battle's fighter data itself, so a battle reads levels, stats, health, abilities and position straight from
// the model. It keeps the design record it was built over (and the design data that record belongs to),
// its health as a regenerating value, its board position and its tags; abilities and passives are made on
// first use and kept. Characters are made with std::make_shared (the battle holds them so).
class Character : public BattleLogic::IFighterData, public std::enable_shared_from_this<Character> {
public:
    // The accessors of the health record.
    class ProtoHealth {
    public:
        // Missing ones are ArgumentNullExceptions of "protoValueGetter" and "protoValueSetter".
        ProtoHealth(RegenerableValue::Getter protoValueGetter, RegenerableValue::Setter protoValueSetter);
        RegenerableValue::Getter ProtoValueGetter;
        RegenerableValue::Setter ProtoValueSetter;
    };

    ~Character() override;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // IFighterData
    int ID() const override { return id; }
    // Always empty.
    std::string Race() const override { return std::string(); }
    std::string Kind() const override { return characterData->kind(); }
    // The first ability's type is Melee; a character without abilities is an InvalidOperationException.
    bool IsMelee() const override;
    std::string PrefabName() const override { return characterData->prefabname(); }
    BattleCommon::Tags Tags() const override { return tags; }
    std::optional<int> Health() const override { return healthRV->Value(); }
    std::optional<int> ExtrapolatedHealthOptional() const override { return ExtrapolatedHealth(); }
    std::vector<std::shared_ptr<const BattleLogic::IAbilityData>> Abilities() const override;
    std::vector<std::shared_ptr<const BattleLogic::IPassiveStateData>> Passives() const override;

    // IHexPositionHolder. Reading a position never set is an InvalidOperationException.
    Position HexPosition() const override;
    void SetHexPosition(Position position) override { hexPosition = position; }
    bool HasHexPosition() const { return hexPosition.has_value(); }
    bool HasBoardHexes() const override { return !boardHexes.empty(); }
    std::vector<Position> BoardHexes() const override { return boardHexes; }

    const PCharacterData& CharacterData() const { return *characterData; }
    const std::vector<std::shared_ptr<const FighterAbilityData>>& AbilitiesData() const;
    const std::vector<std::shared_ptr<const FighterPassiveData>>& PassivesData() const;

    // Stores a new health record; a pet then raises the global health change (after minus before).
    void ChangeHealth(const PRegenerableValue& health);
    // Fixes what regenerated until now into the stored value (change time now, mode kept).
    void ChangeHealthAsExtrapolatedHealth();
    const PRegenerableValue& GetHealthRVProto() const { return healthRV->GetProto(); }
    const Engine::IReadOnlyReactiveProperty<int>& HealthRP() const { return healthRV->ValueRP(); }
    const Engine::IReadOnlyReactiveProperty<double>& HealthChangedTimeRP() const
    {
        return healthRV->ValueChangedTimeRP();
    }
    const Engine::IReadOnlyReactiveProperty<PRegenerableValueMode>& HealthModeRP() const
    {
        return healthRV->ValueModeRP();
    }
    double HealthDeltaTime() const { return healthRV->ValueDeltaTime(); }
    int ExtrapolatedHealth() const { return healthRV->ExtrapolatedValueRP().Value(); }
    const Engine::IReadOnlyReactiveProperty<int>& ExtrapolatedHealthRP() const
    {
        return healthRV->ExtrapolatedValueRP();
    }
    bool IsFullHealth() const { return ExtrapolatedHealth() >= MaxHealth(); }
    bool IsNotFullHealth() const { return !IsFullHealth(); }
    int CalcExtrapolatedHealth() const;
    // Seconds until full health from `customValue` (else the stored health); none ("never") at a level
    // without a regeneration row or with step 0.
    std::optional<double> CalcTimeToFullHealth(std::optional<int> customValue = {}) const;
    bool IsMiniBoss() const;

    bool IsDisposed() const { return disposed; }
    // Stops regenerating (the record's mode becomes Default). A second call logs a warning.
    void Dispose();

    // Logs one error when the stored and extrapolated health differ or the times are off.
    static void Assert_CheckEqualHpAndExHp(const Character& character, const std::string& debugInfo);

    virtual bool IsPet() const { return false; }
    virtual std::string ToString() const = 0;

protected:
    // `dictionary` is the design data the record belongs to (abilities and regeneration are read from it);
    // a missing one is an InvalidOperationException.
    Character(std::shared_ptr<const PCharacterData> characterData, ProtoHealth pHealth,
              std::optional<Position> hexPosition, DictionaryRef dictionary);

    virtual std::vector<std::shared_ptr<const FighterAbilityData>> CreateAbilities() const;
    virtual std::vector<std::shared_ptr<const FighterPassiveData>> CreatePassives() const;
    std::shared_ptr<const FighterAbilityData> MakeAbility(const std::string& kind, int level) const;
    std::shared_ptr<const FighterPassiveData> MakePassive(const std::string& kind, int level) const;
    // The abilities and passives the record names (the old form converted, the record unchanged).
    const std::vector<PAbilityData>& AbilityEntries() const { return abilityEntries; }
    const std::vector<PAbilityData>& PassiveEntries() const { return passiveEntries; }
    const DictionaryRef& Dictionary() const { return dictionary; }
    static const Logger& logger();

private:
    std::string HealthDebugText() const;

    DictionaryRef dictionary;
    std::shared_ptr<const PCharacterData> characterData;
    std::vector<PAbilityData> abilityEntries;
    std::vector<PAbilityData> passiveEntries;
    std::unique_ptr<RegenerableValue> healthRV;
    int id = 0;
    std::optional<Position> hexPosition;
    bool disposed = false;
    std::vector<Position> boardHexes;
    BattleCommon::Tags tags;
    mutable std::optional<std::vector<std::shared_ptr<const FighterAbilityData>>> cachedAbilities;
    mutable std::optional<std::vector<std::shared_ptr<const FighterPassiveData>>> cachedPassives;
};

} // namespace Game
