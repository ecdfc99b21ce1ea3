#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {
class GameDictionary;
}

namespace Game::Elements {

// A pet's fighting way as the dialogs show it: close combat or range, by the first ability of its pet class.
class FighterWay {
public:
    // True for close combat; none for a kind without a pet class or without abilities.
    static std::optional<bool> IsMelee(const GameDictionary& dictionary, std::string_view petKind);
    // "ic_figway_melee_small.other.ui" or "ic_figway_range_small.other.ui".
    static std::string IconName(bool isMelee);
    // "figway_melee" or "figway_range".
    static std::string TextKey(bool isMelee);
};

} // namespace Game::Elements
