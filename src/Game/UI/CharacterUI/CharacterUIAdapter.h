#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Game/Battle/BattleCommon/VariadicArgs.h"

namespace Game {

class Pet;

namespace BattleLogic {
class CFighter;
class IAbilityData;
class IPassiveStateData;
} // namespace BattleLogic

enum class CharacterUIType { Pet = 0, Fighter = 1 };

// What the character and ability dialogs show of a character, the same for a pet of the player's collection
// and for a fighter in a battle.
class CharacterUIAdapter {
public:
    virtual ~CharacterUIAdapter() = default;
    CharacterUIAdapter() = default;
    CharacterUIAdapter(const CharacterUIAdapter&) = delete;
    CharacterUIAdapter& operator=(const CharacterUIAdapter&) = delete;

    virtual CharacterUIType GetCharacterUIType() const = 0;
    virtual std::string Kind() const = 0;
    virtual int Strength() const = 0;
    virtual int Health() const = 0;
    virtual int MaxHealth() const = 0;
    virtual std::shared_ptr<const BattleLogic::IAbilityData> GetAbility(int slotId) const = 0;
    virtual std::shared_ptr<const BattleLogic::IPassiveStateData> GetPassive(int slotId) const = 0;

    // The character values description formulas read under "p": "strength", "health", "maxHealth", taken at
    // the first use and kept, so a dialog's texts do not change under the player while it is open.
    const BattleCommon::VariadicArgs& AsArgs();

private:
    std::optional<BattleCommon::VariadicArgs> asArgs;
};

// A pet of the player reached through a getter, so the dialog always sees the current pet object.
class PetUIAdapter final : public CharacterUIAdapter {
public:
    using PetGetterFn = std::function<std::shared_ptr<const Pet>()>;

    // No getter is an ArgumentNullException naming "petGetter". The callback runs once, when the adapter goes.
    explicit PetUIAdapter(PetGetterFn petGetter, std::function<void()> onDestroyCallback = nullptr);
    ~PetUIAdapter() override;

    CharacterUIType GetCharacterUIType() const override { return CharacterUIType::Pet; }
    std::string Kind() const override;
    int Strength() const override;
    // Extrapolated to now.
    int Health() const override;
    int MaxHealth() const override;
    // The single ability (passive) of the pet whose kind is the card kind of the slot; none or several is an
    // InvalidOperationException.
    std::shared_ptr<const BattleLogic::IAbilityData> GetAbility(int slotId) const override;
    std::shared_ptr<const BattleLogic::IPassiveStateData> GetPassive(int slotId) const override;

    // The getter's answer now. A getter that gives no pet is an InvalidOperationException saying so, rather
    // than a read through null.
    std::shared_ptr<const Pet> GetPet() const;

private:
    std::string SlotCardKind(int slotId) const;

    PetGetterFn petGetter;
    std::function<void()> onDestroyCallback;
};

// A battle fighter; its slots are not looked up through the adapter.
class FighterUIAdapter final : public CharacterUIAdapter {
public:
    // No fighter is an ArgumentNullException naming "fighter".
    explicit FighterUIAdapter(std::shared_ptr<const BattleLogic::CFighter> fighter);

    const std::shared_ptr<const BattleLogic::CFighter>& Fighter() const { return fighter; }

    CharacterUIType GetCharacterUIType() const override { return CharacterUIType::Fighter; }
    std::string Kind() const override;
    int Strength() const override;
    // Real health plus armour.
    int Health() const override;
    int MaxHealth() const override;
    // NotImplementedException: a fighter's slots are not shown through the adapter.
    std::shared_ptr<const BattleLogic::IAbilityData> GetAbility(int slotId) const override;
    std::shared_ptr<const BattleLogic::IPassiveStateData> GetPassive(int slotId) const override;

private:
    std::shared_ptr<const BattleLogic::CFighter> fighter;
};

} // namespace Game
