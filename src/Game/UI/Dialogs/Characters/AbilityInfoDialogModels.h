#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/AbilityEnums.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/UI/Descriptions/UIDescriptions.h"
#include "Game/UI/Elements/Rewards/ResourceView.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Game {

class AbilityUIDescriptionBank;
class CharacterUIAdapter;
class FighterAbilityConfig;
class OnyraCardData;
class PetSlot;
class Skill;
struct FighterPassiveConfig;
struct OnyraCardConfig;

namespace Dialogs {

// The texts of one upgradable card of the ability family (a pet's ability or passive, or a skill card), as the
// ability, pet and skill dialogs show them.
class IAbilityInfoModel {
public:
    virtual ~IAbilityInfoModel() = default;
    // None for a skill card.
    virtual const std::shared_ptr<CharacterUIAdapter>& GetCharacterUIAdapter() const = 0;
    virtual const std::shared_ptr<BaseCard>& Card() const = 0;
    virtual std::optional<std::string> CharacterKind() const = 0;
    virtual const std::string& Kind() const = 0;
    virtual std::string Name() const = 0;
    // A sprite name.
    virtual std::string Icon() const = 0;
    // At least 1.
    virtual int Level() const = 0;
    virtual bool IsLocked() const = 0;
    virtual const std::string& Description() = 0;
    // None when the card has no upgrade cost at its level.
    virtual const std::shared_ptr<const Elements::ResourceViewTypes::IModel>& UpgradeCost() = 0;
    virtual const SimpleProgressbarView::Model& ProgressPanel() = 0;
    virtual std::string CharacteristicsDescription() = 0;
    virtual std::string WhatsNewDescription() = 0;
};

// What every card adapter shares. The values worked out on first use are kept: an adapter is made for one
// refresh and never follows the card afterwards.
class BaseAbilityInfoDialogAdapter : public IAbilityInfoModel {
public:
    // A missing card is an ArgumentNullException of "card".
    BaseAbilityInfoDialogAdapter(std::shared_ptr<BaseCard> card,
                                 std::shared_ptr<CharacterUIAdapter> characterUIAdapter);

    const std::shared_ptr<CharacterUIAdapter>& GetCharacterUIAdapter() const override { return characterUIAdapter; }
    const std::shared_ptr<BaseCard>& Card() const override { return card; }
    std::optional<std::string> CharacterKind() const override;
    const std::string& Kind() const override { return card->Kind(); }
    std::string Name() const override { return InternalName(); }
    int Level() const override;
    bool IsLocked() const override { return card->Level() < 1; }
    const std::string& Description() override;
    const std::shared_ptr<const Elements::ResourceViewTypes::IModel>& UpgradeCost() override;
    const SimpleProgressbarView::Model& ProgressPanel() override;
    std::string WhatsNewDescription() override;

    // The bank's record of the kind; none (after the bank's warning) when the bank has none.
    const AbilityUIDescription* UIDescription();
    // The first level record whose Level is `level`.
    const AbilityLevelUIDescription* LevelDescription(int level);

    virtual std::string InternalName() const = 0;
    virtual int MaxLevel() const = 0;
    // What a description's formulas read: the card's argument by name at a level; none when it has none.
    virtual std::optional<BattleCommon::VariadicValue> ArgLookup(std::string_view key, int level) const = 0;
    virtual const AbilityUIDescriptionBank& UIDescriptionBank() const = 0;
    virtual std::optional<std::string> GetWhatsNewKey(int level);
    virtual std::string GetMainDescription();

protected:
    // The key's translation with its placeholders filled for `level`; no key reads "?".
    std::string FormatKey(const std::optional<std::string>& key, int level);

    std::shared_ptr<BaseCard> card;
    std::shared_ptr<CharacterUIAdapter> characterUIAdapter;

private:
    std::optional<SimpleProgressbarView::Model> progressPanel;
    std::optional<std::string> description;
    std::optional<std::shared_ptr<const Elements::ResourceViewTypes::IModel>> upgradeCost;
    std::optional<const AbilityUIDescription*> uiDescription;
};

// A pet's ability slot.
class AbilityInfoDialogAdapter final : public BaseAbilityInfoDialogAdapter {
public:
    static constexpr int maxLevel = 12;

    // The ability is the character's of the slot; the configuration the design data's of the kind.
    AbilityInfoDialogAdapter(std::shared_ptr<PetSlot> slot, std::shared_ptr<CharacterUIAdapter> characterUIAdapter);
    // For a given ability and configuration (what the dialog's model reads, without a player).
    AbilityInfoDialogAdapter(std::shared_ptr<PetSlot> slot, std::shared_ptr<CharacterUIAdapter> characterUIAdapter,
                             std::shared_ptr<const BattleLogic::IAbilityData> ability,
                             std::shared_ptr<const FighterAbilityConfig> abilityConfig);

    std::string Icon() const override;
    std::string InternalName() const override;
    int MaxLevel() const override { return maxLevel; }
    std::optional<BattleCommon::VariadicValue> ArgLookup(std::string_view key, int level) const override;
    const AbilityUIDescriptionBank& UIDescriptionBank() const override;
    // "NOT_FOUND" without a description of the kind; else the damage, radius, endurance, mana and cooldown
    // parts that apply, each "<title>: <color=white><value></color>", joined by ", ".
    std::string CharacteristicsDescription() override;

    static std::string GetTargetTypeText(BattleLogic::AbilityTargetType type);
    static std::string GetDistanceTypeText(BattleLogic::AbilityType type);
    // The icon of a special description row's mark.
    static std::string GetIconByMark(const std::string& mark);

    const BattleLogic::IAbilityData& Ability() const { return *ability; }

private:
    std::shared_ptr<const BattleLogic::IAbilityData> ability;
    std::shared_ptr<const FighterAbilityConfig> abilityConfig;
    std::optional<std::string> characteristics;
};

// A pet's passive slot.
class PassiveInfoDialogAdapter final : public BaseAbilityInfoDialogAdapter {
public:
    static constexpr int maxLevel = 8;

    PassiveInfoDialogAdapter(std::shared_ptr<PetSlot> slot, std::shared_ptr<CharacterUIAdapter> characterUIAdapter);

    std::string Icon() const override;
    std::string InternalName() const override;
    int MaxLevel() const override { return maxLevel; }
    std::optional<BattleCommon::VariadicValue> ArgLookup(std::string_view key, int level) const override;
    const AbilityUIDescriptionBank& UIDescriptionBank() const override;
    std::string CharacteristicsDescription() override { return {}; }

private:
    std::shared_ptr<const BattleLogic::IPassiveStateData> passive;
    std::shared_ptr<const FighterPassiveConfig> passiveConfig;
};

// A special (skill) card.
class SkillInfoDialogAdapter final : public BaseAbilityInfoDialogAdapter {
public:
    static constexpr int maxLevel = 25;

    // A missing skill is an ArgumentNullException of "card".
    explicit SkillInfoDialogAdapter(std::shared_ptr<Skill> skill);

    std::string Icon() const override;
    std::string InternalName() const override { return Kind(); }
    int MaxLevel() const override { return maxLevel; }
    std::optional<BattleCommon::VariadicValue> ArgLookup(std::string_view key, int level) const override;
    const AbilityUIDescriptionBank& UIDescriptionBank() const override;
    std::string CharacteristicsDescription() override { return {}; }

    // The skill's main description at its level.
    std::string GetDescription() { return GetMainDescription(); }
    const std::shared_ptr<Skill>& GetSkill() const { return skill; }

private:
    std::shared_ptr<Skill> skill;
    std::shared_ptr<const OnyraCardData> skillData;
};

} // namespace Dialogs
} // namespace Game
