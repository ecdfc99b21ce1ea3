#pragma once

#include <string>
#include <string_view>

namespace Game {
class Logger;
}

// The UI's naming rules and shared formats. A namespace rather than a class so that it can grow over several
// libraries: these are the sprite names that code below the UI (the shop's item texts) needs; the UI adds
// its formats, coloured names and shared dialog routines in files of its own. Sprite names are full names of
// the sprite loader: sprite, atlas and bundle joined with dots.
namespace Game::GlobalUIConstants {

inline constexpr std::string_view NormalAvatarPostfix = ".avatars.ui";
inline constexpr std::string_view SmallAvatarPostfix = ".avatars.ui";

const Logger& logger();

// kind + ".avatars.ui"
std::string GetCharacterAvatarName_Normal(std::string_view characterKind);
std::string GetCharacterAvatarName_Small(std::string_view characterKind);
// The active or the passive icon name below.
std::string GetAbilityIconName(std::string_view characterKind, std::string_view abilityKind, bool isActiveAbilityType);
// character kind + "_ab_" + ability kind + ".skills.ui"
std::string GetActiveAbilityIconName(std::string_view characterKind, std::string_view activeAbilityKind);
// character kind + "_pab_" + passive kind + ".skills.ui"; an empty character kind logs the warning
// "Empty characterKind for passive ability:" + kind and still gives the name.
std::string GetPassiveAbilityIconName(std::string_view characterKind, std::string_view passiveAbilityKind);
// kind + ".hero_skills.ui"
std::string GetSkillIconName(std::string_view kind);
// kind + ".states.ui"; an empty kind is an ArgumentException "stateKind cannot be null or empty".
std::string GetStateIconName(std::string_view stateKind);
// The sprite of a quest item: the first two underscore-separated parts of its kind in the quests atlas
// ("qi_bone_big" shows "qi_bone.quests.ui"); a kind of one part is taken whole.
std::string GetQuestItemIconName(std::string_view itemKind);

} // namespace Game::GlobalUIConstants
