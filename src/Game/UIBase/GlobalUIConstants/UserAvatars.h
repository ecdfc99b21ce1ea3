#pragma once

#include <string>
#include <string_view>

// The sprites of players' avatars, beside the sprite names of GlobalUIConstants.h.
namespace Game::GlobalUIConstants {

inline constexpr std::string_view DefaultUserAvatar = "ch_onyra";

// Whether an avatar text names a character (a kind with a character prefix, letters, digits and "_"): an
// avatar from another player's record is shown only then, never looked up as whatever it says.
bool IsKnownUserAvatar(std::string_view avatar);
// "ch_onyra.avatars.ui" for either side.
std::string GetDefaultUserAvatarTotalStr(bool isEnemyUser = false);
// The avatar + ".avatars.ui"; the default avatar's for an empty avatar or one that names no character. The
// side does not change the name.
std::string GetUserAvatarTotalStr(std::string_view avatar, bool isEnemyUser = false);

} // namespace Game::GlobalUIConstants
