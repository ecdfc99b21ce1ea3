/*
 * Turns a player's avatar text into a sprite name, but just when it has the form of a character
 * kind; other texts get the default avatar. The check covers the form alone, not whether the
 * sprite exists.
 */
#include "Game/UIBase/GlobalUIConstants/UserAvatars.h"

#include <algorithm>
#include <array>

#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"

namespace Game::GlobalUIConstants {

namespace {
constexpr std::array<std::string_view, 4> characterPrefixes{"un_", "en_", "sm_", "ch_"};

bool IsKindCharacter(char c)
{
    // Plain ASCII ranges do not depend on the locale. A dot is refused, which matters because dots
    // separate sprite, atlas and bundle.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
} // namespace

bool IsKnownUserAvatar(std::string_view avatar)
{
    const bool prefixed = std::any_of(characterPrefixes.begin(), characterPrefixes.end(), [avatar](std::string_view p) {
        // The strict comparison refuses a bare prefix: "ch_" fails, "ch_a" passes.
        return avatar.size() > p.size() && avatar.substr(0, p.size()) == p;
    });
    return prefixed && std::all_of(avatar.begin(), avatar.end(), IsKindCharacter);
}

std::string GetDefaultUserAvatarTotalStr(bool isEnemyUser)
{
    (void)isEnemyUser;
    return GetCharacterAvatarName_Normal(DefaultUserAvatar);
}

std::string GetUserAvatarTotalStr(std::string_view avatar, bool isEnemyUser)
{
    if (!IsKnownUserAvatar(avatar)) return GetDefaultUserAvatarTotalStr(isEnemyUser);
    return GetCharacterAvatarName_Normal(avatar);
}

} // namespace Game::GlobalUIConstants
