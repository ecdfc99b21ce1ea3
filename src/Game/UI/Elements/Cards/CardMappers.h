#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/UIBase/ViewModels/CardViewModel.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Game {
class Pet;
class Skill;
} // namespace Game

namespace Game::Elements {

// Whose card a tile shows: a pet of the player's model, or a fighter of a battle.
enum class CharacterUIType : int { Pet = 0, Fighter = 1 };

// The card's upgrade check against the player's resources; the card dialogs forward theirs here.
BaseCard::UpgradeResult CalcUpgradeResultWithResources(const BaseCard& card);

// The bar of a card's owned count (live) over its MaxCards, with the final-level flag, both as at mapping.
class BaseCardToSimpleProgressbarMapper {
public:
    static Game::SimpleProgressbarView::Model Map(const std::shared_ptr<const BaseCard>& card);
};

// A pet as its stars card: with card progress, or (health mode) with its health.
class PetToCardViewModelMapper {
public:
    static Game::CardView::Model Map(const std::shared_ptr<Pet>& pet, bool isHealthProgressMode,
                                     std::string overrideDefaultFillerSprite = {},
                                     std::optional<std::string> overrideHealButtonIcon = std::nullopt,
                                     CurMaxProgress::IntRP overriderHealth = nullptr,
                                     std::optional<bool> isSupportHeal = std::nullopt, bool isShowTime = false);
};

// A special skill card with its energy; its other modes do not exist (NotImplementedException).
class SkillToCardViewModelMapper {
public:
    static Game::CardView::Model Map(const std::shared_ptr<Skill>& skill, bool isEnergyProgressMode,
                                     std::string overrideDefaultFillerSprite = {},
                                     std::optional<std::string> overrideHealButtonIcon = std::nullopt,
                                     bool showProgressbarDelimiters = false,
                                     CurMaxProgress::IntRP overrideEnergy = nullptr,
                                     std::optional<bool> isSupportHeal = std::nullopt, bool showTimer = false);
};

// Any card (a pet's stars, ability or passive slot, or a skill card) with its locked and open-possible look.
class BaseCardToCardViewModelMapper {
public:
    // A missing card is an ArgumentNullException of "card".
    static Game::CardView::Model Map(const std::shared_ptr<BaseCard>& card, bool progressEnabled,
                                     std::optional<CharacterUIType> characterUIType,
                                     std::optional<std::string> characterKind, bool parentIsLocked);
    // An unexpected type logs "Unexpected cardType:..." and gives "?".
    static std::string GetIcon(const std::string& cardKind, PBaseCardType cardType,
                               const std::optional<std::string>& characterKind);
    static std::optional<int> GetSlotId(const BaseCard& card);
};

// The order of card tiles: unlocked first; locked by kind; unlocked by level, then stars (none reads as 0),
// then kind. `Compare` is the comparer as the dialogs know it; none and 0 stars tie there without the kind, so
// it is no strict order: lists sort with `Sort`, which breaks its ties by the kind.
class CardViewModelComparer {
public:
    static int Compare(const Game::CardView::Model& x, const Game::CardView::Model& y);
    static void Sort(std::vector<Game::CardView::Model>& models);
};

} // namespace Game::Elements
