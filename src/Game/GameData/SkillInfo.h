#pragma once

#include <string>

#include "game_proto.onyra_skills.pb.h"

namespace Game {

// The kind and rarity of a special card, for the cards the player does not own.
struct SkillInfo {
    SkillInfo(std::string kind, POnyraSkillRarity rarity) : Kind(std::move(kind)), Rarity(rarity) {}

    // "[SkillInfo: Kind={kind}\nRarity=\n({rarity})]"
    std::string ToString() const;

    std::string Kind;
    POnyraSkillRarity Rarity;
};

} // namespace Game
