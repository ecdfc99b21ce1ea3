/*
 * Decides what a team column may hold and carries out its changes on the panel model it was given.
 * The kind's three-letter prefix gives its KindType, which in turn gives the level limits; the
 * column's Type decides which kinds are offered and which prefixes are taken. Add runs the prefix,
 * list and starting-level checks in turn before it touches the entries. CheckLimits is separate
 * from any one column and tests a whole composition.
 */
#include "Game/BattleTools/Composer/DebugTeamSelectionRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleTools {

namespace {

using ItemType = DebugTeamSelectionPanelModel::ItemType;

// The type is printed as its number, since a value outside the enum has no name.
std::string UnexpectedType(ItemType type)
{
    return fmt::format("Unexpected item type:{0}", static_cast<int>(type));
}

} // namespace

// Keeps pointers to both arguments, so they must outlive the rules; every change lands directly in
// the caller's panel.
DebugTeamSelectionRules::DebugTeamSelectionRules(const GameDictionary& dictionary, DebugTeamSelectionPanelModel& panel)
    : dictionary(&dictionary), panel(&panel)
{
}

// Compares the first three characters exactly. A shorter or empty kind matches nothing and throws
// like any unknown prefix.
DebugTeamSelectionRules::KindType DebugTeamSelectionRules::KindTypeOf(const std::string& kind)
{
    const std::string prefix = kind.substr(0, 3);
    if (prefix == "un_") return KindType::Unit;
    if (prefix == "en_" || prefix == "sm_") return KindType::Enemy;
    if (prefix == "oc_") return KindType::OnyraSkill;
    throw ArgumentOutOfRangeException("kind", "Invalid prefix, kind:" + kind);
}

DebugTeamSelectionRules::Limits DebugTeamSelectionRules::LimitsOf(const std::string& kind) const
{
    return LimitsOf(*dictionary, kind);
}

DebugTeamSelectionRules::Limits DebugTeamSelectionRules::LimitsOf(const GameDictionary& dictionary,
                                                                  const std::string& kind)
{
    switch (KindTypeOf(kind)) {
    case KindType::Unit:
        return {MaxUnitLevel, MaxAbilityLevel, MaxPassiveLevel};
    case KindType::Enemy:
        // A negative maximum from the dictionary becomes 0, so the range 0..limit is never empty.
        return {std::max(0, dictionary.GetMonsterMaxLevel(kind)), 0, 0};
    case KindType::OnyraSkill:
        return {MaxOnyraSkillLevel, 0, 0};
    }
    return {};
}

void DebugTeamSelectionRules::CheckLimits(const GameDictionary& dictionary, const DebugTeamsSelectionModel& model)
{
    const auto within = [](const std::optional<std::vector<int>>& levels, int limit) {
        // An absent array passes, and so does an empty one.
        return !levels || std::all_of(levels->begin(), levels->end(), [limit](int v) { return v >= 0 && v <= limit; });
    };
    for (const DebugTeamSelectionPanelModel* panel : {&model.Player, &model.Enemy, &model.PlayerHero})
        for (const auto& item : panel->Items) {
            // Comes first in the loop, so an unknown prefix throws before the column's type is
            // looked at.
            const Limits limits = LimitsOf(dictionary, item.Kind);
            if (panel->Type == ItemType::Characters && KindTypeOf(item.Kind) == KindType::OnyraSkill)
                throw ArgumentException("Invalid prefix, kind:" + item.Kind);
            // Ability and passive levels are held to the fixed chooser maximums, not to the kind's
            // own limits of 0. An "un_" entry passes at level 24 and throws at 25.
            if (item.Level < 0 || item.Level > limits.level || !within(item.AbilitiesLevels, MaxAbilityLevel) ||
                !within(item.PassivesLevels, MaxPassiveLevel))
                throw ArgumentException(fmt::format("{0} level {1} is beyond the column's limits (level up to {2})",
                                                    item.Kind, item.Level, limits.level));
        }
}

// Lets the methods below treat every type other than Characters as HeroCards.
void DebugTeamSelectionRules::CheckType() const
{
    if (panel->Type != ItemType::Characters && panel->Type != ItemType::HeroCards)
        throw ArgumentException(UnexpectedType(panel->Type));
}

std::vector<std::string> DebugTeamSelectionRules::CurrentKinds() const
{
    CheckType();
    return panel->Type == ItemType::Characters ? dictionary->GetAllCharactersKinds()
                                               : dictionary->GetAllOnyraSkillsKinds();
}

bool DebugTeamSelectionRules::IsValidPrefix(const std::string& kind) const
{
    CheckType();
    // A hero card column takes any prefix here; Add still requires the kind to be in the offered
    // list.
    if (panel->Type == ItemType::HeroCards) return true;
    const std::string prefix = kind.substr(0, 3);
    return prefix == "un_" || prefix == "en_" || prefix == "sm_";
}

std::pair<std::optional<std::vector<int>>, std::optional<std::vector<int>>>
DebugTeamSelectionRules::GetCurrentLevels(const std::string& kind) const
{
    CheckType();
    // The absent arrays returned for other entries are what the item view shows as disabled
    // choosers.
    if (panel->Type == ItemType::Characters && kind.starts_with("un_"))
        return {std::vector<int>{1, 0, 0}, std::vector<int>{0, 0, 0}};
    return {std::nullopt, std::nullopt};
}

std::string DebugTeamSelectionRules::AddButtonLabel() const
{
    CheckType();
    return panel->Type == ItemType::Characters ? "Add Character" : "Add Hero Card";
}

void DebugTeamSelectionRules::Add(const std::string& kind)
{
    // Both checks throw before the entry is made, so a refused kind leaves the column as it was.
    if (!IsValidPrefix(kind)) throw ArgumentException("Invalid prefix, kind:" + kind);
    const auto kinds = CurrentKinds();
    // Only the offered list is searched, not the column, so the same kind can be added more than
    // once.
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        throw ArgumentException("No kind in all kinds, kind:" + kind);
    auto [abilities, passives] = GetCurrentLevels(kind);
    panel->Items.emplace_back(kind, 1, std::move(abilities), std::move(passives));
}

void DebugTeamSelectionRules::ToMax()
{
    for (auto& item : panel->Items) {
        if (!item.IsSelected) continue;
        const Limits limits = LimitsOf(item.Kind);
        // A marked "un_" entry ends at level 24 with abilities 12, 12, 12 and passives 8, 8, 8.
        // Other kinds change their level only.
        item.Level = limits.level;
        if (KindTypeOf(item.Kind) == KindType::Unit) {
            item.AbilitiesLevels = std::vector<int>(3, limits.ability);
            item.PassivesLevels = std::vector<int>(3, limits.passive);
        }
    }
}

void DebugTeamSelectionRules::ToMin()
{
    for (auto& item : panel->Items) {
        if (!item.IsSelected) continue;
        // The lowest level set here is 1, although the choosers also offer 0; it matches the
        // values Add gives a new entry.
        item.Level = 1;
        if (KindTypeOf(item.Kind) == KindType::Unit) {
            item.AbilitiesLevels = std::vector<int>{1, 0, 0};
            item.PassivesLevels = std::vector<int>{0, 0, 0};
        }
    }
}

void DebugTeamSelectionRules::DeleteSelected()
{
    // The entries that stay keep their order.
    std::erase_if(panel->Items, [](const DebugTeamSelectionItemModel& item) { return item.IsSelected; });
}

bool DebugTeamSelectionRules::Delete(const DebugTeamSelectionItemModel& item)
{
    auto& items = panel->Items;
    for (auto it = items.begin(); it != items.end(); ++it)
        if (&*it == &item) {
            items.erase(it);
            return true;
        }
    return false;
}

void DebugTeamSelectionRules::Delete(std::size_t index)
{
    // The index is unsigned, so the upper bound is the only one to test; an empty list ignores
    // every index.
    if (index < panel->Items.size()) panel->Items.erase(panel->Items.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace Game::BattleTools
