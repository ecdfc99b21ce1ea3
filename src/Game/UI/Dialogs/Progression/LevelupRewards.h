#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/UI/Elements/Hints/CommonHintArgs.h"

namespace Game::Dialogs::LevelupTypes {

// What one level gives, as the design data tells: the elixir bottle's larger capacity, a card pack, a pet.
struct RewardsContent {
    bool IsElixirRestored = true;
    std::optional<int> ElixirCapacityDelta;
    std::string ChestKind;
    std::string PetKind;

    static RewardsContent Create(int level);
};

// One reward of the level-up dialog.
struct Reward {
    std::optional<std::string> Kind;
    std::string Name;
    std::string Icon;
    bool IsPetIcon = false;
    Elements::CommonHintTypes::DefaultArgs HintArgs;
};

// One cell of the strip of levels.
struct Item {
    std::optional<std::string> Kind;
    int Level = 0;
    bool IsOpened = false;
    bool IsPlayAnimator = false;
    std::optional<std::string> Icon;
    bool IsPetIcon = false;
};

struct LevelModel {
    int Level = 0;
    int MaxLevel = 0;
    std::vector<Reward> Rewards;
    std::vector<Item> LevelItems;
};

// A level below 1 or above the highest gives no rewards, with the warning "bad level=<level>".
std::vector<Reward> CreateRewards(int level, int maxLevel);
// One cell a level, from 1 to the larger of the two.
std::vector<Item> CreateItems(int curLevel, int maxLevel);
// A card pack the design data does not know fails naming it.
std::shared_ptr<const LevelModel> CreateLevelModel(int level);
// The strip's content x held in [1.5 w - W, w + P]: w the last cell's width, W the content's, P the width of the
// cells before the two fixed ones.
float ClampStripX(float x, float lastItemWidth, float contentWidth, float prevItemsWidth);

} // namespace Game::Dialogs::LevelupTypes
