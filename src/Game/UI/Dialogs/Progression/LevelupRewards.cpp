/*
 * Turns the design data for levels into the plain values a level-up dialog shows. CreateLevelModel
 * is the entry point: it reads the highest level once and passes it to CreateRewards, for what the
 * level gives, and to CreateItems, for the strip of cells. Both look up the dictionary again
 * through Dictionary(), which throws when there is none, so callers need no null check.
 * ClampStripX stands apart and only does arithmetic on the strip's position.
 */
#include "Game/UI/Dialogs/Progression/LevelupRewards.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs::LevelupTypes {

namespace {

const Logger& RewardsLogger()
{
    static const Logger& logger = Logger::Create("LevelupDialog");
    return logger;
}

const GameDictionary& Dictionary()
{
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("no game dictionary");
    return *dictionary;
}

std::string Tr(std::string_view key)
{
    return GlobalUIConstants::Translate(key);
}

// The first row with the level wins, and a level without a row counts as 0.
int ElixirCapacity(const GameDictionary& dictionary, int level)
{
    for (const auto& row : dictionary.ElixirInfoItems())
        if (row.level() == level) return row.capacity();
    return 0;
}

// The view name of a card pack: its definition's view up to the first ':'.
std::string PackView(const std::string& kind)
{
    // An unknown pack fails in this lookup, so the result is used directly, whereas promotion
    // lookups pass true and test for null. A view without ':' is returned whole, since substr then
    // runs to the end.
    const std::string& view = Dictionary().GetBoosterInfo(kind, false)->view();
    return view.substr(0, view.find(':'));
}

} // namespace

RewardsContent RewardsContent::Create(int level)
{
    const GameDictionary& dictionary = Dictionary();
    RewardsContent content;
    // A level without promotion data is an ordinary case: both kinds stay empty and only the
    // elixir part is filled.
    if (const auto* promotion = dictionary.GetUserPromotionLevelInfo(level, true)) {
        content.ChestKind = promotion->chest();
        content.PetKind = promotion->pet();
    }
    // With capacities 10 and 12 for levels 1 and 2, level 2 gives 2; level 1 gives the full 10 if
    // level 0 has no row.
    content.ElixirCapacityDelta = ElixirCapacity(dictionary, level) - ElixirCapacity(dictionary, level - 1);
    return content;
}

// The order is fixed: elixir, then pet, then chest. The elixir entry is added even for a gain of
// 0, so a level in range yields one to three rewards.
std::vector<Reward> CreateRewards(int level, int maxLevel)
{
    std::vector<Reward> rewards;
    if (level < 1 || level > maxLevel) {
        RewardsLogger().LogWarning(fmt::format("bad {0}={1}", "level", level));
        return rewards;
    }
    const RewardsContent content = RewardsContent::Create(level);
    const std::string capacity = Tr("elixir_capacity");
    rewards.push_back({std::nullopt,
                       fmt::format("{0} +{1}", capacity, content.ElixirCapacityDelta.value_or(0)),
                       "elixir_bottle.common.ui",
                       false,
                       {capacity, Tr("elixir_capacity_desc")}});
    if (!content.PetKind.empty()) {
        const std::string name = Tr(content.PetKind);
        rewards.push_back({content.PetKind,
                           name,
                           GlobalUIConstants::GetCharacterAvatarName_Normal(content.PetKind),
                           true,
                           {name, Tr("levelup_pet_desc")}});
    }
    // Name and icon come from the pack's view, not its kind, so kinds whose views agree up to the
    // ':' look the same.
    if (!content.ChestKind.empty()) {
        const std::string view = PackView(content.ChestKind);
        const std::string name = Tr(view);
        rewards.push_back({content.ChestKind, name, view + ".shop.ui", false, {name, Tr("levelup_container_desc")}});
    }
    return rewards;
}

std::vector<Item> CreateItems(int curLevel, int maxLevel)
{
    const GameDictionary& dictionary = Dictionary();
    std::vector<Item> items;
    // A player above the highest level still gets a cell: level 12 with a maximum of 10 makes 12
    // cells, all opened.
    const int last = std::max(curLevel, maxLevel);
    for (int level = 1; level <= last; ++level) {
        Item item;
        item.Level = level;
        item.IsOpened = level <= curLevel;
        // For current level 3, cells 1 to 3 are opened, and the flag is true for every cell except
        // 3.
        item.IsPlayAnimator = level != curLevel;
        if (const auto* promotion = dictionary.GetUserPromotionLevelInfo(level, true)) {
            // A cell has room for one icon, so a pet hides a chest of the same level, though
            // CreateRewards lists both. With neither, Kind and Icon stay unset.
            if (!promotion->pet().empty()) {
                item.Kind = promotion->pet();
                item.Icon = GlobalUIConstants::GetCharacterAvatarName_Normal(promotion->pet());
                item.IsPetIcon = true;
            } else if (!promotion->chest().empty()) {
                item.Kind = promotion->chest();
                item.Icon = PackView(promotion->chest()) + ".shop.ui";
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Filled while mutable, then returned as pointer to const, so holders can share it but not change
// it. An out-of-range level still gives a model, with its cells but no rewards.
std::shared_ptr<const LevelModel> CreateLevelModel(int level)
{
    auto model = std::make_shared<LevelModel>();
    model->Level = level;
    model->MaxLevel = Dictionary().GetUserMaxLevel();
    model->Rewards = CreateRewards(level, model->MaxLevel);
    model->LevelItems = CreateItems(level, model->MaxLevel);
    return model;
}

// With w 100, W 1000 and P 200 the range is -850 to 300: 400 becomes 300, -900 becomes -850, and 0
// stays.
float ClampStripX(float x, float lastItemWidth, float contentWidth, float prevItemsWidth)
{
    const float high = lastItemWidth + prevItemsWidth;
    if (x > high) return high;
    const float low = 1.5f * lastItemWidth - contentWidth;
    if (x < low) return low;
    return x;
}

} // namespace Game::Dialogs::LevelupTypes
