/*
 * Turns one card into the texts, icon names, upgrade cost and progress that a dialog shows, with
 * one adapter for pet abilities, one for passives and one for skills. The shared base picks the
 * level, finds the translation key in the description bank and has UIDescriptionsManager fill the
 * placeholders. While filling them the manager can call back into the concrete adapter's
 * ArgLookup, which chooses between live battle data and the design tables. The values the base
 * keeps start empty and are filled by the first getter that needs them, so no call order is
 * required after construction.
 */
#include "Game/UI/Dialogs/Characters/AbilityInfoDialogModels.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/OnyraCardData.h"
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIColors.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game::Dialogs {

namespace {

// The static reference makes Logger::Create run once, at the first call.
const Logger& AdapterLogger()
{
    static const Logger& instance = Logger::Create("BaseAbilityInfoDialogAdapter");
    return instance;
}

// The value is copied out, so the result stays valid after the argument set is gone. A key that
// isn't there gives none rather than an error.
std::optional<BattleCommon::VariadicValue> FromArgs(const BattleCommon::VariadicArgs& args, std::string_view key)
{
    if (const auto* value = args.Find(key)) return *value;
    return std::nullopt;
}

// Two cases end as none: a configuration without the table and a table without rows. Value is
// therefore asked only of a table that has data.
std::optional<BattleCommon::VariadicValue> FromTable(const std::optional<BattleCommon::ArgsWithLevel<int>>& table,
                                                     int level)
{
    if (!table || table->Data().empty()) return std::nullopt;
    return BattleCommon::VariadicValue(static_cast<std::int32_t>(table->Value(level)));
}

// Same rule for a table that is always present in its configuration, where only emptiness has to
// be checked.
std::optional<BattleCommon::VariadicValue> FromTable(const BattleCommon::ArgsWithLevel<int>& table, int level)
{
    if (table.Data().empty()) return std::nullopt;
    return BattleCommon::VariadicValue(static_cast<std::int32_t>(table.Value(level)));
}

std::optional<BattleCommon::VariadicValue>
FromArgsTable(const BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs>& table, std::string_view key, int level)
{
    if (table.Data().empty()) return std::nullopt;
    return FromArgs(table.Value(level), key);
}

// Only the value is wrapped in the colour markup, so the translated title keeps the colour of the
// text around it.
std::string Part(std::string_view titleKey, const std::string& value)
{
    return GlobalUIConstants::Translate(titleKey) + ": <color=white>" + value + "</color>";
}

// Hands out shared ownership, which the constructors below use to keep the dictionary alive for as
// long as they point into it.
std::shared_ptr<GameDictionary> Dictionary()
{
    auto dictionary = GameDictionaryHolder::SharedGameDictionary();
    if (!dictionary) throw InvalidOperationException("no game dictionary");
    return dictionary;
}

} // namespace

BaseAbilityInfoDialogAdapter::BaseAbilityInfoDialogAdapter(std::shared_ptr<BaseCard> card,
                                                           std::shared_ptr<CharacterUIAdapter> characterUIAdapter)
    : card(std::move(card)), characterUIAdapter(std::move(characterUIAdapter))
{
    // The parameter has the same name and was moved from in the initializer list, so the check
    // must go through this->card. Derived constructors rely on it: it runs before their bodies
    // touch the slot or skill.
    if (!this->card) throw ArgumentNullException("card");
}

std::optional<std::string> BaseAbilityInfoDialogAdapter::CharacterKind() const
{
    if (!characterUIAdapter) return std::nullopt;
    return characterUIAdapter->Kind();
}

int BaseAbilityInfoDialogAdapter::Level() const
{
    // A locked card, at level 0, is described as if it were at level 1; IsLocked still reads the
    // raw level.
    return std::max(1, card->Level());
}

const std::string& BaseAbilityInfoDialogAdapter::Description()
{
    if (!description) description = GetMainDescription();
    return *description;
}

const std::shared_ptr<const Elements::ResourceViewTypes::IModel>& BaseAbilityInfoDialogAdapter::UpgradeCost()
{
    // The optional tells "not worked out yet" from "worked out, no cost": a card without a cost
    // stores an engaged null pointer, so the card is not asked again.
    if (!upgradeCost) {
        const PUpgradeCost* cost = card->GetUpgradeCost();
        if (!cost) {
            upgradeCost.emplace(nullptr);
        } else if (cost->resources().empty()) {
            // A cost that exists but lists no resource is shown as zero of "rs_gold", so callers
            // get null only when there is no cost at all.
            AdapterLogger().LogWarning("upgradeCost -> null resource, create stub...");
            PResource gold;
            gold.set_kind("rs_gold");
            gold.set_count(0);
            upgradeCost.emplace(std::make_shared<Elements::ResourceViewTypes::ResourceAdapter>(std::move(gold)));
        } else {
            // Only the first resource of the cost is shown; further entries are ignored.
            upgradeCost.emplace(std::make_shared<Elements::ResourceViewTypes::ResourceAdapter>(cost->resources(0)));
        }
    }
    return *upgradeCost;
}

const SimpleProgressbarView::Model& BaseAbilityInfoDialogAdapter::ProgressPanel()
{
    if (!progressPanel) progressPanel.emplace(SimpleProgressbarView::Model::CreateFromCard(card));
    return *progressPanel;
}

const AbilityUIDescription* BaseAbilityInfoDialogAdapter::UIDescription()
{
    // An engaged null records that the bank has no such kind, so the lookup is made once per
    // adapter. UIDescriptionBank is pure virtual here, so this can't be moved into the base
    // constructor.
    if (!uiDescription) {
        // The bank keeps its records for the process; the adapter lives for one refresh.
        uiDescription.emplace(UIDescriptionBank().TryGet(Kind()).get());
    }
    return *uiDescription;
}

// The returned pointer refers into the bank's record. Levels are matched by their Level field and
// not by position, so gaps and any order are fine.
const AbilityLevelUIDescription* BaseAbilityInfoDialogAdapter::LevelDescription(int level)
{
    const AbilityUIDescription* record = UIDescription();
    if (!record) return nullptr;
    for (const auto& entry : record->Levels)
        if (entry.Level == level) return &entry;
    return nullptr;
}

std::optional<std::string> BaseAbilityInfoDialogAdapter::GetWhatsNewKey(int level)
{
    const AbilityLevelUIDescription* entry = LevelDescription(level);
    if (!entry) return std::nullopt;
    return entry->WhatsNew;
}

std::string BaseAbilityInfoDialogAdapter::GetMainDescription()
{
    const AbilityLevelUIDescription* entry = LevelDescription(Level());
    return FormatKey(entry ? std::optional<std::string>(entry->Description) : std::nullopt, Level());
}

std::string BaseAbilityInfoDialogAdapter::WhatsNewDescription()
{
    // Both the key and its arguments are taken one level ahead: an ability at level 3 shows the
    // text of level 4 with the numbers of level 4, and at 12, its maximum, shows "MAX". A locked
    // card counts as level 1 and so shows level 2.
    if (Level() >= MaxLevel()) return "MAX";
    return FormatKey(GetWhatsNewKey(Level() + 1), Level() + 1);
}

std::string BaseAbilityInfoDialogAdapter::FormatKey(const std::optional<std::string>& key, int level)
{
    if (!key) return "?";
    // The lambda captures this and sends each requested name to the concrete adapter's ArgLookup,
    // at the level the manager passes, which need not be the level given here.
    const UIDescriptionsManager::Context context(
        Kind(), level, [this](std::string_view name, int at) { return ArgLookup(name, at); },
        UIDescriptionsManager::GetCharacterArgs(characterUIAdapter.get()));
    return UIDescriptionsManager::Singleton().GetFormattedDescription(context, GlobalUIConstants::Translate(*key),
                                                                      UIDescription());
}

AbilityInfoDialogAdapter::AbilityInfoDialogAdapter(std::shared_ptr<PetSlot> slot,
                                                   std::shared_ptr<CharacterUIAdapter> characterUIAdapter)
    : BaseAbilityInfoDialogAdapter(slot, characterUIAdapter)
{
    if (!this->characterUIAdapter) throw ArgumentNullException("characterUIAdapter");
    ability = this->characterUIAdapter->GetAbility(slot->Id());
    if (!ability) throw InvalidOperationException(fmt::format("no ability in slot {0}", slot->UniqId()));
    auto dictionary = Dictionary();
    // The pointer aims at the configuration inside the dictionary but shares ownership of the
    // whole dictionary, so the configuration can't be freed while this adapter exists.
    abilityConfig =
        std::shared_ptr<const FighterAbilityConfig>(dictionary, &dictionary->GetFighterAbilityConfig(Kind()));
}

// Unlike the constructor above, this one accepts a null character adapter; the icon is then looked
// up with an empty character kind and damage is counted with strength 0.
AbilityInfoDialogAdapter::AbilityInfoDialogAdapter(std::shared_ptr<PetSlot> slot,
                                                   std::shared_ptr<CharacterUIAdapter> characterUIAdapter,
                                                   std::shared_ptr<const BattleLogic::IAbilityData> ability,
                                                   std::shared_ptr<const FighterAbilityConfig> abilityConfig)
    : BaseAbilityInfoDialogAdapter(std::move(slot), std::move(characterUIAdapter)), ability(std::move(ability)),
      abilityConfig(std::move(abilityConfig))
{
    if (!this->ability) throw ArgumentNullException("ability");
    if (!this->abilityConfig) throw ArgumentNullException("abilityConfig");
}

std::string AbilityInfoDialogAdapter::Icon() const
{
    return GlobalUIConstants::GetAbilityIconName(CharacterKind().value_or(""), Kind(), true);
}

std::string AbilityInfoDialogAdapter::InternalName() const
{
    return GlobalUIConstants::GetAbilityName(Kind(), true);
}

const AbilityUIDescriptionBank& AbilityInfoDialogAdapter::UIDescriptionBank() const
{
    return UIDescriptionsManager::Singleton().PetAbilityUIDescriptionBank();
}

std::optional<BattleCommon::VariadicValue> AbilityInfoDialogAdapter::ArgLookup(std::string_view key, int level) const
{
    // Compares with the raw card level, not the clamped Level(). For a card at level 5, the
    // description asks for 5 and reads the character's ability, while the next level's text asks
    // for 6 and reads the tables. A locked card has raw level 0 and is described at 1, so it reads
    // the tables too.
    const bool current = level == card->Level();
    auto value = [](int number) { return std::optional<BattleCommon::VariadicValue>(std::int32_t{number}); };
    if (key == "cooldown") return current ? value(ability->Cooldown()) : FromTable(abilityConfig->Cooldown, level);
    if (key == "radius") return current ? value(ability->Radius()) : FromTable(abilityConfig->Radius, level);
    if (key == "mana") return current ? value(ability->Mana()) : FromTable(abilityConfig->Mana(), level);
    // Handled apart from the other names because the ability itself may have no initial cooldown,
    // which gives none.
    if (key == "init_cooldown") {
        if (!current) return FromTable(abilityConfig->InitCooldown, level);
        const auto initCooldown = ability->InitCooldown();
        return initCooldown ? value(*initCooldown) : std::nullopt;
    }
    // Any name not handled above is looked up among the free-form arguments, by the same choice of
    // source.
    return current ? FromArgs(ability->Args(), key) : FromArgsTable(abilityConfig->Args, key, level);
}

std::string AbilityInfoDialogAdapter::CharacteristicsDescription()
{
    if (characteristics) return *characteristics;
    const AbilityUIDescription* record = UIDescription();
    if (!record) {
        characteristics = "NOT_FOUND";
        return *characteristics;
    }
    std::vector<std::string> parts;
    if (record->HasDamage) {
        const auto& args = ability->Args();
        // Damage is the base plus factor times strength, rounded to a whole number: 10 with factor
        // 1.5 and strength 8 shows 22. The defaults passed are 0 for the base and 1 for the
        // factor.
        const double damage = args.TryGetFloat("damage", 0.0f);
        const double factor = args.TryGetFloat("damage_factor", 1.0f);
        const double strength = characterUIAdapter ? characterUIAdapter->Strength() : 0;
        const double total = NumberText::RoundAwayFromZero(damage + factor * strength, 0);
        parts.push_back(Part("ab_damage", NumberText::FormatGeneral(total)));
    }
    // The radius is listed only for ranged abilities with a positive radius; endurance and mana
    // are listed even when zero.
    if (ability->AbilityType() == BattleLogic::AbilityType::Range && ability->Radius() > 0)
        parts.push_back(Part("ab_radius", std::to_string(ability->Radius())));
    parts.push_back(Part("ab_endurance", std::to_string(ability->RequiredEndurance())));
    parts.push_back(Part("ab_mana", std::to_string(ability->Mana())));
    if (ability->Cooldown() > 0) {
        std::string cooldown = GlobalUIConstants::FormatMseconds(ability->Cooldown());
        // An initial cooldown goes in front of the regular one, separated by a slash. With no
        // regular cooldown the whole part is left out, initial value included.
        if (const auto initCooldown = ability->InitCooldown())
            cooldown = GlobalUIConstants::FormatMseconds(*initCooldown) + "/" + cooldown;
        parts.push_back(Part("ab_cooldown", cooldown));
    }
    std::string line;
    for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? ", " : "") + parts[i];
    characteristics = std::move(line);
    return *characteristics;
}

std::string AbilityInfoDialogAdapter::GetTargetTypeText(BattleLogic::AbilityTargetType type)
{
    // Indexed by the numeric value of the enum, so the order must follow AbilityTargetType: value
    // 3 reads "ab_target_enemy". A new target type needs a key here and a higher bound in the
    // check below.
    static constexpr const char* keys[] = {"ab_target_none",         "ab_target_all",         "ab_target_ally",
                                           "ab_target_enemy",        "ab_target_all_enemies", "ab_target_all_allies",
                                           "ab_target_enemy_or_ally"};
    const auto index = static_cast<int>(type);
    if (index < 0 || index >= 7) throw ArgumentException(fmt::format("Unexpected {0}:{1}", "targetType", index));
    return GlobalUIConstants::Translate(keys[index]);
}

std::string AbilityInfoDialogAdapter::GetDistanceTypeText(BattleLogic::AbilityType type)
{
    switch (type) {
    case BattleLogic::AbilityType::Range:
        return GlobalUIConstants::Translate("ab_type_range");
    case BattleLogic::AbilityType::Melee:
        return GlobalUIConstants::Translate("ab_type_melee");
    case BattleLogic::AbilityType::Self:
        return GlobalUIConstants::Translate("ab_type_any");
    }
    // Reached only by a value that none of the cases handles, since each of them returns.
    throw ArgumentException(fmt::format("Unexpected {0}:{1}", "abilityType", static_cast<int>(type)));
}

std::string AbilityInfoDialogAdapter::GetIconByMark(const std::string& mark)
{
    // The first letter selects the kind of icon, the second character is skipped whatever it is,
    // and the rest is the name: "i:default" gives "triangle_icon_player" and "i:fire" gives
    // "fire". A mark of one or two characters yields an empty name, and a mark with another first
    // letter is returned unchanged.
    if (mark.starts_with("s")) return GlobalUIConstants::GetStateIconName(mark.size() > 2 ? mark.substr(2) : "");
    if (mark.starts_with("i")) {
        const std::string name = mark.size() > 2 ? mark.substr(2) : "";
        return name == "default" ? "triangle_icon_player" : name;
    }
    return mark;
}

PassiveInfoDialogAdapter::PassiveInfoDialogAdapter(std::shared_ptr<PetSlot> slot,
                                                   std::shared_ptr<CharacterUIAdapter> characterUIAdapter)
    : BaseAbilityInfoDialogAdapter(slot, characterUIAdapter)
{
    if (!this->characterUIAdapter) throw ArgumentNullException("characterUIAdapter");
    // The character may have no passive for this slot. That is accepted here, unlike a missing
    // ability, and ArgLookup checks for it.
    passive = this->characterUIAdapter->GetPassive(slot->Id());
    auto dictionary = Dictionary();
    passiveConfig =
        std::shared_ptr<const FighterPassiveConfig>(dictionary, &dictionary->GetFighterPassiveConfig(Kind()));
}

std::string PassiveInfoDialogAdapter::Icon() const
{
    const std::string characterKind = CharacterKind().value_or("");
    // A missing character kind is only logged; the icon name is still built, with an empty kind.
    if (characterKind.empty())
        AdapterLogger().LogWarning("the passive's icon without a character kind, kind=" + Kind());
    return GlobalUIConstants::GetAbilityIconName(characterKind, Kind(), false);
}

std::string PassiveInfoDialogAdapter::InternalName() const
{
    return GlobalUIConstants::GetAbilityName(Kind(), false);
}

const AbilityUIDescriptionBank& PassiveInfoDialogAdapter::UIDescriptionBank() const
{
    return UIDescriptionsManager::Singleton().PetAbilityUIDescriptionBank();
}

std::optional<BattleCommon::VariadicValue> PassiveInfoDialogAdapter::ArgLookup(std::string_view key, int level) const
{
    // Level 0 selects the arguments of the character's own passive, or none without one. Other
    // levels read the design table, even when the level equals the card's own.
    if (level == 0) return passive ? FromArgs(passive->Args(), key) : std::nullopt;
    return FromArgsTable(passiveConfig->Args, key, level);
}

SkillInfoDialogAdapter::SkillInfoDialogAdapter(std::shared_ptr<Skill> skill)
    : BaseAbilityInfoDialogAdapter(skill, nullptr), skill(skill)
{
    skillData = this->skill->BattleData();
}

std::string SkillInfoDialogAdapter::Icon() const
{
    return GlobalUIConstants::GetSkillIconName(Kind());
}

const AbilityUIDescriptionBank& SkillInfoDialogAdapter::UIDescriptionBank() const
{
    // Skills have their own description bank; abilities and passives share the pet one.
    return UIDescriptionsManager::Singleton().OnyraSkillUIDescriptionBank();
}

std::optional<BattleCommon::VariadicValue> SkillInfoDialogAdapter::ArgLookup(std::string_view key, int level) const
{
    // Level 0 selects the skill's battle data; other levels read the table in the skill's
    // configuration.
    if (level == 0) return FromArgs(skillData->Args(), key);
    return FromArgsTable(skill->Config().Args, key, level);
}

} // namespace Game::Dialogs
