#pragma once

#include <map>
#include <memory>
#include <string>

#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Game {
class Pet;
class Skill;
} // namespace Game

namespace Game::Elements {

// Bar models over the player's collection. The card bars are snapshots: each is made over a modified copy of the
// card whose count is raised by `delta` (a preview of cards about to come), so it does not follow later changes.
class CharacterProgressProvider {
public:
    using Model = Game::SimpleProgressbarView::Model;

    static Model GetAbilityProgressModel(const Pet* pet, const std::string& abilityKind, bool passive, int delta);
    static Model GetAbilityProgress(const std::string& characterKind, const std::string& abilityKind, bool passive,
                                    int delta);
    static Model GetSkillProgressModel(const Skill* skill, int delta);
    static Model GetSkillProgress(const std::string& kind, int delta);
    // Every ability slot of the pet, then every passive one; a kind met twice is an ArgumentException.
    static std::map<std::string, Model> GetAbilitiesProgress(const std::string& characterKind);
    static Model GetPetStarsCardsProgress(const std::string& characterKind, int delta);
    // The experience within the pet's level: constant, never at the final level. A missing pet or promotion
    // record of its level gives an empty bar (0 of 1) with an error.
    static Model GetPetLevelExperienceProgress(const std::string& characterKind);
};

} // namespace Game::Elements
